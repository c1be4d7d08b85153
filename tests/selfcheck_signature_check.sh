#!/bin/sh
# The self-check's signatures are the ones committed in
# selfcheck_signature.txt, one line per level and the whole run's last:
# behaviour has not moved. A level whose signature moved is named. Run by
# CTest:
#   selfcheck_signature_check.sh SELFCHECK EXPECTED_FILE
set -u
selfcheck=$1
expected_file=$2

output=$("$selfcheck") || { echo "FAIL: $selfcheck failed" >&2; exit 1; }
# "level N SIGNATURE" for each level's row of the table, then "signature SIGNATURE".
actual=$(printf '%s\n' "$output" | awk '/^[0-9]+ / { print "level " $1 " " $NF } /^signature / { print }')
expected=$(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$expected_file")
if ! printf '%s\n' "$actual" | grep -q '^signature '; then
    printf '%s\n' "$output" >&2
    echo "FAIL: vorlane-selfcheck printed no signature line" >&2
    exit 1
fi
if [ "$actual" != "$expected" ]; then
    printf '%s\n' "$output" >&2
    echo "FAIL: the self-check's signature moved; the game's behaviour changed:" >&2
    printf '%s\n' "$expected" | while read -r kind which signature; do
        [ "$kind" = level ] || continue
        now=$(printf '%s\n' "$actual" | awk -v n="$which" '$1 == "level" && $2 == n { print $3 }')
        # The level's name: the words between its number and the seven figures.
        name=$(printf '%s\n' "$output" | awk -v n="$which" '$1 == n { s = $2; for (i = 3; i <= NF - 7; i++) s = s " " $i; print s }')
        [ "$now" = "$signature" ] || echo "  level $which ($name): was $signature, is ${now:-missing}" >&2
    done
    cat >&2 <<MESSAGE
If that is a fault, the levels named above show where. If the change is
meant, write these lines into $expected_file in place of its own:
$actual
and say in the commit's message what changed in the game's behaviour and why.
MESSAGE
    exit 1
fi
echo "signatures as committed: $(printf '%s\n' "$actual" | tail -n 1)"
