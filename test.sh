#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds from scratch, builds the
# Debian package and checks it, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/apt-install.sh $(sed '/^#/d' scripts/game-packages.txt) libgtest-dev libbenchmark-dev \
  xvfb xauth xdotool python3-xlib openbox x11-utils wmctrl \
  imagemagick python3-pil pulseaudio pulseaudio-utils \
  dpkg-dev debhelper lintian desktop-file-utils appstream man-db \
  qt6-wayland weston dbus dbus-session-bus-common at-spi2-core python3-pyatspi \
  clang libclang-rt-14-dev

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_TESTS=ON -DVORLANE_WINDOW=ON -DVORLANE_WERROR=ON
cmake --build "$build" --parallel
# The package first, so that the tests' summary closes the output.
scripts/make-package.sh "$build"
scripts/check-package.sh "$build"
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)"

# The rules core, its tests and the tools again under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), with the fuzzer over the game's events
# run for a minute from its committed seeds.
sanitized=${SANITIZE_BUILD_DIR:-build-sanitize}
CC=clang CXX=clang++ cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLANE_TESTS=ON -DVORLANE_WINDOW=OFF -DVORLANE_FUZZ=ON -DVORLANE_WERROR=ON
cmake --build "$sanitized" --parallel
ctest --test-dir "$sanitized" --output-on-failure --no-tests=error --parallel "$(nproc)"
