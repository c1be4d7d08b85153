#!/usr/bin/env bash
# An installed copy, moved as a whole, works from anywhere: installs the
# build into a temporary prefix, moves the installed tree to another folder
# and starts the moved program from an unrelated working directory.
#  - On an X server (a private Xvfb) its window opens and shows its
#    pictures, and the start prints nothing: on a machine without sound
#    (no sound server, no sound card) and on one with a sound server (a
#    private PulseAudio with a null sink), where its sound stream opens
#    with the first click on a board.
#  - With a picture removed from the installed data it stops with a
#    non-zero status and a message naming every place it looked in.
# Usage: moved_install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Each wait below waits for an event (a socket, a window, its pictures, a
# sound stream) and gives up only after this many seconds: a guard against
# a hang, far beyond any normal wait on a loaded machine.
HANG_GUARD_SECONDS=60

# Starts a PulseAudio server of its own (null sink) in the session folders
# $home and $runtime; sets $server to its process.
start_sound_server() {
  HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      -L module-null-sink -L module-native-protocol-unix >"$work/pulseaudio.log" 2>&1 &
  server=$!
  local deadline=$((SECONDS + HANG_GUARD_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ -S "$runtime/pulse/native" ] && return 0
    sleep 0.05
  done
  cat "$work/pulseaudio.log" >&2
  fail "the sound server did not start"
}

# Stops the program and the sound server this run started, if running.
server="" game=""
stop_started() {
  for process in $game $server; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  game="" server=""
}

# Whether every opaque pixel of each board's cell picture is on the screen
# where that board's first cell lies: laying the picture over what window
# $1 shows there changes nothing. If not, $missing says where it is not.
# The client area lies under the menu bar (scripts/window_geometry.sh).
pictures_shown() {
  local top differing
  import -window "$1" "$work/window.png"
  top=$(($(identify -format '%h' "$work/window.png") - CLIENT_HEIGHT))
  for cell in "Grid.gif $BOARD1_LEFT $BOARD1_TOP" "Grid2.gif $BOARD2_LEFT $BOARD2_TOP"; do
    set -- $cell
    convert "$work/window.png" -crop "${CELL_SIZE}x${CELL_SIZE}+$2+$((top + $3))" +repage "$work/cell.png"
    convert "$work/cell.png" "$images/$1" -composite "$work/laid.png"
    differing=$(compare -metric AE "$work/cell.png" "$work/laid.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
      missing="$1 is not on the screen at ($2, $3): $differing pixels differ"
      return 1
    fi
  done
}

# The moved program's start on a display: $1 "silent" or "server".
start_on_display() {
  local machine=$1 window="" deadline
  home=$(mktemp -d) runtime=$(mktemp -d)  # a desktop session has both
  [ "$machine" = server ] && start_sound_server
  HOME="$home" XDG_RUNTIME_DIR="$runtime" env -u SDL_AUDIODRIVER \
    "$program" >"$work/out" 2>"$work/err" &
  game=$!
  deadline=$((SECONDS + HANG_GUARD_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --onlyvisible --name '^Vorlane$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/err" >&2; fail "($machine) the moved program's window did not appear"; }
  # The window may still be drawing when it first shows.
  deadline=$((SECONDS + HANG_GUARD_SECONDS))
  until pictures_shown "$window"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$work/err" >&2  # a start-up failure shows a message box named like the window
      fail "($machine) $missing"
    fi
    sleep 0.2
  done
  if [ "$machine" = server ]; then
    # The sound opens with the first click on a board (the top-left cell
    # of board 1, under the menu bar), in the background.
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
    xdotool mousemove --sync $((X + BOARD1_LEFT + CELL_SIZE / 2)) \
      $((Y + HEIGHT - CLIENT_HEIGHT + BOARD1_TOP + CELL_SIZE / 2)) click 1
    streams=0
    deadline=$((SECONDS + HANG_GUARD_SECONDS))
    while [ "$SECONDS" -lt "$deadline" ]; do
      streams=$(HOME="$home" XDG_RUNTIME_DIR="$runtime" pactl list short sink-inputs | wc -l)
      [ "$streams" = 0 ] || break
      sleep 0.1
    done
    [ "$streams" = 1 ] || fail "($machine) the program has $streams sound streams open, not 1"
  fi
  stop_started
  rm -rf "$home" "$runtime"
  for stream in out err; do
    if [ -s "$work/$stream" ]; then
      cat "$work/$stream" >&2
      fail "($machine) the start printed the above on std$stream"
    fi
  done
}

if [ "${1:-}" = "--on-display" ]; then
  # On the display: $2 the program, $3 the source tree, $4 a folder for
  # this run's files.
  program=$2 images=$3/Images work=$4
  . "$3/scripts/window_geometry.sh"
  trap stop_started EXIT
  start_on_display silent
  start_on_display server
  exit 0
fi

self=$(realpath "$0") cmake=$1 build=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
program="$work/moved/games/vorlane"
data="$work/moved/share/games/vorlane"
mkdir "$work/elsewhere"
cd "$work/elsewhere"

"$source/scripts/run_on_xvfb.sh" "$self" --on-display "$program" "$source" "$work"

rm "$data/Images/Smoke.gif"
status=0
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$program" >/dev/null 2>"$work/error" || status=$?
if [ "$status" = 0 ] || [ "$status" = 124 ]; then
  fail "without Smoke.gif the program did not stop with an error (status $status)"
fi
for place in "$work/moved/games/Images" "$data/Images/Smoke.gif"; do
  grep -qF "\"$place\" not found" "$work/error" || { cat "$work/error" >&2; fail "the message does not name $place"; }
done
echo "the moved installed program shows its pictures, starts quietly and names the places it looked in"
