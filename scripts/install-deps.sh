#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Virelsa needs.
# Packages that are already present are skipped, so a second run costs nothing.
set -euo pipefail

packages=(
  # tool chain
  g++ cmake ninja-build pkg-config git lld
  # libraries the program links
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  libqt6svg6 libqt6sql6-sqlite libgl-dev
  libsqlite3-dev libssl-dev zlib1g-dev libzip-dev libxlsxwriter-dev
  libpoppler-qt6-dev libxml2-dev qtkeychain-qt6-dev libxcb1-dev libicu-dev
  fonts-dejavu-core
  # every script of the language list (Tamil, Amharic, Khmer, CJK and the rest)
  fonts-noto-core fonts-noto-cjk
  # tests and output checks
  libgtest-dev libgmock-dev xvfb xauth poppler-utils python3 python3-openpyxl
  sqlite3 unzip imagemagick xdotool
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
