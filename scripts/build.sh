#!/bin/bash
# Configures and builds pcp in build/ (2 parallel jobs: the team's machines have 2 cores).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 "$@"
