#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite through CTest: every test on the optimised
# build (the end-to-end ones start their own X server, sound server and accessibility bus), then the unit and
# GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer, a short input storm on that build, the
# tests that run threads under ThreadSanitizer, then each fuzzer for half a minute; last, the Debian package is
# built and tried on a fresh Debian 12 root (scripts/package-test.sh), and the source package is made, built
# in fresh build-daemon roots of Debian 12 and 13, tested there with autopkgtest, and the whole suite run on
# Debian 13 (scripts/debian-test.sh).
#
# Every stage runs, whatever the ones before it did; only a stage whose build failed is left out, and says so.
# A stage's output streams as it comes; one that has printed nothing for 30 s is told to be still running.
# At the end one table lists every stage with its result and wall time; the exit status is non-zero when any
# stage failed or could not run.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# Python's output reaches the log as it is printed, not a block at a time.
export PYTHONUNBUFFERED=1

quiet=30 # seconds without output before a stage is told to be still running
logs=$(mktemp -d /tmp/pirkolo-test.XXXXXX)
watcher=""
stop_watcher() {
    if [ -n "$watcher" ]; then
        kill "$watcher" 2>/dev/null
        wait "$watcher" 2>/dev/null
        watcher=""
    fi
}
trap 'stop_watcher; rm -rf "$logs"' EXIT # bash runs it on SIGINT and SIGTERM as well

say() { echo "[test] $*"; }

# follow NAME LOG: copies what the stage writes to LOG onto standard output as it comes, and says the stage is
# still running when it has been silent for $quiet s. Ends, after copying the rest, once LOG.done exists, or
# when this script is gone.
follow() {
    local name=$1 log=$2 sent=0 size last=$SECONDS started=$SECONDS finish=""
    while :; do
        [ -e "$log.done" ] && finish=1
        size=$(stat -c %s "$log" 2>/dev/null || echo "$sent")
        if [ "$size" -gt "$sent" ]; then
            dd if="$log" bs=64K iflag=skip_bytes,count_bytes skip="$sent" count=$((size - sent)) status=none
            sent=$size
            last=$SECONDS
        elif [ $((SECONDS - last)) -ge "$quiet" ]; then
            # A line cut short by the silence is ended first, so that the note stands on a line of its own.
            if [ "$sent" -gt 0 ] && [ "$(tail -c 1 "$log" | od -An -c | tr -d ' ')" != '\n' ]; then echo; fi
            say "$name: still running, $((SECONDS - started)) s"
            last=$SECONDS
        fi
        [ -n "$finish" ] && return 0
        kill -0 $$ 2>/dev/null || return 0
        sleep 1 </dev/null >/dev/null 2>&1
    done
}

names=() results=() times=()
declare -A result_of
failed=0

# stage NAME NEEDS COMMAND...: runs the command (a function or a program) as stage NAME, unless NEEDS (a stage
# name, or "" for none) did not pass, in which case the stage is marked as not run.
stage() {
    local name=$1 needs=$2; shift 2
    local log="$logs/${#names[@]}.log" status=0 started=$SECONDS result
    names+=("$name")
    if [ -n "$needs" ] && [ "${result_of[$needs]:-}" != passed ]; then
        result="not run (needs $needs)"
        say "$name: $result"
        failed=1
    else
        say "=== $name ($(date -u +%T) UTC)"
        : >"$log"
        follow "$name" "$log" &
        watcher=$!
        # The command runs in the foreground, in a shell of its own that stops at its first failing command
        # (not on the left of || or &&, where the shell would take no notice of set -e).
        (set -euo pipefail; "$@") >>"$log" 2>&1
        status=$?
        touch "$log.done"
        wait "$watcher" 2>/dev/null
        watcher=""
        if [ "$status" -eq 0 ]; then
            result=passed
        else
            result="FAILED (exit status $status)"
            failed=1
        fi
        say "$name: $result after $((SECONDS - started)) s"
    fi
    result_of[$name]=$result
    results+=("$result")
    times+=("$((SECONDS - started))")
}

tsan_build() {
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan
}

total=$SECONDS
stage "setup release" "" scripts/setup.sh release
stage "ctest release" "setup release" ctest --preset release
stage "setup asan" "" scripts/setup.sh asan
stage "ctest asan" "setup asan" ctest --preset asan
# A short input storm on the AddressSanitizer build (tests/storm/storm.py EVENTS SEED for long ones).
stage "storm 1000 events" "setup asan" dbus-run-session -- /usr/bin/python3 tests/storm/storm.py 1000
stage "tsan configure+build" "" tsan_build
stage "ctest tsan" "tsan configure+build" ctest --preset tsan
stage "fuzzers 30 s" "" tests/fuzz/run.sh 30
stage "package test" "" scripts/package-test.sh
# The source package, and what is built of it, passed from stage to stage.
debian=$logs/debian
stage "source package" "" scripts/debian-test.sh source "$debian"
stage "buildd bookworm" "source package" scripts/debian-test.sh buildd bookworm "$debian"
stage "autopkgtest bookworm" "buildd bookworm" scripts/debian-test.sh autopkgtest bookworm "$debian"
# On Debian 13 only the build with its tests: the build without them is proved on Debian 12, and both would
# take the run past its time on two cores (PIRKOLO_NOCHECK_BUILD=yes adds it).
stage "buildd trixie" "source package" env PIRKOLO_NOCHECK_BUILD="${PIRKOLO_NOCHECK_BUILD:-no}" \
    scripts/debian-test.sh buildd trixie "$debian"
stage "suite trixie" "" scripts/debian-test.sh suite trixie
total=$((SECONDS - total))

echo
say "stages of scripts/test.sh"
printf '[test]   %-22s %-38s %9s\n' stage result "wall time"
for i in "${!names[@]}"; do
    printf '[test]   %-22s %-38s %7d s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}"
done
printf '[test]   %-22s %-38s %7d s\n' "all" "" "$total"
if [ "$failed" -ne 0 ]; then
    say "result: FAILED (see the stages marked above)"
    exit 1
fi
say "result: every stage passed"
