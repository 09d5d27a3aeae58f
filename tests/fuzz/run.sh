#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (the "fuzz" preset: clang, libFuzzer, ASan and UBSan) and runs each for the given number of seconds (default 30), starting from the
# seed corpus in tests/fuzz/corpus and the shipped help file (copied, so the committed seeds stay as they
# are). Prints per fuzzer the inputs tried, peak memory, and whether it found a crash, a leak or a slow input (over 1 s); exits non-zero
# on any finding, leaving the input that caused it in the work directory. Inputs slower than 1 s are kept as
# slow units; one that is not slow again when run alone is reported as a stall of the machine, not a finding.
# Inputs that hang for 10 s end the run.
# Usage: tests/fuzz/run.sh [seconds] [fuzzer...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds=${1:-30}
shift || true
cd "$root"
# The build's own lines show its progress.
cmake --preset fuzz
cmake --build --preset fuzz
build="$root/build/fuzz/bin"
fuzzers=("$@")
if [ ${#fuzzers[@]} -eq 0 ]; then
    for f in "$build"/fuzz_*; do [ -x "$f" ] && fuzzers+=("$(basename "$f")"); done
fi
work="$root/build/fuzz/work"
status=0
for f in "${fuzzers[@]}"; do
    seeds="$root/tests/fuzz/corpus/${f#fuzz_}"
    rm -rf "$work/$f" && mkdir -p "$work/$f/corpus" "$work/$f/findings"
    [ -d "$seeds" ] && cp "$seeds"/* "$work/$f/corpus/"
    [ "$f" = fuzz_hilfedatei ] && cp "$root/data/game.hlp" "$work/$f/corpus/" # the shipped file is a seed too
    log="$work/$f/log"
    echo "$f: running for ${seconds} s"
    set +e
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/$f" -max_total_time="$seconds" -timeout=10 -report_slow_units=1 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$work/$f/findings/" -print_final_stats=1 "$work/$f/corpus" >"$log" 2>&1
    rc=$?
    set -e
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    rss=$(grep -o 'stat::peak_rss_mb: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    crashes=$(ls "$work/$f/findings" | grep -c '^crash-' || true)
    leaks=$(ls "$work/$f/findings" | grep -c '^leak-' || true)
    # A busy machine can stall any input for a second: a slow input counts once it is slow again alone.
    slow=0 stalls=0
    for t in "$work/$f/findings"/timeout-* "$work/$f/findings"/slow-unit-*; do
        [ -e "$t" ] || continue
        if "$build/$f" -timeout=1 -runs=3 "$t" >/dev/null 2>&1; then stalls=$((stalls + 1)); else slow=$((slow + 1)); fi
    done
    ooms=$(ls "$work/$f/findings" | grep -c '^oom-' || true)
    echo "$f: ${runs} inputs in ${seconds} s, peak ${rss} MB, corpus $(ls "$work/$f/corpus" | wc -l) files;" \
         "crashes ${crashes}, leaks ${leaks}, timeouts over 1 s ${slow} (stalls not repeated: ${stalls})," \
         "out of memory ${ooms} (exit ${rc})"
    if [ "$rc" -ne 0 ] || [ $((crashes + leaks + slow + ooms)) -gt 0 ]; then
        status=1
        tail -40 "$log"
    fi
done
exit $status
