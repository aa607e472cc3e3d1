#!/bin/bash
# Installs the Debian packages pcp needs to build, test and run, when missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libpq-dev postgresql-15 postgresql-client-15
  libgtest-dev libgmock-dev libbenchmark-dev
  # The local web service of the integration tests and of the demo plant
  # (pcp-host); Qt's HTTP server needs the WebSockets development files, which
  # its package does not pull in.
  qt6-httpserver-dev qt6-websockets-dev
  libxlsxwriter-dev libfreexl-dev zlib1g-dev poppler-utils xvfb xauth tzdata
  # The reports ask for "Arial": Liberation Sans has its metrics, so their
  # layouts keep their widths. DejaVu Sans is the font with ligatures the
  # report tests print with.
  fontconfig fonts-liberation2 fonts-dejavu-core
  # The Debian package: its manual pages, its dependencies (dpkg-shlibdeps,
  # which needs file), its desktop entry's and its policy checks; openssl makes the test
  # server's certificate.
  help2man dpkg-dev file desktop-file-utils openssl lintian
  # lp hands identification labels to the spooler raw.
  cups-client
)

# Checked after every run: a machine can have the fonts and still map "Arial"
# elsewhere (fontconfig's metric aliases switched off).
check_report_font() {
  local arial
  arial=$(fc-match -f '%{family[0]}' Arial)
  if [ "$arial" != "Liberation Sans" ] && [ "$arial" != "Arial" ]; then
    echo "pcp: fontconfig resolves \"Arial\" to \"$arial\"; the reports need Liberation Sans or Arial." >&2
    echo "pcp: enable /etc/fonts/conf.d/30-metric-aliases.conf and run fc-cache." >&2
    exit 1
  fi
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  check_report_font
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "pcp: these packages are missing: ${missing[*]}" >&2
  echo "pcp: run this script as root (or install them with apt-get) and try again." >&2
  exit 1
fi
echo "pcp: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
check_report_font
