#!/bin/sh
# Runs the event fuzzer from the committed seeds for a while:
#   fuzz/run_fuzzer.sh FUZZER [SECONDS [LIBFUZZER OPTIONS...]]
# SECONDS defaults to 60. The inputs it finds go to a scratch corpus, or to
# the folder $VORLANE_FUZZ_CORPUS when set (kept for the next run). An input
# that breaks an invariant or trips a sanitizer is saved in the current
# folder as fuzz-crash-<hash>, and the script fails. Replay one with
#   VORLANE_FUZZ_TRACE=1 FUZZER fuzz-crash-<hash>
set -eu
fuzzer=$1
seconds=${2:-60}
shift
[ $# -gt 0 ] && shift
seeds=$(cd "$(dirname "$0")" && pwd)/seeds

corpus=${VORLANE_FUZZ_CORPUS:-}
if [ -z "$corpus" ]; then
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus"

# New inputs go to the first folder only: the seeds stay as committed.
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
"$fuzzer" -max_total_time="$seconds" -timeout=60 -max_len=1024 -print_final_stats=1 \
    -artifact_prefix=./fuzz- "$@" "$corpus" "$seeds"
