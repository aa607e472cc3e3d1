#!/bin/bash
# Refreshes the Spanish and English translation sources from the code's texts
# (Portuguese is the source language) and fills new entries from
# translations/incoming/*.tsv. Lists the texts still untranslated.
set -euo pipefail
cd "$(dirname "$0")/.."
for language in es_ES en_US; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language pt_BR -target-language "$language" \
    src -ts "translations/pcp_${language%_*}.ts"
done
python3 scripts/fill_translations.py
