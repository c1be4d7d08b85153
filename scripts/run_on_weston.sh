#!/usr/bin/env bash
# Runs a command on a private headless Wayland compositor (weston, drawing
# with pixman so that its screen can be captured with weston-screenshooter)
# with WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland set for it, and stops the
# compositor afterwards: for the tests of the window on Wayland. The
# compositor and the command get a runtime directory of their own.
# Usage: scripts/run_on_weston.sh COMMAND [ARGS...]
# VORLANE_WESTON_SCALE gives the output's scale factor (1),
# VORLANE_WESTON_SCREEN its size (1280x1024).
set -euo pipefail

if ! command -v weston >/dev/null; then
  echo "weston is not installed (Debian package weston)" >&2
  exit 1
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=""
cleanup() {
  if [ -n "$weston" ]; then kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true; fi
  rm -rf "$runtime"
}
trap cleanup EXIT

socket=wayland-vorlane
screen=${VORLANE_WESTON_SCREEN:-1280x1024}
# --debug offers the screenshooter to clients; --idle-time=0 never blanks.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --debug \
  --socket="$socket" --width="${screen%x*}" --height="${screen#*x}" --idle-time=0 --scale="${VORLANE_WESTON_SCALE:-1}" \
  --log="$runtime/weston.log" &
weston=$!

# The socket appears once the compositor listens; the deadline is only a
# guard against a hang, far beyond any normal start on a loaded machine.
deadline=$((SECONDS + 60))
while [ ! -S "$runtime/$socket" ] && [ "$SECONDS" -lt "$deadline" ]; do
  if ! kill -0 "$weston" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2 || true
  exit 1
fi

unset DISPLAY
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
"$@"
