#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; prints ctest's summary.
# ERP_SANITIZE=1 runs the same suite in the sanitizer build (see build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
source "$root/scripts/build-config.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen TZ=UTC ctest --output-on-failure --parallel "$(nproc)" "$@"
