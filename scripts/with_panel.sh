#!/usr/bin/env bash
# Runs a command with a panel along the bottom edge of the screen of the X
# display that DISPLAY names, under a window manager already running there
# (scripts/with_openbox.sh): a dock window HEIGHT pixels high that reserves
# its edge (_NET_WM_STRUT_PARTIAL), as a desktop's taskbar does, so that
# the screen's available area is that much smaller. The panel goes away
# afterwards.
# Usage: scripts/with_panel.sh HEIGHT COMMAND [ARGS...]
set -euo pipefail

height=$1
shift
if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
  echo "python3-xlib is not installed (Debian package python3-xlib)" >&2
  exit 1
fi

work=$(mktemp -d)
panel=""
cleanup() {
  if [ -n "$panel" ]; then kill "$panel" 2>/dev/null || true; wait "$panel" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/ready"
/usr/bin/python3 - "$height" 3>"$work/ready" <<'EOF' &
import os
import sys

from Xlib import X, Xatom, Xutil, display

height = int(sys.argv[1])
d = display.Display()
screen = d.screen()
width, full = screen.width_in_pixels, screen.height_in_pixels
root = screen.root
root.change_attributes(event_mask=X.PropertyChangeMask)
panel = root.create_window(0, full - height, width, height, 0, screen.root_depth, X.InputOutput,
                           X.CopyFromParent, background_pixel=screen.black_pixel)
atom = d.intern_atom
panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                      [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
# Where it asks to be: a window manager places other windows itself.
panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition | Xutil.USSize | Xutil.PSize,
                          x=0, y=full - height, width=width, height=height)
panel.map()
d.sync()


def area_reserved():
    workarea = root.get_full_property(atom("_NET_WORKAREA"), Xatom.CARDINAL)
    return workarea is not None and workarea.value[1] + workarea.value[3] <= full - height


# Ready once the window manager has taken the edge off the work area.
while not area_reserved():
    d.next_event()
os.write(3, b"ready\n")
os.close(3)
while True:
    d.next_event()
EOF
panel=$!
# The deadline is only a guard against a hang, far beyond any normal start.
if ! timeout 60 head -n 1 "$work/ready" | grep -q ready; then
  echo "the panel did not reserve its edge" >&2
  exit 1
fi

"$@"
