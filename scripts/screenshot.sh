#!/usr/bin/env bash
# Makes the README's screenshot of the current build: builds the game,
# starts it on a private Xvfb server, places the fleet and fires a few shots
# with real mouse clicks, and writes the window, cut from the screen, to
# docs/screenshot.png (or the file given), in the language of the locale
# given (by default the environment's).
# Usage: scripts/screenshot.sh [FILE [LOCALE]], e.g. docs/screenshot-de.png de_DE.UTF-8
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
  scripts/apt-install.sh $(sed '/^#/d' scripts/game-packages.txt) xvfb xauth xdotool imagemagick
  build=${BUILD_DIR:-build}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_TESTS=OFF >/dev/null
  cmake --build "$build" --parallel --target vorlane
  mkdir -p docs
  exec scripts/run_on_xvfb.sh "$0" --on-display "$build/vorlane" "$(realpath -m "${1:-docs/screenshot.png}")" "${2:-}"
fi

# On the display: $2 is the program, $3 the picture to write, $4 the locale.
program=$2
out=$3
[ -z "${4:-}" ] || export LC_ALL=$4 LANGUAGE=
export SDL_AUDIODRIVER=dummy
"$program" &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Vorlane$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not appear" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
# The client area (665 x 673) lies under the menu bar.
left=$X
top=$((Y + HEIGHT - 673))

click() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; sleep "${3:-0.1}"; }
# Cells are 25 px, 24 px apart; board 1 starts at (64, 80), board 2 at (360, 408).
board1() { click $((64 + 24 * ($1 % 10) + 12)) $((80 + 24 * ($1 / 10) + 12)); }
board2() { click $((360 + 24 * ($1 % 10) + 12)) $((408 + 24 * ($1 / 10) + 12)) "${2:-0.3}"; }

# The fleet: each ship by its anchor and the cell next to it.
for pair in "11 12" "27 37" "52 53" "65 75" "88 89"; do
  set -- $pair
  board1 "$1"
  board1 "$2"
done
sleep 1.5  # the computer places its fleet, the battle opens

# A few shots; the computer answers each (its first answer takes a second).
board2 44 1.5
for cell in 45 46 43 54 34 64 22 77 71 18 95; do
  board2 "$cell"
done
xdotool mousemove $((left + 640)) $((top + 660))
sleep 1

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "wrote $out"
