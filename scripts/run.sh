#!/usr/bin/env bash
# Builds the client and runs it on a copy of sample/ with a messenger-account
# start, in a window where a display is present (headless otherwise, or with
# PLATFORM_HEADLESS=1); the server session ends it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" build -DCLIENT_TESTS=OFF

work="$top/run"
rm -rf "$work"
cp -r "$top/sample" "$work"
cd "$work"
# The client's last frame is saved as a picture when the program ends.
mkdir -p "$work/Pictures"
set +e
PLATFORM_SAVE_WINDOWS="$work/Pictures" "$top/build/bin/Game" -q "${1:-10001}"
status=$?
set -e
echo "Game ended with $status in $work"
if [ "${PLATFORM_HEADLESS:-}" != 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Window shown on the display ${DISPLAY:-$WAYLAND_DISPLAY} (unless a Display: line above says why not)"
else
  echo "Run headless: no window was shown"
fi
echo "Trace: $work/Log/trace.txt (GBK; read with: iconv -f GBK -t UTF-8 $work/Log/trace.txt)"
if [ -f "$work/Log/Profile.txt" ]; then echo "Profile log: $work/Log/Profile.txt"; else echo "Profile log: none written"; fi
shots=$(ls "$work"/Screenshots/*.jpg 2>/dev/null || true)
if [ -n "$shots" ]; then for shot in $shots; do echo "Screenshot: $shot"; done; else echo "Screenshot: none taken"; fi
for picture in "$work"/Pictures/*.png; do
  [ -e "$picture" ] && echo "Picture of the last frame: $picture"
done
exit $status
