#!/usr/bin/env bash
# Runs a command under openbox, a real window manager, on the X display
# that DISPLAY names (such as the private server of scripts/run_on_xvfb.sh),
# and stops it afterwards: for the tests of what a window manager does with
# the game's windows (frames, taskbar states, minimizing, workspaces).
# openbox runs with its default settings (four workspaces), not the user's.
# Usage: scripts/with_openbox.sh COMMAND [ARGS...]
set -euo pipefail

for tool in openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (Debian packages openbox, x11-utils)" >&2
    exit 1
  fi
done

config=$(mktemp -d)
wm=""
cleanup() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; fi
  rm -rf "$config"
}
trap cleanup EXIT

XDG_CONFIG_HOME="$config" openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!

# openbox manages the screen once it has named itself on the root window
# (the deadline is only a guard against a hang, far beyond any normal start).
deadline=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$wm" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
    echo "openbox did not start:" >&2
    cat "$config/openbox.log" >&2
    exit 1
  fi
  sleep 0.05
done

"$@"
