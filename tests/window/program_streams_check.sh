#!/bin/sh
# The program as a player starts it, on an X server (scripts/run_on_xvfb.sh),
# on a troubled or constrained desktop:
#   silent-server   its sound server takes the connection and never answers
#                   (PULSE_SERVER names a listening socket nothing reads);
#   closed-streams  started with standard error closed (`2>&-`) and no
#                   XDG_RUNTIME_DIR, so that Qt has a warning to write at
#                   once;
#   memory-KB       with its address space limited to KB kilobytes
#                   (`ulimit -v KB`);
#   threads-N       with at most N threads at once (the main one counted),
#                   through the library THREAD_LIMIT loaded before the
#                   program's own (LD_PRELOAD): with 4, Qt has the threads
#                   it needs and the sound has none, which the program says
#                   in one line; with 2, Qt lacks the thread its D-Bus
#                   connection needs, and the program ends at once with a
#                   line saying so and status 2.
# Each start that shows its window is played: the fleet is placed and three
# shots fired with real clicks, each answered on the screen; Ctrl+Q then
# ends the program with status 0, and standard error holds what the mode
# expects. Deadlines are guards against a hang, far beyond what the program
# needs.
#   program_streams_check.sh MODE PROGRAM [THREAD_LIMIT]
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

# What standard error must hold at the end: exactly these lines.
expected=""
# A private runtime folder, so that Qt has nothing to say about it.
mkdir -m 700 "$work/runtime"
quiet="env SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/runtime"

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
memory-*)
    (ulimit -v "${mode#memory-}" && exec $quiet "$program") >"$work/out" 2>"$work/err" &
    pid=$!
    ;;
threads-*)
    limit=${mode#threads-}
    LD_PRELOAD=$3 VORLANE_TEST_THREAD_LIMIT=$limit $quiet "$program" >"$work/out" 2>"$work/err" &
    pid=$!
    if [ "$limit" -lt 4 ]; then
        # No window: the program ends on its own, with its reason.
        for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && fail "the program did not end within a minute"
        wait "$pid"
        status=$?
        pid=""
        [ "$status" -eq 2 ] || fail "the program ended with status $status"
        tail -n 1 "$work/err" | grep -q '^vorlane: cannot start: no thread can be created: ' ||
            fail "the program's last line does not say that no thread can be created"
        echo "program check ($mode): ok"
        exit 0
    fi
    expected="vorlane: no sound: its thread cannot be started: Resource temporarily unavailable"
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

# The cells lie in the client area under the menu bar
# (scripts/window_geometry.sh).
. "$(dirname "$0")/../../scripts/window_geometry.sh"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - CLIENT_HEIGHT))
# Cell INDEX of the board whose cell 0 lies at LEFT TOP: its top-left
# corner in the window (x, y), a click on its centre, and the cell as the
# screen shows it.
corner() { x=$(($1 + CELL_PITCH * ($3 % 10))) y=$((menu + $2 + CELL_PITCH * ($3 / 10))); }
press() { corner "$@"; xdotool mousemove --window "$window" $((x + CELL_SIZE / 2)) $((y + CELL_SIZE / 2)) click 1; }
looks() { corner "$@"; import -window "$window" -crop "${CELL_SIZE}x${CELL_SIZE}+$x+$y" +repage rgb:- | md5sum; }
# A click on a cell, answered when the screen shows the cell changed: the
# window draws and plays. With "again", the click is repeated until then: a
# shot at the computer's board lands once its fleet is placed and its last
# shot fired.
answered() { # WHAT once|again LEFT TOP INDEX
    what=$1 repeat=$2
    shift 2
    before=$(looks "$@") || fail "cannot read the window"
    start=$(date +%s%N)
    press "$@"
    for _ in $(seq 200); do
        if [ "$(looks "$@")" != "$before" ]; then
            echo "$what was answered within $((($(date +%s%N) - start) / 1000000)) ms"
            return 0
        fi
        sleep 0.3
        [ "$repeat" = again ] && xdotool click 1  # where the pointer is
    done
    fail "$what was not answered within a minute"
}

# The fleet along the left edge: each ship's anchor (the first click on a
# board also sets up the sound), then the cell to its right; three shots at
# the computer's first line.
for row in 0 2 4 6 8; do
    answered "the anchor on line $row" once "$BOARD1_LEFT" "$BOARD1_TOP" $((row * 10))
    press "$BOARD1_LEFT" "$BOARD1_TOP" $((row * 10 + 1))
done
for index in 0 4 8; do
    answered "the shot at cell $index" again "$BOARD2_LEFT" "$BOARD2_TOP" "$index"
done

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
if [ "$mode" != closed-streams ] && [ "$mode" != silent-server ]; then
    [ "$(cat "$work/err")" = "$expected" ] || fail "standard error does not hold exactly: ${expected:-nothing}"
fi
echo "program check ($mode): ok"
