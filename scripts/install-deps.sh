#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the project.
# Idempotent: packages already present are not touched; safe to run every time.
set -euo pipefail

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6 libqt6opengl6-dev
  qt6-qpa-plugins libgl-dev
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libssl-dev
  nlohmann-json3-dev
  libzint-dev
  libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev
  libbenchmark-dev
  libxml2-dev libxml2-utils
  poppler-utils unzip
  python3-xlrd
  fonts-dejavu-core fonts-liberation
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Node.js and npm run the local test peers; this kind of machine ships its own,
# so Debian's are only taken where there is none.
if ! command -v npm >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm
fi

# Python 3 runs the local HTTPS peer of the card checkout API (tests/peers/checkout).
if ! command -v python3 >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends python3
fi

# npm packages of the local test peers (installed beside their package.json).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for pkg in "$root"/tests/peers/*/package.json; do
  [ -f "$pkg" ] || continue
  dir="$(dirname "$pkg")"
  if [ ! -d "$dir/node_modules" ] || [ "$pkg" -nt "$dir/node_modules" ]; then
    (cd "$dir" && npm install --no-audit --no-fund --silent && touch node_modules)
  fi
done
