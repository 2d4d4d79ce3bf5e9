#!/usr/bin/env bash
# build.sh <folder> [targets...]: builds the fuzz targets with clang into
# <folder>/obj over a GBK copy of the sources in <folder>/src (clang takes
# literals as they stand in the file). Prints nothing but errors; exits 3 when
# clang or libFuzzer is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
folder=$(cd "$1" && pwd)
shift
if ! command -v clang++ >/dev/null || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o "$folder/probe" 2>/dev/null; then
  echo "clang++ with libFuzzer not found: no fuzz targets built" >&2
  exit 3
fi
rm -f "$folder/probe"
"$top/tests/fuzz/mirror.sh" "$top" "$folder/src"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$folder/src" -B "$folder/obj" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCLIENT_FUZZ=ON \
  -DCLIENT_TESTS=OFF -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" \
  "${launcher[@]}" >/dev/null
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(sed -n 's/^add_fuzz_target(\([A-Za-z]*\) .*/\1/p' "$top/tests/fuzz/CMakeLists.txt"))
ninja -C "$folder/obj" -j "${FUZZ_JOBS:-4}" "${targets[@]}" >"$folder/build.log" || { tail -40 "$folder/build.log" >&2; exit 1; }
