#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite:
#
#   on this machine   every test of the optimised build through CTest (the end-to-end ones side by side, each
#                     with its own X server, sound server and accessibility bus); the unit and GUI tests again
#                     under AddressSanitizer and UndefinedBehaviorSanitizer, a short input storm on that build,
#                     the tests that run threads under ThreadSanitizer, and each fuzzer for half a minute;
#   Debian 12         the source package made and checked, built in a fresh build-daemon root (without and with
#                     its tests), checked with the release's validators; that package installed into a fresh
#                     root, played, purged, and then tried there by autopkgtest (scripts/debian-test.sh);
#   Debian 13         the same source package built with its tests in a fresh build-daemon root, and tried by
#                     autopkgtest in a fresh root.
#
# The three lanes run side by side once the set-up has installed what they need: most of what the Debian
# lanes do waits on the network and on dpkg, while this machine's lane computes. The roots of one release keep
# the packages they fetch in one directory of the run (PIRKOLO_APT_ARCHIVES), so each is downloaded once.
#
#   scripts/test.sh quick   the set-up, then only the unit, style and a few end-to-end tests of the optimised
#                           build (CTest's "quick" preset): a few minutes, for after every change.
#
# Every stage runs, whatever the others did; only a stage whose input failed is left out, and says so. Each line
# a stage prints comes with its name in front, as it comes; a stage that has printed nothing for 30 s is told
# to be still running. At the end one table lists every stage with its result and wall time, and every case
# that was skipped; in CI (CI=true) a skip that tests/expected-skips does not name fails the run. The exit
# status is non-zero when any stage failed or could not run.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mode=${1:-all}
case $mode in all | quick) ;; *) echo "usage: $0 [quick]" >&2; exit 2 ;; esac
# Python's output reaches the log as it is printed, not a block at a time.
export PYTHONUNBUFFERED=1

quiet=30 # seconds without output before a stage is told to be still running
logs=$(mktemp -d /tmp/pirkolo-test.XXXXXX)
export PIRKOLO_APT_ARCHIVES=$logs/apt-archives
# bash runs it on SIGINT and SIGTERM as well; the lanes are ended with the script.
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$logs"' EXIT

say() { echo "[test] $*"; }

