#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package on a Debian 12 that has never seen the project, the quick way for a developer:
# builds the package (without its tests) in a clean clone of this checkout, checks it with the distribution's
# validators, then installs it into a fresh minimal root with apt (so a missing dependency fails), plays the
# installed game there on this machine's X server, sound server and accessibility bus, and purges it again,
# checking that nothing of it stays behind (scripts/debian-test.sh installed). scripts/test.sh does the same
# with the package of its Debian 12 build daemon's stage, and runs autopkgtest in that root as well.
# Needs root (chroot, mounts). Set PIRKOLO_SCREENSHOTS=DIR to keep the screenshots.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
deb=pirkolo_1.0.0-1_amd64.deb
id=io.github.pirkolo.Pirkolo

me=package-test
work=$(mktemp -d /tmp/pirkolo-package.XXXXXX)
chroot_dir=$work/root
# shellcheck source=scripts/steps.sh
. "$root/scripts/steps.sh"
trap remove_work EXIT

step "clean clone of $(git -C "$root" rev-parse --short HEAD)"
run "$work/clone.log" "git clone" git clone --quiet --no-hardlinks "$root" "$work/src/pirkolo"
run "$work/clone.log" "git checkout" git -C "$work/src/pirkolo" checkout --quiet --detach "$(git -C "$root" rev-parse HEAD)"

step "dpkg-buildpackage -us -uc -b (nocheck)"
(cd "$work/src/pirkolo" && run "$work/build.log" dpkg-buildpackage env DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    dpkg-buildpackage -us -uc -b)
[ -f "$work/src/$deb" ] || { echo "package-test: FAILED: no $deb was built" >&2; ls "$work/src" >&2; exit 1; }

step "lintian, desktop-file-validate, appstreamcli validate"
lintian --fail-on error,warning --info "$work/src/$deb" | tee "$work/lintian.log"
mkdir "$work/unpacked" && dpkg-deb -x "$work/src/$deb" "$work/unpacked"
out=$(desktop-file-validate "$work/unpacked/usr/share/applications/$id.desktop" 2>&1) || true
if [ -n "$out" ]; then echo "package-test: FAILED: desktop-file-validate: $out" >&2; exit 1; fi
run "$work/appstream.log" appstreamcli appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/$id.metainfo.xml"
if grep -Eq '^[EW]:' "$work/appstream.log"; then
    echo "package-test: FAILED: appstreamcli validate:" >&2; cat "$work/appstream.log" >&2; exit 1
fi
dpkg -c "$work/src/$deb"

mkdir -p "$work/out/bookworm"
cp "$work/src/$deb" "$work/out/bookworm/"
"$root/scripts/debian-test.sh" installed bookworm "$work/out"
step "passed"
