#!/usr/bin/env bash
# Installs what is missing and builds the project (Ninja, build/ beside the sources).
# With ERP_SANITIZE=1: the sanitizer build (AddressSanitizer, LeakSanitizer,
# UndefinedBehaviorSanitizer) in build-sanitize/, without the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/build-config.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_options[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"
