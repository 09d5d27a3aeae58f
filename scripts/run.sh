#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Pirkolo with its data directory as the working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Pirkolo is built ($root/build/release/bin/pirkolo), but there is no display to show its window on:" >&2
    echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Run this command from a desktop session, or start an" >&2
    echo "X server first (for example: Xvfb :1 & export DISPLAY=:1)." >&2
    exit 2
fi
if [ -n "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
    echo "Pirkolo is built, but the X display '$DISPLAY' does not answer. Start the X server, or set DISPLAY" >&2
    echo "to one that runs, and try again." >&2
    exit 2
fi
cd "$root/data"
exec "$root/build/release/bin/pirkolo"
