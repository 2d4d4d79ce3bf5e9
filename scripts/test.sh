#!/usr/bin/env bash
# Builds the client plainly and with the sanitizers and runs the whole suite on both.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# The modules keep to their include directions.
"$top/scripts/check-includes.sh"
# The sources keep the project's format.
"$top/scripts/check-format.sh"

# The benchmarks are built with the plain build (run them from build/bin).
"$top/scripts/build.sh" build -DCLIENT_TESTS=ON -DCLIENT_BENCH=ON
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")
# The fuzz targets (clang, libFuzzer, sanitizers), each for a few seconds.
status=0
"$top/tests/fuzz/build.sh" "$top/build-fuzz" || status=$?
if [ "$status" -eq 0 ]; then
  "$top/tests/fuzz/run.sh" "$top/build-fuzz" 5
elif [ "$status" -ne 3 ]; then
  exit "$status"
fi

"$top/scripts/build.sh" build-asan -DCLIENT_TESTS=ON -DCLIENT_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build-asan" && ctest --output-on-failure -j "$(nproc)")
echo "All tests passed (plain and sanitizer builds)."
