#!/usr/bin/env bash
# Checks the Debian package that scripts/make-package.sh built: lintian
# finds no error in it, and the files it installs pass their validators
# (desktop-file-validate and man --warnings print nothing; appstreamcli
# validate --no-net passes). Prints each tool's report and the package's size.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/apt-install.sh lintian desktop-file-utils appstream man-db

build=$(realpath -m "${1:-${BUILD_DIR:-build}}")
deb=$(ls "$build"/package/vorlane_*.deb)
changes=$(ls "$build"/package/vorlane_*.changes)
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
dpkg-deb -x "$deb" "$files"

# Each check prints its report; any output of the two silent ones fails.
echo "== lintian $(basename "$changes")"
lintian --display-info --fail-on error "$changes"
echo "== desktop-file-validate"
report=$(desktop-file-validate "$files"/usr/share/applications/*.desktop 2>&1) || true
[ -z "$report" ] || { echo "$report"; exit 1; }
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$files"/usr/share/metainfo/*.metainfo.xml
echo "== man --warnings"
report=$(man --warnings -l "$files"/usr/share/man/man6/vorlane.6.gz 2>&1 >/dev/null) || true
[ -z "$report" ] || { echo "$report"; exit 1; }
# The mixer is loaded at run time, not linked: its dependency must still
# have been derived.
echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
grep -q 'libsdl2-mixer' <<<"$depends" || { echo "the package does not depend on SDL2_mixer"; exit 1; }
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
