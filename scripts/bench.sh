#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the optimised game and prints its benchmarks: processor use during a pause; and, beside a bare Qt window
# and paplay in one interleaved run, idle processor time per thread, processor time while a cue plays, start-up
# time, memory and shared libraries, click to first sound, standard error without a sound server, and the help
# viewer's start-up, cold beside a bare window with a text browser showing the same page, and warm.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" release
echo "== processor use during a 5 s pause (Qt offscreen platform)"
QT_QPA_PLATFORM=offscreen "$root/build/release/bin/bench_pause"
echo
echo "== the game beside a bare Qt window and paplay, the help viewer beside a bare window with a text browser (Xvfb, PulseAudio null sink)"
/usr/bin/python3 "$root/tests/bench/figures.py"
