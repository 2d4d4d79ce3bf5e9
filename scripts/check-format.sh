#!/usr/bin/env bash
# Fails when a C++ source of the tree is not in the project's format (.clang-format).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is not installed"
  exit 1
fi
bad=$(git ls-files -z -- '*.cpp' '*.h' '*.cc' | xargs -0 "$formatter" --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  echo "Files not in the project's format (run: clang-format -i <file>):"
  echo "$bad"
  exit 1
fi
