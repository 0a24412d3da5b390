# Sourced by build.sh and test.sh: the build folder, CMake options and parallel jobs of the
# normal build or, with ERP_SANITIZE=1, of the sanitizer build.
jobs="$(nproc)"
if [ "${ERP_SANITIZE:-0}" = 1 ]; then
  build="${BUILD_DIR:-$root/build-sanitize}"
  cmake_options=(-DERP_SANITIZE=ON)
  # An instrumented compile of the generated contract code takes over a gigabyte: no more
  # jobs than the memory holds at 2 GB each.
  avail_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)"
  by_memory=$(( avail_kb / (2 * 1024 * 1024) ))
  [ "$by_memory" -ge 1 ] || by_memory=1
  [ "$by_memory" -ge "$jobs" ] || jobs="$by_memory"
  # Every report ends the test that caused it; leaks are reported at exit.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:check_initialization_order=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
else
  build="${BUILD_DIR:-$root/build}"
  cmake_options=(-DERP_SANITIZE=OFF)
fi
