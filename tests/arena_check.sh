#!/bin/sh
# Checks of vorlane-arena's output and arguments, run by CTest.
#   arena_check.sh ARENA keys    every level's JSON line has exactly the
#                                documented keys, and figures that hold together
#   arena_check.sh ARENA repeat  the same seed gives the same shot figures, and
#                                --level N gives the figures --all gives for N
#   arena_check.sh ARENA args    bad arguments give exit status 2 and a usage text
set -u
arena=$1
mode=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The value of a numeric key in one JSON line.
field() {
    printf '%s\n' "$1" | sed -n "s/.*\"$2\":\\([0-9.]*\\).*/\\1/p"
}

# The line without the timing keys, which differ from run to run.
shots_only() {
    sed 's/,"tick_us_mean":[0-9.]*,"tick_us_p99":[0-9.]*,"tick_us_max":[0-9.]*//' "$1"
}

check_keys() {
    "$arena" --all --games 40 --seed 7 --histogram > "$tmp/out" || fail "arena exited $?"
    [ "$(wc -l < "$tmp/out")" -eq 6 ] || fail "expected 6 JSON lines"
    expected='level name games seed mean median p10 p90 min max voids_per_game'
    expected="$expected max_turn_ticks fallbacks tick_us_mean tick_us_p99 tick_us_max histogram"
    level=0
    while IFS= read -r line; do
        level=$((level + 1))
        keys=$(printf '%s\n' "$line" | grep -o '"[a-z0-9_]*":' | tr -d '":' | tr '\n' ' ')
        [ "$keys" = "$expected " ] || fail "level $level keys: $keys"
        [ "$(field "$line" level)" = "$level" ] || fail "line $level is not level $level"
        [ "$(field "$line" games)" = 40 ] || fail "level $level: games"
        min=$(field "$line" min); p10=$(field "$line" p10); median=$(field "$line" median)
        p90=$(field "$line" p90); max=$(field "$line" max)
        if ! { [ 17 -le "$min" ] && [ "$min" -le "$p10" ] && [ "$p10" -le "$median" ] &&
            [ "$median" -le "$p90" ] && [ "$p90" -le "$max" ] && [ "$max" -le 100 ]; }; then
            fail "level $level: shots out of order: $min $p10 $median $p90 $max"
        fi
        # No computer turn takes more than 101 ticks.
        ticks=$(field "$line" max_turn_ticks)
        if ! { [ 1 -le "$ticks" ] && [ "$ticks" -le 101 ]; }; then
            fail "level $level: a turn took $ticks ticks"
        fi
        counts=$(printf '%s\n' "$line" | sed -n 's/.*"histogram":\[\([0-9,]*\)\].*/\1/p')
        [ "$(printf '%s\n' "$counts" | tr ',' '\n' | wc -l)" -eq 84 ] ||
            fail "level $level: histogram does not have 84 counts"
        sum=$(printf '%s\n' "$counts" | tr ',' '\n' | awk '{ s += $1 } END { print s }')
        [ "$sum" -eq 40 ] || fail "level $level: histogram counts $sum games"
    done < "$tmp/out"
    "$arena" --level 2 --games 5 --json > "$tmp/plain" || fail "arena exited $?"
    case $(cat "$tmp/plain") in *histogram*) fail "histogram without --histogram" ;; esac
}

check_repeat() {
    "$arena" --all --games 60 --seed 11 --json > "$tmp/a" || fail "arena exited $?"
    "$arena" --all --games 60 --seed 11 --json > "$tmp/b" || fail "arena exited $?"
    shots_only "$tmp/a" > "$tmp/a.shots"
    shots_only "$tmp/b" > "$tmp/b.shots"
    cmp -s "$tmp/a.shots" "$tmp/b.shots" || fail "the same seed gave other shot figures"
    for level in 1 4 6; do
        "$arena" --level "$level" --games 60 --seed 11 --json > "$tmp/one" || fail "arena exited $?"
        shots_only "$tmp/one" > "$tmp/one.shots"
        grep "^{\"level\":$level," "$tmp/a.shots" | cmp -s - "$tmp/one.shots" ||
            fail "--level $level differs from the --all line of level $level"
    done
    "$arena" --all --games 60 --seed 12 --json > "$tmp/c" || fail "arena exited $?"
    shots_only "$tmp/c" | cmp -s - "$tmp/a.shots" && fail "another seed gave the same figures"
    return 0
}

check_args() {
    for args in "--level 9" "--level 0" "--level" "--games abc --all" "--all --games" \
        "--all --games 0" "--all --games -4" "--all --games 12x" "--all --seed x" \
        "--all --level 3" "--all --frobnicate" ""; do
        # shellcheck disable=SC2086 # the words are meant to split
        "$arena" $args > "$tmp/out" 2> "$tmp/err"
        status=$?
        [ "$status" -eq 2 ] || fail "'$args' exited $status, not 2"
        grep -q '^usage: vorlane-arena' "$tmp/err" || fail "'$args' printed no usage on stderr"
        [ -s "$tmp/out" ] && fail "'$args' printed on stdout"
    done
    "$arena" --help > "$tmp/out" || fail "--help exited $?"
    grep -q 'nearest-rank' "$tmp/out" || fail "--help does not define the percentiles"
}

case $mode in
    keys) check_keys ;;
    repeat) check_repeat ;;
    args) check_args ;;
    *) fail "unknown mode '$mode'" ;;
esac
echo "arena $mode: ok"
