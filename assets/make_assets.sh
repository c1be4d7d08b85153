#!/usr/bin/env bash
# Regenerates Vorlane's pictures and sounds (Images/, FX/, window/resources/,
# data/icons/) with assets/make_assets.py, after installing what it needs.
# Arguments are passed on, e.g. --out DIR, --only images|window|sounds, --sheet PREVIEW.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../scripts/apt-install.sh" python3-pil imagemagick sox libsox-fmt-mp3 lame
/usr/bin/python3 "$here/make_assets.py" "$@"
