#!/bin/bash
# Refreshes the Spanish and English translation sources from the code's texts.
# Portuguese is the source language; translate the new entries with Qt Linguist.
set -euo pipefail
cd "$(dirname "$0")/.."
for language in es en; do
  /usr/lib/qt6/bin/lupdate -no-obsolete -locations none -source-language pt_BR -target-language "$language" \
    src -ts "translations/pcp_$language.ts"
done
