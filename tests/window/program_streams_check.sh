#!/bin/sh
# The program as a player starts it, on an X server (scripts/run_on_xvfb.sh):
#   silent-server   its sound server takes the connection and never answers
#                   (PULSE_SERVER names a listening socket nothing reads):
#                   a click on a board is answered, and Ctrl+Q ends the
#                   program within a few seconds all the same;
#   closed-streams  started with standard error closed (`2>&-`) and no
#                   XDG_RUNTIME_DIR, so that Qt has a warning to write at
#                   once: its window shows, and Ctrl+Q ends it.
# Deadlines are guards against a hang, far beyond what the program needs.
#   program_streams_check.sh MODE PROGRAM
set -u
mode=$1
program=$2
work=$(mktemp -d)
pid="" listener=""
cleanup() {
    for p in $pid $listener; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($mode): $*" >&2
    [ -s "$work/err" ] && cat "$work/err" >&2
    exit 1
}

case $mode in
silent-server)
    # Listens, and never accepts, reads or writes: a client's connection
    # completes and its first request waits for ever.
    /usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
print("ready", flush=True)
time.sleep(100000)
' "$work/native" >"$work/listener" &
    listener=$!
    for _ in $(seq 100); do grep -q ready "$work/listener" 2>/dev/null && break; sleep 0.1; done
    grep -q ready "$work/listener" || fail "the silent server did not start"
    env -u SDL_AUDIODRIVER PULSE_SERVER="unix:$work/native" "$program" >"$work/out" 2>"$work/err" &
    pid=$!
    ;;
closed-streams)
    env -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy "$program" >"$work/out" 2>&- &
    pid=$!
    ;;
*)
    fail "unknown mode"
    ;;
esac

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorlane$' | head -n 1)
if [ -z "$window" ]; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended without a window"
    fail "no window after a minute"
fi

# Cell 0 of board 1, in the client area under the menu bar
# (scripts/window_geometry.sh). The first click on a board sets up the
# sound; it puts the Carrier's anchor there, which the window shows.
. "$(dirname "$0")/../../scripts/window_geometry.sh"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - CLIENT_HEIGHT))
cell() {
    import -window "$window" -crop "${CELL_SIZE}x${CELL_SIZE}+${BOARD1_LEFT}+$((menu + BOARD1_TOP))" +repage \
        "$work/$1.png" 2>/dev/null
}
cell before || fail "cannot read the window"
xdotool mousemove --window "$window" $((BOARD1_LEFT + CELL_SIZE / 2)) $((menu + BOARD1_TOP + CELL_SIZE / 2)) click 1
answered=""
start=$(date +%s%N)
for _ in $(seq 100); do
    cell after
    if [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" != 0 ]; then
        answered=$((($(date +%s%N) - start) / 1000000))
        break
    fi
    sleep 0.1
done
[ -n "$answered" ] || fail "the click on the board was not answered within ten seconds"
echo "the click was answered within ${answered} ms"

# Without a window manager the keyboard follows the pointer, which is in
# the window: Ctrl+Q reaches it.
xdotool key ctrl+q
start=$(date +%s%N)
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the program within fifteen seconds"
wait "$pid"
status=$?
pid=""
echo "the program ended $((($(date +%s%N) - start) / 1000000)) ms after Ctrl+Q"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "program check ($mode): ok"
