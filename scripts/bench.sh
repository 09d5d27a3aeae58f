#!/usr/bin/env bash
# Builds the optimised game and prints its benchmarks: processor use during a pause, start-up time and memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" release
echo "== processor use during a 5 s pause (Qt offscreen platform)"
QT_QPA_PLATFORM=offscreen "$root/build/release/tests/bench/bench_pause"
echo
echo "== start-up and memory (Xvfb, PulseAudio null sink)"
/usr/bin/python3 "$root/tests/bench/startup.py"
