#!/usr/bin/env bash
# Builds and runs every benchmark (bench/), then lists the ratios they report against their
# baselines measured in the same run (counters named ratio or razao).
#   scripts/bench.sh [FILTER]      FILTER: a --benchmark_filter regular expression
# Results stay in $BUILD_DIR/bench-results (one console log a program). Run it on a quiet
# machine: the numbers are only as steady as the machine is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
filter="${1:-.}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target benchmarks --parallel "$(nproc)"

results="$build/bench-results"
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen TZ=UTC
status=0
while IFS= read -r program; do
  [ -n "$program" ] || continue
  name="$(basename "$program")"
  echo "== $name"
  if ! (cd "$(dirname "$program")" && "$program" --benchmark_filter="$filter" --benchmark_counters_tabular=false) \
      2>&1 | tee "$results/$name.txt"; then
    echo "bench.sh: $name failed" >&2
    status=1
  fi
done < "$build/benchmarks.txt"

echo
echo "== ratios (the measured path against its baseline in the same run)"
for log in "$results"/*.txt; do
  grep -E '(ratio|razao)=' "$log" | sed -E "s|^|$(basename "$log" .txt): |" || true
done
exit "$status"
