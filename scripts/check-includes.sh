#!/usr/bin/env bash
# Fails when a file includes a folder its module may not reach (see ARCHITECTURE.md).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
status=0
# check <folder> <allowed include pattern>
check() {
  local folder=$1 allowed=$2
  local bad
  bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$folder" --include='*.h' --include='*.cpp' |
    grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)" || true)
  if [ -n "$bad" ]; then
    echo "Includes that $folder/ may not make:"
    echo "$bad"
    status=1
  fi
}
stand_in_iface='outside/[A-Za-z0-9_]+/I[A-Za-z0-9_]*\.h"'
# The libraries the program and Entrava import (link) rather than load, and the
# export declarations of the loaded ones.
imported='outside/(Panelry/Panelry|ijl15/ijl15|cafegate_client_api/CafeLink|Basemix/Basemix|Playcore/Playcore)\.h"'
check platform 'platform/'
check include 'include/|platform/include/'
check common "common/|include/|platform/include/|$stand_in_iface"
check outside 'include/|platform/include/|outside/'
check shell "shell/|common/|include/|platform/include/|$stand_in_iface|$imported"
check config "config/|common/|include/|platform/include/|$stand_in_iface"
check things "things/|common/|include/|platform/include/|$stand_in_iface|$imported"
# A stand-in reaches another stand-in only through its interface headers.
bad=$(grep -rnE '#include "outside/[^"]+"' outside --include='*.h' --include='*.cpp' |
  awk -F: '{ split($1, p, "/"); f = $0; sub(/^[^"]*"/, "", f); sub(/".*/, "", f); split(f, q, "/");
             if (p[2] != q[2] && q[2] != "common" && q[3] !~ /^I[A-Za-z0-9_]*\.h$/) print $0 }')
if [ -n "$bad" ]; then
  echo "Stand-ins that reach into another stand-in:"
  echo "$bad"
  status=1
fi
[ $status -eq 0 ] && echo "Include directions hold."
exit $status
