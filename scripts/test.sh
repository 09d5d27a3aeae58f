#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest: every test on the optimised
# build (the end-to-end ones start their own X server, sound server and accessibility bus), then the unit and
# GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer; last, the Debian package is built and
# tried on a fresh Debian 12 root (scripts/package-test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh release
ctest --preset release
scripts/setup.sh asan
ctest --preset asan
scripts/package-test.sh
