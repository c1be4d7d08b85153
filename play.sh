#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/apt-install.sh $(sed '/^#/d' scripts/game-packages.txt)

# A build folder of its own: ./test.sh builds into build/ with the tests
# and other options, and neither undoes the other's.
build=${PLAY_BUILD_DIR:-build-play}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel --target vorlane
exec "$build/vorlane"
