#!/usr/bin/env bash
# run.sh <fuzz folder> <seconds> [targets...]: runs each fuzz target built by
# build.sh for the given time (or FUZZ_RUNS executions, when set and sooner)
# over its seed corpus (tests/fuzz/corpus/<name>)
# and dictionary (tests/fuzz/dict/<name>.dict). New inputs go to
# <fuzz folder>/corpus/<name>, crashes to <fuzz folder>/crashes/<name>.
# Fails when a target crashes.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=($(sed -n 's/^add_fuzz_target(\([A-Za-z]*\) .*/\1/p' "$top/tests/fuzz/CMakeLists.txt"))
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
for name in "${targets[@]}"; do
  work="$folder/corpus/$name"
  crashes="$folder/crashes/$name"
  mkdir -p "$work" "$crashes"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" -timeout=25 -rss_limit_mb=2048)
  [ -n "${FUZZ_RUNS:-}" ] && args+=(-runs="$FUZZ_RUNS")
  [ -f "$top/tests/fuzz/dict/$name.dict" ] && args+=(-dict="$top/tests/fuzz/dict/$name.dict")
  [ -f "$top/tests/fuzz/options/$name" ] && args+=($(cat "$top/tests/fuzz/options/$name"))
  seeds=()
  [ -d "$top/tests/fuzz/corpus/$name" ] && seeds=("$top/tests/fuzz/corpus/$name")
  if ! (cd "$folder" && "$folder/obj/bin/$name" "${args[@]}" "$work" "${seeds[@]}" >"$folder/$name.log" 2>&1); then
    echo "$name: crashed, see $folder/$name.log and $crashes" >&2
    failed=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$folder/$name.log" | tail -2 | tr '\n' ' ' | sed "s/^/$name: /"
    echo
  fi
done
exit $failed
