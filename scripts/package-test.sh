#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Debian package on a Debian 12 that has never seen the project: builds the package in a clean
# clone of this checkout, checks it with the distribution's validators, installs it into a fresh minimal root
# with apt (so a missing dependency fails), plays the installed game there on this machine's X server, sound
# server and accessibility bus, and purges it again, checking that nothing of it stays behind.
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

# The unit tests have just run in scripts/test.sh; the package build leaves them out (nocheck).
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

sources=/etc/apt/sources.list.d/debian.sources
if [ ! -f "$sources" ]; then
    for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && sources=$f && break; done
fi
[ -n "$sources" ] && [ -f "$sources" ] || sources=/etc/apt/sources.list
step "mmdebstrap --variant=minbase bookworm ($sources)"
run "$work/mmdebstrap.log" mmdebstrap mmdebstrap --variant=minbase --mode=root --skip=cleanup/apt/lists \
    bookworm "$chroot_dir" "$sources"

# Every path of the root but those that change on their own (logs, caches, the package database).
listing() {
    (cd "$chroot_dir" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
        -o -path ./var/log -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune \
        -o -print | sort)
}
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" # for apt inside the root
listing >"$work/before.list"

step "apt-get install ./$deb (no recommended packages)"
cp "$work/src/$deb" "$chroot_dir/root/"
run "$work/install.log" "apt-get install" chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "/root/$deb"
# grep stops by itself after three lines: a reader that stops early would end a longer grep with SIGPIPE,
# which pipefail turns into a failed test.
grep -m 3 -E '^(Setting up|The following NEW)' "$work/install.log"
echo "$(grep -c '^Setting up' "$work/install.log") packages set up"
rm "$chroot_dir/root/$deb"
chroot "$chroot_dir" dpkg-query -L pirkolo | sort >"$work/package.list"

step "play the installed game"
for m in proc dev sys tmp; do mount --bind "/$m" "$chroot_dir/$m"; done
if ! dbus-run-session -- /usr/bin/python3 "$root/tests/e2e/installed.py" "$chroot_dir"; then
    echo "package-test: FAILED: the installed game did not play as it should (see above)" >&2
    exit 1
fi
for m in tmp sys dev proc; do umount -R -l "$chroot_dir/$m"; done

step "apt-get purge pirkolo, then autoremove its dependencies"
run "$work/purge.log" "apt-get purge" chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get purge -y pirkolo
left=""
while read -r path; do
    case $path in /. | /usr | /usr/share | /usr/share/* | /usr/games | /usr/libexec) [ -d "$chroot_dir$path" ] \
        && [ "$(basename "$path")" != pirkolo ] && continue ;; esac
    if [ -e "$chroot_dir$path" ]; then left+="$path "; fi
done <"$work/package.list"
if [ -n "$left" ]; then echo "package-test: FAILED: purge left files of the package: $left" >&2; exit 1; fi
run "$work/autoremove.log" "apt-get autoremove" chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y
listing >"$work/after.list"
if ! diff -u "$work/before.list" "$work/after.list" >"$work/left.diff"; then
    echo "package-test: FAILED: the root differs from before the install:" >&2
    cat "$work/left.diff" >&2
    exit 1
fi
echo "nothing left: the root lists the same $(wc -l <"$work/after.list") paths as before the install"

step "passed"
