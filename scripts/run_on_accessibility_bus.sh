#!/usr/bin/env bash
# Runs a command as a screen reader's world sees it: on a private D-Bus
# session with the accessibility bus of at-spi2-core, on a private Xvfb
# (scripts/run_on_xvfb.sh), with Qt programs told to offer their
# accessibility tree there. Everything it starts stops with it.
# Usage: scripts/run_on_accessibility_bus.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
  for tool in dbus-run-session dbus-send; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (Debian packages dbus, dbus-bin)" >&2
      exit 1
    fi
  done
  exec dbus-run-session -- "$here/run_on_xvfb.sh" "$0" --inside "$@"
fi
shift

if [ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
  echo "the accessibility bus is not installed (Debian package at-spi2-core)" >&2
  exit 1
fi
# Asking for the accessibility bus's address starts it (D-Bus activation);
# it ends with the session. The first answer shows it runs (the deadline is
# only a guard against a hang, far beyond any normal start).
started=""
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
       >/dev/null 2>&1; then
    started=yes
    break
  fi
  sleep 0.05
done
if [ -z "$started" ]; then
  echo "the accessibility bus did not start" >&2
  exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
