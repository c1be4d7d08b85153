#!/bin/sh
# The newest entry of the package's changelog and the newest AppStream
# release name the project's version, so a new version cannot ship with
# the notes of the last one.
# Usage: release_version_test.sh PROJECT_VERSION SOURCE_DIR
set -eu
version=$1 source=$2
changelog=$(sed -n '1s/^vorlane (\([^)]*\)).*/\1/p' "$source/debian/changelog")
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source/data/vorlane.metainfo.xml.in" | head -n 1)
status=0
if [ "$changelog" != "$version" ]; then
  echo "debian/changelog's newest entry is for \"$changelog\", the project is at $version"
  status=1
fi
if [ "$release" != "$version" ]; then
  echo "the newest release in data/vorlane.metainfo.xml.in is \"$release\", the project is at $version"
  status=1
fi
exit $status
