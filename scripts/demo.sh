#!/bin/bash
# Opens the production schedule on the embedded demo plant: builds what is
# missing, then runs the launcher, which plays the host application on a
# private PostgreSQL cluster (created and loaded on first use, stopped on exit).
# Extra arguments go to the launcher (see build/host/pcp-host --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target pcp-host pcp
exec build/host/pcp-host "$@"
