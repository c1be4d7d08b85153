#!/bin/sh
# The self-check's signature is the one committed in selfcheck_signature.txt:
# behaviour has not moved. Run by CTest:
#   selfcheck_signature_check.sh SELFCHECK EXPECTED_FILE
set -u
selfcheck=$1
expected_file=$2

expected=$(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$expected_file")
output=$("$selfcheck") || { echo "FAIL: $selfcheck failed" >&2; exit 1; }
actual=$(printf '%s\n' "$output" | sed -n 's/^signature \([0-9a-f]*\)$/\1/p')
if [ -z "$actual" ]; then
    printf '%s\n' "$output" >&2
    echo "FAIL: vorlane-selfcheck printed no signature line" >&2
    exit 1
fi
if [ "$actual" != "$expected" ]; then
    printf '%s\n' "$output" >&2
    cat >&2 <<MESSAGE
FAIL: the self-check's signature moved: it was $expected, it is $actual.
The game's behaviour changed. If that is a fault, the levels above whose
signature changed show where. If the change is meant, write $actual
into $expected_file in place of $expected, and say in the
commit's message what changed in the game's behaviour and why.
MESSAGE
    exit 1
fi
echo "signature $actual, as committed"
