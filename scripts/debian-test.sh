#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the source package the way Debian builds and tests one, each part in a fresh root made by mmdebstrap:
#
#   source OUT            the source package (scripts/orig-tarball.sh, dpkg-buildpackage -S) from a clean clone
#                         of this checkout's last commit, checked with lintian; put in OUT
#   buildd RELEASE OUT    OUT's source package built in a "buildd" root of RELEASE (bookworm, trixie) as an
#                         unprivileged user with HOME=/sbuild-nonexistent, as the build daemons and sbuild do:
#                         first with DEB_BUILD_OPTIONS=nocheck and only the build-dependencies that needs, then
#                         with every build-dependency and the tests; the package checked with that release's
#                         lintian, desktop-file-validate and appstreamcli; the packages put in OUT/RELEASE.
#                         PIRKOLO_NOCHECK_BUILD=no leaves out the build without tests
#   autopkgtest RELEASE OUT   debian/tests run by that release's autopkgtest against OUT/RELEASE's package
#   suite RELEASE         scripts/setup.sh and the whole test suite (ctest --preset release) in a root of RELEASE
#
# The build-dependencies come from debian/control (apt-get build-dep), so new ones need no change here.
# Needs root (mmdebstrap, chroot, mounts; it runs itself through sudo otherwise) and apt reachable.
# PIRKOLO_ROOT_CACHE=DIR takes the roots from DIR/RELEASE-VARIANT.tar where there is one, instead of making
# them; for trying this script while changing it, never for a proof.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
    echo "usage: $0 source OUT | buildd RELEASE OUT | autopkgtest RELEASE OUT | suite RELEASE" >&2
    exit 2
}
[ $# -ge 1 ] || usage
command=$1
shift

me=debian-test
work=$(mktemp -d /tmp/pirkolo-debian.XXXXXX)
chroot_dir=$work/root
# shellcheck source=scripts/steps.sh
. "$root/scripts/steps.sh"
trap remove_work EXIT

# The machine's apt sources, for another release: the same archive, the suite names changed.
sources_of() {
    local release=$1 sources=/etc/apt/sources.list.d/debian.sources
    if [ ! -f "$sources" ]; then
        for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && sources=$f && break; done
    fi
    [ -f "$sources" ] || sources=/etc/apt/sources.list
    sed "s/\bbookworm\b/$release/g; s/\bbookworm-/$release-/g" "$sources" >"$work/$release.sources"
    echo "$work/$release.sources"
}

# new_root RELEASE VARIANT [desktop]: a fresh root of RELEASE in $chroot_dir, with /proc, /dev and /sys
# mounted; for "desktop", this machine's /tmp too, where X servers and the sound server keep their sockets and
# lock files: the roots share the machine's network, and so the abstract sockets of its X servers, and an X
# server in a root that cannot see the others' lock files would take a display that is in use.
new_root() {
    local release=$1 variant=$2 cached=${PIRKOLO_ROOT_CACHE:-}/$1-$2.tar
    if [ -n "${PIRKOLO_ROOT_CACHE:-}" ] && [ -f "$cached" ]; then
        step "root of $release ($variant) from $cached"
        mkdir "$chroot_dir"
        tar -C "$chroot_dir" -xf "$cached"
    else
        step "mmdebstrap --variant=$variant $release"
        run "$work/mmdebstrap.log" mmdebstrap mmdebstrap --variant="$variant" --mode=root \
            --skip=cleanup/apt/lists "$release" "$chroot_dir" "$(sources_of "$release")"
    fi
    cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
    mount -t proc proc "$chroot_dir/proc"
    mount --rbind /dev "$chroot_dir/dev" && mount --make-rslave "$chroot_dir/dev"
    mount --rbind /sys "$chroot_dir/sys" && mount --make-rslave "$chroot_dir/sys"
    if [ "${3:-}" = desktop ]; then mount --bind /tmp "$chroot_dir/tmp"; fi
    echo "$release: $(chroot "$chroot_dir" dpkg-query -W -f '${Version}' base-files) (base-files)," \
        "$(chroot "$chroot_dir" dpkg-query -W | wc -l) packages"
}

# in_root COMMAND...: runs the command in the root as root, with apt not asking.
in_root() { chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive "$@"; }
apt_install() { in_root apt-get install -y --no-install-recommends "$@"; }

# A clean clone of the checkout's last commit in $work/src/pirkolo.
clone() {
    step "clean clone of $(git -C "$root" rev-parse --short HEAD)"
    git clone --quiet --no-hardlinks "$root" "$work/src/pirkolo"
    git -C "$work/src/pirkolo" checkout --quiet --detach "$(git -C "$root" rev-parse HEAD)"
}

# lintian_check LOG COMMAND...: runs the lintian command, shows every tag it gives (the overridden ones too,
# when asked for) without their explanations, and fails on an error or a warning that is not overridden.
lintian_check() {
    local log=$1; shift
    "$@" >"$log" 2>&1 || true
    grep -v -e '^N:' -e 'root privileges is not recommended' "$log" || true
    if grep -q '^[EW]: ' "$log"; then echo "debian-test: FAILED: lintian" >&2; exit 1; fi
    echo "lintian: no errors, no warnings"
}

source_package() {
    local out=$1
    mkdir -p "$out"
    clone
    step "scripts/orig-tarball.sh; dpkg-buildpackage -S -us -uc"
    run "$work/orig.log" orig-tarball "$work/src/pirkolo/scripts/orig-tarball.sh" "$work/src"
    (cd "$work/src/pirkolo" && run "$work/source.log" dpkg-buildpackage dpkg-buildpackage -S -us -uc)
    cat "$work/orig.log"
    local dsc
    dsc=$(ls "$work"/src/pirkolo_*.dsc)
    grep -A 5 '^Files:' "$dsc"
    step "the source package unpacks to the commit it was made of"
    run "$work/unpack.log" dpkg-source dpkg-source -x "$dsc" "$work/unpacked"
    mkdir "$work/commit"
    git -C "$work/src/pirkolo" archive HEAD | tar -C "$work/commit" -x
    if ! diff -r --exclude=.pc "$work/commit" "$work/unpacked" >"$work/unpacked.diff"; then
        echo "debian-test: FAILED: the unpacked source differs from the commit:" >&2
        head -n 40 "$work/unpacked.diff" >&2
        exit 1
    fi
    echo "same files as the commit: $(find "$work/unpacked" -type f | wc -l)"
    step "lintian (source)"
    lintian --version
    lintian_check "$work/lintian.log" lintian --info --display-info --show-overrides "$dsc"
    cp "$dsc" "$work"/src/pirkolo_*.orig.tar.xz "$work"/src/pirkolo_*.debian.tar.xz "$out/"
    ls -l "$out"
}

# as_builder COMMAND: runs the shell command in /build/pirkolo as the unprivileged user of a build daemon,
# with its environment: no home, a plain PATH, the C.UTF-8 locale.
as_builder() {
    chroot --userspec=2000:2000 "$chroot_dir" env -i HOME=/sbuild-nonexistent USER=builder LOGNAME=builder \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
}

buildd() {
    local release=$1 out=$2 dsc
    dsc=$(ls "$out"/pirkolo_*.dsc)
    new_root "$release" buildd
    echo "builder:x:2000:2000:build daemon:/sbuild-nonexistent:/bin/sh" >>"$chroot_dir/etc/passwd"
    echo "builder:x:2000:" >>"$chroot_dir/etc/group"
    mkdir "$chroot_dir/build"
    cp "$out"/pirkolo_* "$chroot_dir/build/"
    chown -R 2000:2000 "$chroot_dir/build"
    as_builder sh -c "cd /build && dpkg-source -x $(basename "$dsc") pirkolo" >/dev/null

    # PIRKOLO_NOCHECK_BUILD=no leaves out the build without tests, where a test run has no time for both.
    local nocheck=${PIRKOLO_NOCHECK_BUILD:-yes} t
    if [ "$nocheck" = yes ]; then
        step "apt-get build-dep (profile nocheck)"
        run "$work/deps-nocheck.log" "build-dep" in_root apt-get build-dep -y --no-install-recommends -P nocheck \
            /build/pirkolo
        echo "$(grep -c '^Setting up' "$work/deps-nocheck.log") packages set up"
        step "dpkg-buildpackage -us -uc -b as the build user, DEB_BUILD_OPTIONS=nocheck"
        t=$SECONDS
        run "$work/build-nocheck.log" dpkg-buildpackage as_builder DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
            DEB_BUILD_PROFILES=nocheck sh -c 'cd /build/pirkolo && dpkg-buildpackage -us -uc -b'
        echo "built in $((SECONDS - t)) s"
        mkdir "$work/nocheck"
        cp "$chroot_dir"/build/pirkolo_*.deb "$work/nocheck/"
    fi

    step "apt-get build-dep (every build-dependency)"
    run "$work/deps.log" "build-dep" in_root apt-get build-dep -y --no-install-recommends /build/pirkolo
    echo "$(grep -c '^Setting up' "$work/deps.log") more packages set up"
    step "dpkg-buildpackage -us -uc -b as the build user, with the tests"
    t=$SECONDS
    run "$work/build.log" dpkg-buildpackage as_builder DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        sh -c 'cd /build/pirkolo && dpkg-buildpackage -us -uc -b'
    echo "built in $((SECONDS - t)) s"
    grep -E '^[0-9]+% tests passed|tests failed out of|^ *[0-9]+/[0-9]+ Test' "$work/build.log" || true
    if grep -E 'warning:' "$work/build.log" | grep -v '^dpkg' >"$work/warnings.log"; then
        echo "debian-test: FAILED: the build warns:" >&2
        cat "$work/warnings.log" >&2
        exit 1
    fi
    local deb
    deb=$(cd "$chroot_dir/build" && ls pirkolo_*.deb)
    if [ "$nocheck" != yes ]; then
        echo "the build without tests is left out (PIRKOLO_NOCHECK_BUILD=$nocheck)"
    elif ! diff <(dpkg-deb -c "$work/nocheck/$deb" | awk '{print $1, $6}') \
        <(dpkg-deb -c "$chroot_dir/build/$deb" | awk '{print $1, $6}') >"$work/nocheck.diff"; then
        echo "debian-test: FAILED: the nocheck build installs other files:" >&2
        cat "$work/nocheck.diff" >&2
        exit 1
    else
        echo "the nocheck build holds the same $(dpkg-deb -c "$work/nocheck/$deb" | wc -l) paths"
    fi

    step "$release's lintian, desktop-file-validate, appstreamcli validate"
    run "$work/validators.log" "validators" apt_install lintian desktop-file-utils appstream
    in_root dpkg-query -W lintian desktop-file-utils appstream
    in_root lintian --version
    lintian_check "$work/lintian.log" in_root lintian --info --display-info --show-overrides \
        "/build/$(cd "$chroot_dir/build" && ls pirkolo_*.changes)" "/build/$(basename "$dsc")"
    mkdir "$chroot_dir/build/unpacked"
    in_root dpkg-deb -x "/build/$deb" /build/unpacked
    local said
    said=$(in_root desktop-file-validate /build/unpacked/usr/share/applications/io.github.pirkolo.Pirkolo.desktop 2>&1) \
        || true
    if [ -n "$said" ]; then echo "debian-test: FAILED: desktop-file-validate: $said" >&2; exit 1; fi
    echo "desktop-file-validate: nothing to say"
    in_root appstreamcli validate --no-net --pedantic \
        /build/unpacked/usr/share/metainfo/io.github.pirkolo.Pirkolo.metainfo.xml | tee "$work/appstream.log" || true
    if grep -Eq '^[EW]:' "$work/appstream.log" || ! grep -q 'Validation was successful' "$work/appstream.log"; then
        echo "debian-test: FAILED: appstreamcli validate" >&2
        exit 1
    fi
    mkdir -p "$out/$release"
    cp "$chroot_dir"/build/pirkolo_*.deb "$chroot_dir"/build/pirkolo_*.buildinfo "$out/$release/"
    ls -l "$out/$release"
}

autopkgtest_run() {
    local release=$1 out=$2 dsc
    dsc=$(ls "$out"/pirkolo_*.dsc)
    new_root "$release" minbase desktop
    step "apt-get install autopkgtest"
    run "$work/autopkgtest-install.log" "apt-get install" apt_install autopkgtest
    in_root dpkg-query -W autopkgtest
    mkdir "$chroot_dir/srv/pirkolo"
    cp "$out/$release"/pirkolo_*.deb "$chroot_dir/srv/pirkolo/"
    dpkg-source -x "$dsc" "$chroot_dir/srv/pirkolo/source" >/dev/null
    step "autopkgtest (null runner, in the fresh root)"
    local status=0
    in_root autopkgtest --output-dir /srv/pirkolo/results --no-built-binaries /srv/pirkolo/source/ \
        "/srv/pirkolo/$(cd "$chroot_dir/srv/pirkolo" && ls pirkolo_*.deb)" -- null >"$work/autopkgtest.log" 2>&1 ||
        status=$?
    grep -E '^(=== e2e_|ok:|FAIL|e2e:|[a-z-]+ +(PASS|FAIL|SKIP))|passed, [0-9]+ failed' "$work/autopkgtest.log" || true
    echo "summary:"
    cat "$chroot_dir/srv/pirkolo/results/summary" || true
    if [ "$status" -ne 0 ]; then
        echo "debian-test: FAILED: autopkgtest exit status $status" >&2
        tail -n 80 "$work/autopkgtest.log" >&2
        exit 1
    fi
    if [ -n "${PIRKOLO_SCREENSHOTS:-}" ]; then
        mkdir -p "$PIRKOLO_SCREENSHOTS"
        find "$chroot_dir/srv/pirkolo/results/artifacts" -name '*.png' -exec cp {} "$PIRKOLO_SCREENSHOTS/" \; || true
    fi
}

suite() {
    local release=$1
    new_root "$release" minbase desktop
    clone
    cp -a "$work/src/pirkolo" "$chroot_dir/srv/pirkolo"
    step "scripts/setup.sh release (installs what it needs, builds) in $release"
    run "$work/setup.log" "scripts/setup.sh" in_root sh -c 'cd /srv/pirkolo && scripts/setup.sh release'
    in_root dpkg-query -W g++ cmake qt6-base-dev clang-format | tr '\n' ' '
    echo
    step "ctest --preset release in $release"
    local status=0
    in_root sh -c 'cd /srv/pirkolo && PYTHONUNBUFFERED=1 ctest --preset release --output-on-failure' \
        >"$work/ctest.log" 2>&1 || status=$?
    grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|tests failed' "$work/ctest.log" || true
    if [ "$status" -ne 0 ]; then
        echo "debian-test: FAILED: ctest in $release" >&2
        grep -B 2 -A 40 -E '\*\*\*Failed|Failed  ' "$work/ctest.log" | tail -n 120 >&2
        exit 1
    fi
}

case $command in
source) [ $# -eq 1 ] || usage; source_package "$1" ;;
buildd) [ $# -eq 2 ] || usage; buildd "$1" "$2" ;;
autopkgtest) [ $# -eq 2 ] || usage; autopkgtest_run "$1" "$2" ;;
suite) [ $# -eq 1 ] || usage; suite "$1" ;;
*) usage ;;
esac
step "passed"
