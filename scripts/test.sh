#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest: every test on the optimised
# build (the end-to-end ones start their own X server, sound server and accessibility bus), then the unit and
# GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer for half a minute.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh release
ctest --preset release
scripts/setup.sh asan
ctest --preset asan
tests/fuzz/run.sh 30
