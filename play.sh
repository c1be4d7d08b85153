#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel --target vorlane-text
exec "$build/vorlane-text"
