#!/bin/sh
# The pictures made by assets/make_assets.py, checked by CTest:
#   - the 1x pictures are byte for byte those listed in
#     assets/pictures-1x.sha256, both as committed and as the generator makes
#     them again, so the window at 1x stays exactly as it was;
#   - every picture and the window background are also drawn for 2x and 3x
#     ("Grid@2x.gif"), exactly two and three times the 1x size.
# Usage: assets_check.sh SOURCE_DIR
set -eu
root=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$root"
sha256sum --check --quiet assets/pictures-1x.sha256 || fail "a committed 1x picture changed"
/usr/bin/python3 assets/make_assets.py --out "$tmp" --only images --only window --scale 1 ||
    fail "the generator did not run (python3-pil is needed)"
(cd "$tmp" && sha256sum --check --quiet "$root/assets/pictures-1x.sha256") ||
    fail "the generator no longer makes the 1x pictures as they were"

/usr/bin/python3 - <<'PY' || fail "a picture for 2x or 3x is missing or of the wrong size"
import glob, os, sys
from PIL import Image
ones = [p for p in glob.glob("Images/*.gif") if "@" not in p] + ["window/resources/background.jpg"]
bad = 0
for one in ones:
    stem, ext = os.path.splitext(one)
    w, h = Image.open(one).size
    for k in (2, 3):
        path = f"{stem}@{k}x{ext}"
        size = Image.open(path).size if os.path.exists(path) else None
        if size != (w * k, h * k):
            print(f"{path}: {size}, not {(w * k, h * k)}", file=sys.stderr)
            bad += 1
sys.exit(1 if bad else 0)
PY
echo "1x pictures unchanged; 2x and 3x pictures present"
