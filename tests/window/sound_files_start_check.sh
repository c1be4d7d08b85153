#!/bin/sh
# A copy of the program whose sound files are a named pipe and a folder
# starts and shows its window; opening them must not block the start.
# Run on an X server (scripts/run_on_xvfb.sh); a hang fails after a minute.
#   sound_files_start_check.sh PROGRAM SOURCE_DIR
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
if ! timeout 60 xdotool search --sync --name '^Vorlane$' > /dev/null; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended without a window"
    fail "no window after a minute: the start is blocked"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "sound files start check: ok"
