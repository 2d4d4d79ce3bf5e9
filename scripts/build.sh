#!/usr/bin/env bash
# build.sh <folder> [cmake options...]: configures and builds into <folder>.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
shift
cmake -S "$top" -B "$top/$folder" -G Ninja "$@" >/dev/null
cmake --build "$top/$folder" -j "$(nproc)"
