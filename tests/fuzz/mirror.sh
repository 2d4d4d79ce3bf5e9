#!/usr/bin/env bash
# mirror.sh <source top> <mirror folder>: copies the sources with their texts
# turned into GBK bytes, since clang takes literals as they stand in the file.
# Files whose bytes already match are left alone, so rebuilds stay incremental.
set -euo pipefail
top=$1
out=$2
mkdir -p "$out"
cd "$top"
find . \( -name build -o -name 'build-*' -o -name .git \) -prune -o -type f -print |
while IFS= read -r f; do
  dest="$out/${f#./}"
  mkdir -p "$(dirname "$dest")"
  case "$f" in
    *.cpp|*.h)
      if LC_ALL=C grep -q -P '[^\x00-\x7F]' "$f"; then
        iconv -f UTF-8 -t GBK "$f" >"$dest.tmp"
      else
        cp "$f" "$dest.tmp"
      fi ;;
    *) cp "$f" "$dest.tmp" ;;
  esac
  if cmp -s "$dest.tmp" "$dest"; then rm "$dest.tmp"; else mv "$dest.tmp" "$dest"; fi
done
