#!/usr/bin/env bash
# Builds the Debian package of the game from this tree: a copy of the tree
# (without .git and build folders) goes to BUILD_DIR/package/source, where
# dpkg-buildpackage builds it with debian/rules; the package and the files
# that come with it (.changes, .buildinfo, the -dbgsym package) land in
# BUILD_DIR/package. Nothing is written outside BUILD_DIR.
# Usage: scripts/make-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/apt-install.sh dpkg-dev debhelper

build=$(realpath -m "${1:-${BUILD_DIR:-build}}")
out="$build/package"
rm -rf "$out"
mkdir -p "$out/source"

tar -c --exclude=./.git --exclude='./build*' --exclude="./${build#"$PWD"/}" . | tar -x -C "$out/source"

cd "$out/source"
if ! dpkg-checkbuilddeps 2>/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -q .
fi
if ! nice dpkg-buildpackage -b --no-sign -J"$(nproc)" >"$out/build.log" 2>&1; then
  tail -n 15 "$out/build.log" | cut -c1-400 >&2
  echo "the package build failed; the whole log is $out/build.log" >&2
  exit 1
fi
ls "$out"/*.deb
