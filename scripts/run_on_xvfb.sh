#!/usr/bin/env bash
# Runs a command on a private Xvfb server (DISPLAY and QT_QPA_PLATFORM set
# for it) and stops the server afterwards: for the tests that need a real
# window system (window shapes, pointer input routed by the server) and for
# the screenshot. Usage: scripts/run_on_xvfb.sh COMMAND [ARGS...]
# VORLANE_XVFB_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb)" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number when it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${VORLANE_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
read -r display <"$work/display" || true
if [ -z "${display:-}" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
"$@"
