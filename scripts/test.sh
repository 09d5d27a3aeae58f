#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite through CTest: every test on the optimised
# build (the end-to-end ones start their own X server, sound server and accessibility bus), then the unit and
# GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer, a short input storm on that build, the
# tests that run threads under ThreadSanitizer, then each fuzzer for half a minute; last, the Debian package is
# built and tried on a fresh Debian 12 root (scripts/package-test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh release
ctest --preset release
scripts/setup.sh asan
ctest --preset asan
# A short input storm on the AddressSanitizer build (tests/storm/storm.py EVENTS SEED for long ones).
dbus-run-session -- /usr/bin/python3 tests/storm/storm.py 1000
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan
tests/fuzz/run.sh 30
scripts/package-test.sh
