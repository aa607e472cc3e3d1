#!/bin/bash
# Builds the Debian package in build/ from only what it installs (no tests,
# no benchmarks): build/pcp-schedule_<version>_<architecture>.deb.
# PCP_PACKAGE_MAINTAINER="Name <address>" names its maintainer (default: the
# identity this checkout commits with).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ -n "${PCP_PACKAGE_MAINTAINER:-}" ]; then
  settings+=("-DPCP_PACKAGE_MAINTAINER=$PCP_PACKAGE_MAINTAINER")
fi
cmake -S . -B build "${settings[@]}" >/dev/null
cmake --build build -j2 --target pcp_package_contents
(cd build && cpack -G DEB)
