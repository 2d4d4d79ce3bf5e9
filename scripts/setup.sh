#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang-format libgtest-dev libbenchmark-dev libjpeg62-turbo-dev libpugixml-dev libpng-dev clang libclang-rt-14-dev)
packages+=(libfreetype-dev fonts-wqy-microhei)
# The display the client shows its windows on, and its test: an X server of its own, keys and pictures.
packages+=(libsdl2-dev xvfb xdotool x11-apps)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
