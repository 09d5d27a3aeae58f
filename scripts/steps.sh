# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that work in a root of their own (package-test.sh, debian-test.sh): their steps with
# the time since the start, long commands that tell how far they are, and the work directory taken away again.
# The sourcing script sets me (its name, in front of its messages), work (its directory) and chroot_dir (the root
# inside it), and calls remove_work on exit.
: "${me:?}" "${work:?}" "${chroot_dir:?}"

started=$SECONDS
step() { echo "== [$(date -u +%T), $((SECONDS - started)) s] $*"; }

# progress LOG NAME: every 20 s, says that NAME is still running and shows the last line written to LOG.
progress() {
    local log=$1 name=$2 started=$SECONDS last
    while :; do
        for _ in $(seq 20); do
            kill -0 $$ 2>/dev/null || return 0 # the script is gone
            sleep 1 >/dev/null 2>&1 # not holding the output of the script open
        done
        last=$(tail -n 1 "$log" 2>/dev/null | tr -d '\r\033' | cut -c 1-160) || true
        echo "$me: $name still running, $((SECONDS - started)) s," \
            "$(wc -l <"$log" 2>/dev/null) lines in $(basename "$log"): $last"
    done
}

# run LOG NAME COMMAND...: runs the command with its output in LOG, telling every 20 s how far it is; on
# failure shows the end of LOG and stops.
run() {
    local log=$1 name=$2; shift 2
    local status=0 watcher
    : >"$log"
    progress "$log" "$name" &
    watcher=$!
    "$@" >"$log" 2>&1 </dev/null || status=$?
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        echo "$me: FAILED (exit status $status): $name" >&2
        tail -n 80 "$log" >&2
        exit 1
    fi
}

# remove_work: unmounts what is mounted in the root and removes the work directory; where something stays
# mounted, the directory stays too, for a look (rm -rf would reach into the mounted /tmp, /dev or /sys).
remove_work() {
    local m
    if [ -d "$chroot_dir" ]; then
        for m in tmp dev sys proc var/cache/apt/archives; do
            if mountpoint -q "$chroot_dir/$m" 2>/dev/null; then umount -R -l "$chroot_dir/$m"; fi
        done
        # The root bound on itself, last.
        if mountpoint -q "$chroot_dir" 2>/dev/null; then umount -R -l "$chroot_dir"; fi
    fi
    if grep -q -e " $chroot_dir/" -e " $chroot_dir " /proc/self/mountinfo; then
        echo "$me: something is still mounted in $chroot_dir; leaving $work in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
