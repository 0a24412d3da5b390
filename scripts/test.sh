#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; prints ctest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
cd "$build"
QT_QPA_PLATFORM=offscreen TZ=UTC ctest --output-on-failure --parallel "$(nproc)" "$@"
