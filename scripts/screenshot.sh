#!/usr/bin/env bash
# Makes the README's screenshot of the current build: builds the game,
# starts it on a private Xvfb server, places the fleet and fires a few shots
# with real mouse clicks, and writes the window, cut from the screen, to
# docs/screenshot.png (or the file given), in the language of the locale
# given (by default the environment's). It builds into build-play/ (or
# $PLAY_BUILD_DIR), with the options of ./play.sh.
# Usage: scripts/screenshot.sh [FILE [LOCALE]], e.g. docs/screenshot-de.png de_DE.UTF-8
# With VORLANE_SCENE=preview it stops while placing, the pointer next to an
# anchor (the placement preview); with VORLANE_SCENE=odds Show Odds is on
# after the shots.
#        scripts/run_on_xvfb.sh scripts/screenshot.sh --on-display PROGRAM FILE [LOCALE]
#          (the game as built, on a display already there: what the tests run)
# A click that misses its cell (a changed layout, see
# scripts/window_geometry.sh) fails the script instead of a wrong picture.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
  scripts/apt-install.sh $(sed '/^#/d' scripts/game-packages.txt) xvfb xauth xdotool imagemagick
  build=${PLAY_BUILD_DIR:-build-play}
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

. scripts/window_geometry.sh
# Each wait below is for an event and gives up only after this long: a
# guard against a hang, far beyond any normal wait on a loaded machine.
HANG_GUARD_SECONDS=60
fail() { echo "screenshot: $*" >&2; exit 1; }

window=$(timeout "$HANG_GUARD_SECONDS" xdotool search --sync --onlyvisible --name '^Vorlane$' 2>/dev/null |
  head -n 1 || true)
[ -n "$window" ] || fail "the game's window did not appear"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
# The client area lies under the menu bar.
left=$X
top=$((Y + HEIGHT - CLIENT_HEIGHT))

# Cell $2 of board $1 (1 or 2): its top-left corner in the client area
# (cx, cy), a click on its centre, and the pixels the screen shows there.
cell_corner() {
  local l=BOARD$1_LEFT t=BOARD$1_TOP
  cx=$((${!l} + CELL_PITCH * ($2 % 10))) cy=$((${!t} + CELL_PITCH * ($2 / 10)))
}
click_cell() { cell_corner "$@"; xdotool mousemove --sync $((left + cx + CELL_SIZE / 2)) $((top + cy + CELL_SIZE / 2)) click 1; }
cell_pixels() { cell_corner "$@"; import -window root -crop "${CELL_SIZE}x${CELL_SIZE}+$((left + cx))+$((top + cy))" rgb:- | md5sum; }

# The window cut from the screen, once what it shows has been drawn.
shoot() {
  sleep 1
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
  echo "wrote $out"
}
scene=${VORLANE_SCENE:-battle}

# The fleet: each ship by its anchor and the cell next to it (placing
# answers each click at once).
for pair in "11 12" "27 37" "52 53" "65 75" "88 89"; do
  if [ "$scene" = preview ] && [ "$pair" = "52 53" ]; then
    # The Submarine's anchor set, the pointer on the cell to its right.
    click_cell 1 52
    cell_corner 1 53
    xdotool mousemove --sync $((left + cx + CELL_SIZE / 2)) $((top + cy + CELL_SIZE / 2))
    shoot
    exit 0
  fi
  for cell in $pair; do
    click_cell 1 "$cell"
  done
done

# A few shots at the computer's board. Each is fired again until its cell
# changes: the first once the computer has placed its fleet and the battle
# is open, the others once the computer has answered the shot before.
# (The tooltip of the cell under the pointer covers the cell below it and
# the three right of that one; no shot here follows a shot at a cell whose
# tooltip covers it, so a tooltip that goes away cannot pass for a shot
# that landed.)
for cell in 44 45 46 43 34 64 54 22 77 71 18 95; do
  before=$(cell_pixels 2 "$cell")
  deadline=$((SECONDS + HANG_GUARD_SECONDS))
  click_cell 2 "$cell"
  sleep 0.1
  while [ "$(cell_pixels 2 "$cell")" = "$before" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the shot at cell $cell of the computer's board did not land"
    # Again where the pointer is (a move to where it is would wait for a
    # motion that never comes).
    xdotool click 1
    sleep 0.3
  done
done
# The pointer off the boards; the computer's last answer and the ring.
xdotool mousemove $((left + CLIENT_WIDTH - 25)) $((top + CLIENT_HEIGHT - 13))
[ "$scene" != odds ] || xdotool key ctrl+h
shoot
