#!/bin/sh
# A copy of the program whose sound files are a named pipe and a folder is
# played as a player would: the window shows, a click on a board sets up the
# sound, Ctrl+Q ends the program. Opening those files must block nothing:
# neither the start, nor the loading of the sounds, nor the end that waits
# for it. Run on an X server (scripts/run_on_xvfb.sh); a hang fails after a
# minute.
#   sound_files_check.sh PROGRAM SOURCE_DIR
set -u
program=$1
source=$2
home=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    rm -rf "$home"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cp "$program" "$home/vorlane" && cp -r "$source/Images" "$source/FX" "$home/" || fail "cannot copy"
rm "$home/FX/sink.wav" "$home/FX/explosion1.wav"
mkfifo "$home/FX/sink.wav" || fail "cannot make a named pipe"
mkdir "$home/FX/explosion1.wav"

SDL_AUDIODRIVER=dummy "$home/vorlane" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Vorlane$' | head -n 1)
if [ -z "$window" ]; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended without a window"
    fail "no window after a minute: the start is blocked"
fi

# The Carrier's anchor, cell 0 of board 1 (in the client area, which lies
# under the menu bar; scripts/window_geometry.sh): the first click on a
# board sets up the sound players. Without a window manager the keyboard
# follows the pointer, so Ctrl+Q reaches the window.
. "$source/scripts/window_geometry.sh"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - CLIENT_HEIGHT))
xdotool mousemove --window "$window" $((BOARD1_LEFT + CELL_SIZE / 2)) $((menu + BOARD1_TOP + CELL_SIZE / 2)) \
    click 1 sleep 0.5 key ctrl+q
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "Ctrl+Q did not end the program within a minute"; fi
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "sound files check: ok"
