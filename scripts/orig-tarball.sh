#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream tarball that the source package is built on: pirkolo_VERSION.orig.tar.xz, by git archive
# of the checkout's last commit without its debian/ (the packaging is the source package's own part).
# Usage: scripts/orig-tarball.sh [DIR]    (default: the checkout's parent, where dpkg-buildpackage looks)
# VERSION is the upstream part of debian/changelog's version and must be the one CMakeLists.txt gives.
# The tarball is the same for the same commit: git archive takes every date from the commit, and xz runs
# single-threaded. Changes not yet committed are not in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(cd "${1:-$root/..}" && pwd)"
cd "$root"

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
upstream=${upstream#*:}
project=$(sed -n 's/^project(Pirkolo VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
if [ "$upstream" != "$project" ]; then
    echo "orig-tarball: debian/changelog says $upstream, CMakeLists.txt says $project" >&2
    exit 1
fi
if [ -n "$(git status --porcelain -- . ':(exclude)debian')" ]; then
    echo "orig-tarball: warning: changes not committed are left out of the tarball" >&2
fi
tarball="$out/pirkolo_$upstream.orig.tar.xz"
git archive --format=tar --prefix="pirkolo-$upstream/" HEAD -- . ':(exclude)debian' | xz -6 -T1 -c >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