# A stage's files in $logs: ID.log (its output), ID.result, ID.time, ID.skips (the cases it skipped).
order=()
declare -A id_of
declare_stage() {
    id_of[$1]=${#order[@]}
    order+=("$1")
}

# watch_silence NAME LOG: says that the stage is still running whenever LOG has not grown for $quiet s.
watch_silence() {
    local name=$1 log=$2 size=0 now last=$SECONDS started=$SECONDS
    while sleep 5; do
        now=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if [ "$now" != "$size" ]; then
            size=$now last=$SECONDS
        elif [ $((SECONDS - last)) -ge "$quiet" ]; then
            say "$name: still running, $((SECONDS - started)) s"
            last=$SECONDS
        fi
    done
}

# stage NAME NEEDS COMMAND...: runs the command (a function or a program) as stage NAME, unless NEEDS (a stage
# name, or "" for none) did not pass; a stage of another lane is waited for.
stage() {
    local name=$1 needs=$2; shift 2
    local id=${id_of[$name]} started=$SECONDS status=0 result watcher
    local log=$logs/$id.log
    if [ -n "$needs" ]; then
        while [ ! -e "$logs/${id_of[$needs]}.result" ]; do sleep 2; done
        if [ "$(cat "$logs/${id_of[$needs]}.result")" != passed ]; then
            result="not run (needs $needs)"
            say "$name: $result"
            echo "$result" >"$logs/$id.result"
            echo 0 >"$logs/$id.time"
            return
        fi
    fi
    say "=== $name ($(date -u +%T) UTC)"
    : >"$log"
    watch_silence "$name" "$log" &
    watcher=$!
    # The command runs in a shell of its own that stops at its first failing command (not on the left of ||
    # or &&, where the shell would take no notice of set -e), with no terminal input; each of its lines goes
    # to its log and, with the stage's name in front, to the output (sed reads and writes a line at a time,
    # where mawk would wait for a block, so that the lanes' lines come as they are written and do not mix).
    (set -euo pipefail; PIRKOLO_SKIPS=$logs/$id.skips "$@") </dev/null 2>&1 | tee -a "$log" |
        sed -u "s|^|[$name] |"
    status=${PIPESTATUS[0]}
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    if [ "$status" -eq 0 ]; then result=passed; else result="FAILED (exit status $status)"; fi
    echo "$((SECONDS - started))" >"$logs/$id.time"
    echo "$result" >"$logs/$id.result"
    say "$name: $result after $((SECONDS - started)) s"
}

jobs=$(nproc)
# The lanes share the processors: what compiles runs niced (here and in the roots, scripts/debian-test.sh), so
# that the tests, which wait on the game and time what it does, get the processor when they need it.
build() { nice -n 10 "$@"; }
ctest_release() { ctest --preset release -j "$((jobs * 2))"; }
tsan_build() {
    cmake --preset tsan >/dev/null
    build cmake --build --preset tsan
}
# The storm's whole games (a hunt, some 15 s of pauses each) are few here: long storms have their own command
# (tests/storm/storm.py EVENTS SEED QUITS HUNTS, see docs/reliability.md).
storm() { dbus-run-session -- /usr/bin/python3 tests/storm/storm.py 1000 "$(date +%s)" 1 0.5; }

host_lane() {
    stage "setup release" "packages" build scripts/setup.sh release
    stage "ctest release" "setup release" ctest_release
    stage "setup asan" "packages" build scripts/setup.sh asan
    stage "ctest asan" "setup asan" ctest --preset asan -j "$jobs"
    stage "storm 1000 events" "setup asan" storm
    stage "tsan configure+build" "packages" tsan_build
    stage "ctest tsan" "tsan configure+build" ctest --preset tsan -j "$jobs"
    stage "fuzzers 30 s" "packages" build tests/fuzz/run.sh 30
}
# The source package, and what is built of it, passed from stage to stage.
debian=$logs/debian
bookworm_lane() {
    stage "source package" "packages" scripts/debian-test.sh source "$debian"
    stage "buildd bookworm" "source package" scripts/debian-test.sh buildd bookworm "$debian"
    stage "package + autopkgtest bookworm" "buildd bookworm" scripts/debian-test.sh installed bookworm "$debian"
}
# On Debian 13 only the build with its tests: the build without them is proved on Debian 12
# (PIRKOLO_NOCHECK_BUILD=yes adds it).
trixie_lane() {
    stage "buildd trixie" "source package" env PIRKOLO_NOCHECK_BUILD="${PIRKOLO_NOCHECK_BUILD:-no}" \
        scripts/debian-test.sh buildd trixie "$debian"
    stage "autopkgtest trixie" "buildd trixie" scripts/debian-test.sh autopkgtest trixie "$debian"
}

total=$SECONDS
declare_stage "packages"
if [ "$mode" = quick ]; then
    declare_stage "setup release"
    declare_stage "ctest quick"
    stage "packages" "" scripts/setup.sh --packages-only
    stage "setup release" "packages" build scripts/setup.sh release
    stage "ctest quick" "setup release" ctest --preset quick -j "$((jobs * 2))"
else
    for s in "setup release" "ctest release" "setup asan" "ctest asan" "storm 1000 events" \
        "tsan configure+build" "ctest tsan" "fuzzers 30 s" "source package" "buildd bookworm" \
        "package + autopkgtest bookworm" "buildd trixie" "autopkgtest trixie"; do
        declare_stage "$s"
    done
    stage "packages" "" scripts/setup.sh --packages-only
    host_lane &
    bookworm_lane &
    trixie_lane &
    wait
fi
total=$((SECONDS - total))

echo
failed=0
say "stages of scripts/test.sh${1:+ $1}"
printf '[test]   %-30s %-30s %9s\n' stage result "wall time"
for name in "${order[@]}"; do
    id=${id_of[$name]}
    result=$(cat "$logs/$id.result" 2>/dev/null || echo "not run")
    [ "$result" = passed ] || failed=1
    printf '[test]   %-30s %-30s %7d s\n' "$name" "$result" "$(cat "$logs/$id.time" 2>/dev/null || echo 0)"
done
printf '[test]   %-30s %-30s %7d s\n' "all" "" "$total"

# trim TEXT: TEXT without the blanks at its ends.
trim() {
    local text=$1
    text=${text#"${text%%[![:space:]]*}"}
    echo "${text%"${text##*[![:space:]]}"}"
}
# expected STAGE CASE: the reason tests/expected-skips gives for CASE skipping in STAGE; fails where it names
# none.
expected() {
    local stage=$1 case=$2 pattern named why
    while IFS='|' read -r pattern named why; do
        pattern=$(trim "$pattern") named=$(trim "$named")
        case $pattern in '' | '#'*) continue ;; esac
        # shellcheck disable=SC2254 # the pattern is a shell pattern on purpose
        case $stage in $pattern) if [ "$named" = "$case" ]; then trim "$why" && return 0; fi ;; esac
    done <tests/expected-skips
    return 1
}
unexpected=0
skips=0
for name in "${order[@]}"; do
    file=$logs/${id_of[$name]}.skips
    [ -s "$file" ] || continue
    while IFS= read -r line; do
        [ "$skips" -eq 0 ] && echo && say "skipped cases"
        skips=$((skips + 1))
        if why=$(expected "$name" "${line%%: *}"); then
            say "  $name: $line (expected: $why)"
        else
            say "  $name: $line (NOT EXPECTED: tests/expected-skips does not name it)"
            unexpected=$((unexpected + 1))
        fi
    done <"$file"
done
[ "$skips" -eq 0 ] && say "skipped cases: none"
if [ "$unexpected" -gt 0 ] && [ "${CI:-}" = true ]; then
    say "result: FAILED: $unexpected unexpected skips (in CI a case that cannot run fails the run)"
    exit 1
fi
if [ "$failed" -ne 0 ]; then
    say "result: FAILED (see the stages marked above)"
    exit 1
fi
say "result: every stage passed"
