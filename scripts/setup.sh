#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Pirkolo needs on Debian 12, then configures and builds.
# Usage: scripts/setup.sh [preset]    (default preset: release)
#        scripts/setup.sh --packages-only   (installs, and builds nothing)
# apt's own output goes to build/apt.log; what it did is told in one line.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build; the translations are made with Qt's lupdate and lrelease (qt6-l10n-tools) through the CMake
  # functions of qt6-tools-dev
  cmake g++ ninja-build pkgconf clang-format qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins libgl-dev libpulse-dev libsndfile1-dev libpng-dev
  # the translations of the desktop entry, the AppStream description (gettext's msgfmt) and the manual page
  # (po4a); Qt's own texts in the player's language, and the layout direction of a language written right
  # to left (qt6-translations-l10n)
  gettext po4a qt6-translations-l10n
  # fonts nearest to the ones the window was laid out with, and fonts that hold Arabic (regular and italic)
  # and Japanese, for the tests of every language
  fontconfig fonts-liberation fonts-noto-core fonts-noto-cjk
  # a real desktop for the end-to-end tests
  xvfb xdotool libxdamage1 x11-utils imagemagick pulseaudio pulseaudio-utils dbus at-spi2-core python3 python3-pyatspi procps
  # the Debian package, its validators and the fresh Debian root it is tried in
  build-essential debhelper dpkg-dev lintian desktop-file-utils appstream mmdebstrap git
  # the reliability tools: fuzzers (clang's libFuzzer), the system-call trace of the nothing-written test
  clang libclang-rt-dev strace
  # a file system that stops answering, for the faults test (Debian's FUSE tools and their Python binding)
  fuse3 python3-fusepy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  mkdir -p build
  log=build/apt.log
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  echo "Installing ${#missing[@]} packages and what they need (apt's output: $log): ${missing[*]}"
  if ! { $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q \
      --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 </dev/null; then
    echo "setup: FAILED: apt-get; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "Installed: $(grep -c '^Setting up' "$log") packages set up, $(grep -m 1 -o 'Need to get [^ ]* [^ ]*' "$log" || echo 'nothing') downloaded"
fi

[ "${1:-}" = --packages-only ] && exit 0
preset=${1:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
