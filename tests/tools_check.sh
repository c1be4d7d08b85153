#!/bin/sh
# Checks of how the tools fail, run by CTest:
#   tools_check.sh BUILD args      bad arguments to vorlane-selfcheck: a message,
#                                  the usage on stderr, nothing on stdout, exit 2
#   tools_check.sh BUILD full      output lost (a full device) is an error of
#                                  every tool, never a success
#   tools_check.sh BUILD text      a bad line typed into vorlane-text gets a
#                                  message and the session reads on
set -u
build=$1
mode=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_args() {
    for args in abc 99999999999 -5 0 5x "" "3 4" --frobnicate; do
        # shellcheck disable=SC2086 # the words are meant to split
        if [ -z "$args" ]; then
            "$build/vorlane-selfcheck" "" > "$tmp/out" 2> "$tmp/err"
        else
            "$build/vorlane-selfcheck" $args > "$tmp/out" 2> "$tmp/err"
        fi
        status=$?
        [ "$status" -eq 2 ] || fail "vorlane-selfcheck '$args' exited $status, not 2"
        grep -q '^vorlane-selfcheck: ' "$tmp/err" || fail "'$args' gave no message"
        grep -q '^usage: vorlane-selfcheck' "$tmp/err" || fail "'$args' gave no usage"
        [ -s "$tmp/out" ] && fail "'$args' printed on stdout"
    done
    "$build/vorlane-selfcheck" --help > "$tmp/out" || fail "--help exited $?"
    grep -q '^usage: vorlane-selfcheck' "$tmp/out" || fail "--help printed no usage"
}

# Runs a tool with its output going to a full device; it must fail and say so.
expect_write_error() {
    name=$1
    shift
    "$@" > /dev/full 2> "$tmp/err" < "$tmp/in"
    status=$?
    [ "$status" -ne 0 ] || fail "$name reported success with its output lost"
    [ "$status" -lt 128 ] || fail "$name died of signal $((status - 128))"
    grep -q "^$name: cannot write the output" "$tmp/err" || fail "$name: $(cat "$tmp/err")"
}

check_full() {
    if ! [ -c /dev/full ]; then
        echo "no /dev/full here"
        exit 77
    fi
    printf 'A10\nE10\nprint\nquit\n' > "$tmp/in"
    expect_write_error vorlane-selfcheck "$build/vorlane-selfcheck" 1
    expect_write_error vorlane-arena "$build/vorlane-arena" --level 1 --games 3
    expect_write_error vorlane-arena "$build/vorlane-arena" --all --games 2 --json
    expect_write_error vorlane-text "$build/vorlane-text"
}

check_text() {
    # Bad lines between the two clicks that place the Carrier.
    printf 'A10\nlevel x\nlevel 9\nlevel\nlevel 2 3\nZ99\nE10\nlevel 4\nquit\n' |
        "$build/vorlane-text" > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ "$status" -eq 0 ] || fail "vorlane-text exited $status"
    for bad in "level x" "level 9" "level" "level 2 3"; do
        grep -q "'$bad'" "$tmp/out" || fail "no message names the bad line '$bad'"
    done
    grep -q '^Commands:' "$tmp/out" || fail "an unknown command did not bring the help"
    # The session read on: the Carrier stands on the top line, level 4 took.
    grep -q '10  C C C C C' "$tmp/out" || fail "the Carrier was not placed after the bad lines"
    grep -q 'P2 (Hard)' "$tmp/out" || fail "the level after the bad lines did not take"
}

case $mode in
    args) check_args ;;
    full) check_full ;;
    text) check_text ;;
    *) fail "unknown mode '$mode'" ;;
esac
echo "tools $mode: ok"
