#!/usr/bin/env bash
# Builds the buffer fuzz target with clang's libFuzzer and runs it for a
# bounded time. Usage: run-things-fuzz.sh <plain build folder> [seconds]
# The build folder gives the platform and common libraries it links with.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
out="$build/fuzz"
mkdir -p "$out/corpus"

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: the fuzz target runs only as the ThingsBufferFuzz test" >&2
  exit 0
fi

# clang knows no GBK execution charset; nothing here compares texts.
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top" \
  "$top/tests/fuzz/ThingsBufferFuzz.cpp" \
  "$top/things/CBufferArchive.cpp" "$top/things/CBufferReader.cpp" "$top/things/CBufferWriter.cpp" \
  "$top/things/CPropRecord.cpp" "$top/things/CPropRecordList.cpp" "$top/things/ThingGlobals.cpp" \
  "$top/common/TraceFormat.cpp" "$top/common/ITraceHelper.cpp" "$top/common/LibraryBinding.cpp" \
  "$top/common/HolderTable.cpp" \
  -L"$build/bin" -lBasemix -lPlatform -Wl,-rpath,"$build/bin" \
  -o "$out/ThingsBufferFuzz"

"$out/ThingsBufferFuzz" -max_total_time="$seconds" -max_len=1024 -print_final_stats=1 "$out/corpus"
