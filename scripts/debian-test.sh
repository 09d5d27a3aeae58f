#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the source package the way Debian builds and tests one, each part in a fresh root made by mmdebstrap:
#
#   source OUT            the source package (scripts/orig-tarball.sh, dpkg-buildpackage -S) from a clean clone
#                         of this checkout's last commit, unpacked again and compared with it; put in OUT
#   buildd RELEASE OUT    OUT's source package built in a "buildd" root of RELEASE (bookworm, trixie) as an
#                         unprivileged user with HOME=/sbuild-nonexistent, as the build daemons and sbuild do:
#                         first with DEB_BUILD_OPTIONS=nocheck and only the build-dependencies that needs, then
#                         with every build-dependency and the tests (its unit tests, then its style checks with
#                         the release's own clang-format, and the generators' output compared with the
#                         committed files); source and binary package checked with that release's lintian,
#                         desktop-file-validate and appstreamcli (this machine's own where it runs RELEASE);
#                         the packages put in OUT/RELEASE. PIRKOLO_NOCHECK_BUILD=no leaves out the build
#                         without tests
#   installed RELEASE OUT OUT/RELEASE's package installed by apt into a fresh minimal root (so a missing
#                         dependency fails), played there on this machine's X server, sound server and
#                         accessibility bus (tests/e2e/installed.py), purged, the root checked to be as before;
#                         then, where OUT holds the source package, debian/tests run by the release's
#                         autopkgtest in the same root
#   autopkgtest RELEASE OUT   debian/tests run by that release's autopkgtest against OUT/RELEASE's package
#   suite RELEASE         scripts/setup.sh and the whole test suite (ctest --preset release) in a root of RELEASE
#
# The build-dependencies come from debian/control (apt-get build-dep), so new ones need no change here.
# Needs root (mmdebstrap, chroot, mounts; it runs itself through sudo otherwise) and apt reachable.
# PIRKOLO_ROOT_CACHE=DIR takes the roots from DIR/RELEASE-VARIANT.tar where there is one, instead of making
# them; for trying this script while changing it, never for a proof.
# PIRKOLO_APT_ARCHIVES=DIR keeps the packages that the roots fetch in DIR/RELEASE, and gives the next root of the
# release the ones it has (apt's own cache, /var/cache/apt/archives, bound there), so that the roots of one
# test run download each package once. The roots are still made and set up anew by apt and dpkg.
# PIRKOLO_SKIPS=FILE adds the cases that the tests in a root skipped to FILE (tests/support/Skips.h).
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
    echo "usage: $0 source OUT | buildd RELEASE OUT | installed RELEASE OUT | autopkgtest RELEASE OUT | suite RELEASE" >&2
    exit 2
}
[ $# -ge 1 ] || usage
command=$1
shift

me=debian-test
id=io.github.pirkolo.Pirkolo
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
# server in a root that cannot see the others' lock files would take a display that is in use. The root is a
# mount point of its own, bound on itself, so that a test in it can make a private mount namespace
# (unshare --propagation private fails where / is no mount point).
new_root() {
    local release=$1 variant=$2 cached=${PIRKOLO_ROOT_CACHE:-}/$1-$2.tar archives="" hooks=() had=0
    if [ -n "${PIRKOLO_APT_ARCHIVES:-}" ]; then
        archives=$PIRKOLO_APT_ARCHIVES/$release
        mkdir -p "$archives/partial"
        # mmdebstrap's own apt takes what the archive directory holds and leaves what it fetched there.
        hooks=(--skip=download/empty --skip=essential/unlink
            --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\" && mount --bind '$archives' \"\$1/var/cache/apt/archives\""
            --customize-hook="umount \"\$1/var/cache/apt/archives\"")
    fi
    if [ -n "${PIRKOLO_ROOT_CACHE:-}" ] && [ -f "$cached" ]; then
        step "root of $release ($variant) from $cached"
        mkdir "$chroot_dir"
        tar -C "$chroot_dir" -xf "$cached"
    else
        step "mmdebstrap --variant=$variant $release${archives:+ (packages kept in $archives)}"
        [ -z "$archives" ] || had=$(find "$archives" -maxdepth 1 -name '*.deb' | wc -l)
        # A root that lives for one test needs no fsync after every file dpkg writes (the build daemons'
        # sbuild skips them too); the option stays in the root for what apt installs there later.
        run "$work/mmdebstrap.log" mmdebstrap nice -n 10 mmdebstrap --variant="$variant" --mode=root \
            --dpkgopt=force-unsafe-io --skip=cleanup/apt/lists "${hooks[@]}" "$release" "$chroot_dir" \
            "$(sources_of "$release")"
        if [ -n "$archives" ]; then
            echo "$(($(find "$archives" -maxdepth 1 -name '*.deb' | wc -l) - had)) packages fetched," \
                "$had found in the release's archive directory"
        fi
    fi
    cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
    mount --bind "$chroot_dir" "$chroot_dir"
    mount -t proc proc "$chroot_dir/proc"
    mount --rbind /dev "$chroot_dir/dev" && mount --make-rslave "$chroot_dir/dev"
    mount --rbind /sys "$chroot_dir/sys" && mount --make-rslave "$chroot_dir/sys"
    if [ -n "$archives" ]; then mount --bind "$archives" "$chroot_dir/var/cache/apt/archives"; fi
    if [ "${3:-}" = desktop ]; then mount --bind /tmp "$chroot_dir/tmp"; fi
    echo "$release: $(chroot "$chroot_dir" dpkg-query -W -f '${Version}' base-files) (base-files)," \
        "$(chroot "$chroot_dir" dpkg-query -W | wc -l) packages"
}

# fetched LOG: how many packages an apt command fetched, and how many it found in the archive directory.
fetched() {
    echo "$(grep -c '^Setting up' "$1" || true) packages set up, $(grep -c '^Get:' "$1" || true) fetched"
}

# skips_from FILE: adds the skips that the tests in the root wrote to FILE to PIRKOLO_SKIPS.
skips_from() {
    if [ -n "${PIRKOLO_SKIPS:-}" ] && [ -s "$1" ]; then cat "$1" >>"$PIRKOLO_SKIPS"; fi
}

# in_root COMMAND...: runs the command in the root as root, with apt not asking.
in_root() { chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive "$@"; }
# apt, like the compilers, niced: the tests of the lanes beside this one should not wait on it.
apt_get() { in_root nice -n 10 apt-get "$@"; }
apt_install() { apt_get install -y --no-install-recommends "$@"; }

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
    # lintian checks the source package in the Debian 12 build daemon's stage, with the binary package.
    cp "$dsc" "$work"/src/pirkolo_*.orig.tar.xz "$work"/src/pirkolo_*.debian.tar.xz "$out/"
    ls -l "$out"
}

# as_builder COMMAND: runs the shell command in /build/pirkolo as the unprivileged user of a build daemon,
# with its environment: no home, a plain PATH, the C.UTF-8 locale. Niced: scripts/test.sh runs other lanes
# beside this one, whose tests should not wait on a compiler.
as_builder() {
    nice -n 10 chroot --userspec=2000:2000 "$chroot_dir" env -i HOME=/sbuild-nonexistent USER=builder \
        LOGNAME=builder PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"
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
    # Where both are made, the build with tests takes the objects of the one before from ccache: the same
    # compiler on the same sources with the same flags, so the second build compiles only its tests.
    local nocheck=${PIRKOLO_NOCHECK_BUILD:-yes} t cache=()
    if [ "$nocheck" = yes ]; then
        step "apt-get build-dep (profile nocheck), ccache"
        run "$work/deps-nocheck.log" "build-dep" apt_get build-dep -y --no-install-recommends -P nocheck \
            /build/pirkolo
        run "$work/ccache.log" "apt-get install ccache" apt_install ccache
        echo "$(fetched "$work/deps-nocheck.log"); ccache $(in_root dpkg-query -W -f '${Version}' ccache)"
        cache=(PATH=/usr/lib/ccache:/usr/local/bin:/usr/bin:/bin CCACHE_DIR=/build/ccache)
        step "dpkg-buildpackage -us -uc -b as the build user, DEB_BUILD_OPTIONS=nocheck"
        t=$SECONDS
        run "$work/build-nocheck.log" dpkg-buildpackage as_builder "${cache[@]}" \
            DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck \
            sh -c 'cd /build/pirkolo && dpkg-buildpackage -us -uc -b'
        echo "built in $((SECONDS - t)) s"
        mkdir "$work/nocheck"
        cp "$chroot_dir"/build/pirkolo_*.deb "$work/nocheck/"
    fi

    step "apt-get build-dep (every build-dependency)"
    run "$work/deps.log" "build-dep" apt_get build-dep -y --no-install-recommends /build/pirkolo
    fetched "$work/deps.log"
    step "dpkg-buildpackage -us -uc -b as the build user, with the tests"
    t=$SECONDS
    run "$work/build.log" dpkg-buildpackage as_builder "${cache[@]}" DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        PIRKOLO_SKIPS=/build/skips sh -c 'cd /build/pirkolo && dpkg-buildpackage -us -uc -b'
    echo "built in $((SECONDS - t)) s"
    if [ ${#cache[@]} -gt 0 ]; then
        as_builder "${cache[@]}" ccache --show-stats | grep -E 'Hits|Misses|hit|miss' | head -n 4 || true
    fi
    grep -E '^[0-9]+% tests passed|tests failed out of|^ *[0-9]+/[0-9]+ Test' "$work/build.log" || true
    skips_from "$chroot_dir/build/skips"
    if grep -E 'warning:' "$work/build.log" | grep -v '^dpkg' >"$work/warnings.log"; then
        echo "debian-test: FAILED: the build warns:" >&2
        cat "$work/warnings.log" >&2
        exit 1
    fi
    # The checks that the package build leaves out, in the build it made: the style of the sources with this
    # release's clang-format, and the generators' output (the package builds no generators: they are built
    # here, beside it) against the committed pictures and sounds.
    step "style checks and generated files with $release's tools"
    run "$work/style.log" "style checks" as_builder sh -c \
        'cd /build/pirkolo && ctest --test-dir obj-* --label-regex "^style$" --output-on-failure'
    grep -E '^ *[0-9]+/[0-9]+ Test' "$work/style.log"
    run "$work/generators.log" "generators" as_builder sh -c 'cd /build/pirkolo &&
        cmake -S . -B /build/generators -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
        cmake --build /build/generators --parallel "$(nproc)" --target artgen soundgen &&
        ctest --test-dir /build/generators -R "^generated_files_are_reproducible$" --output-on-failure'
    grep -E '^ *[0-9]+/[0-9]+ Test' "$work/generators.log"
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
    validate "$release" "$deb" "$(basename "$dsc")"
    mkdir -p "$out/$release"
    cp "$chroot_dir"/build/pirkolo_*.deb "$chroot_dir"/build/pirkolo_*.buildinfo "$out/$release/"
    if [ "$nocheck" = yes ]; then mkdir -p "$out/$release/nocheck" && cp "$work/nocheck/$deb" "$out/$release/nocheck/"; fi
    ls -l "$out/$release"
}

# validate RELEASE DEB DSC: the packages in the root's /build checked with RELEASE's lintian,
# desktop-file-validate and appstreamcli: this machine's own where it runs RELEASE (the same versions, and
# no need to install them in the root), otherwise the root's.
validate() {
    local release=$1 deb=$2 dsc=$3 changes prefix=() build=$chroot_dir/build
    changes=$(cd "$chroot_dir/build" && ls pirkolo_*.changes)
    if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$release" ] &&
        command -v lintian desktop-file-validate appstreamcli >/dev/null; then
        step "$release's lintian, desktop-file-validate, appstreamcli validate (this machine's)"
        dpkg-query -W lintian desktop-file-utils appstream
    else
        step "$release's lintian, desktop-file-validate, appstreamcli validate"
        run "$work/validators.log" "validators" apt_install lintian desktop-file-utils appstream
        prefix=(in_root)
        build=/build
        in_root dpkg-query -W lintian desktop-file-utils appstream
    fi
    "${prefix[@]}" lintian --version
    lintian_check "$work/lintian.log" "${prefix[@]}" lintian --info --display-info --show-overrides \
        "$build/$changes" "$build/$dsc"
    mkdir "$chroot_dir/build/unpacked"
    dpkg-deb -x "$chroot_dir/build/$deb" "$chroot_dir/build/unpacked"
    local said
    said=$("${prefix[@]}" desktop-file-validate "$build/unpacked/usr/share/applications/$id.desktop" 2>&1) || true
    if [ -n "$said" ]; then echo "debian-test: FAILED: desktop-file-validate: $said" >&2; exit 1; fi
    echo "desktop-file-validate: nothing to say"
    "${prefix[@]}" appstreamcli validate --no-net --pedantic "$build/unpacked/usr/share/metainfo/$id.metainfo.xml" |
        tee "$work/appstream.log" || true
    if grep -Eq '^[EW]:' "$work/appstream.log" || ! grep -q 'Validation was successful' "$work/appstream.log"; then
        echo "debian-test: FAILED: appstreamcli validate" >&2
        exit 1
    fi
}

# Every path of the root but those that change on their own (logs, caches, the package database).
listing() {
    (cd "$chroot_dir" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
        -o -path ./var/log -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune \
        -o -print | sort)
}

# package_test DEB: DEB installed by apt into the root, played there, purged with what it brought, and the
# root checked to list the same paths as before.
package_test() {
    local deb=$1 name
    name=$(basename "$deb")
    listing >"$work/before.list"
    step "apt-get install ./$name (no recommended packages)"
    cp "$deb" "$chroot_dir/root/"
    run "$work/install.log" "apt-get install" apt_install "/root/$name"
    # grep stops by itself after three lines: a reader that stops early would end a longer grep with SIGPIPE,
    # which pipefail turns into a failed test.
    grep -m 3 -E '^(Setting up|The following NEW)' "$work/install.log"
    fetched "$work/install.log"
    rm "$chroot_dir/root/$name"
    in_root dpkg-query -L pirkolo | sort >"$work/package.list"

    step "play the installed game"
    if ! dbus-run-session -- /usr/bin/python3 "$root/tests/e2e/installed.py" "$chroot_dir" </dev/null; then
        echo "debian-test: FAILED: the installed game did not play as it should (see above)" >&2
        exit 1
    fi

    step "apt-get purge pirkolo, then autoremove its dependencies"
    run "$work/purge.log" "apt-get purge" apt_get purge -y pirkolo
    local left="" path
    while read -r path; do
        case $path in /. | /usr | /usr/share | /usr/share/* | /usr/games | /usr/libexec) [ -d "$chroot_dir$path" ] \
            && [ "$(basename "$path")" != pirkolo ] && continue ;; esac
        if [ -e "$chroot_dir$path" ]; then left+="$path "; fi
    done <"$work/package.list"
    if [ -n "$left" ]; then echo "debian-test: FAILED: purge left files of the package: $left" >&2; exit 1; fi
    run "$work/autoremove.log" "apt-get autoremove" apt_get autoremove --purge -y
    listing >"$work/after.list"
    if ! diff -u "$work/before.list" "$work/after.list" >"$work/left.diff"; then
        echo "debian-test: FAILED: the root differs from before the install:" >&2
        cat "$work/left.diff" >&2
        exit 1
    fi
    echo "nothing left: the root lists the same $(wc -l <"$work/after.list") paths as before the install"
}

# autopkgtest_in_root RELEASE OUT: debian/tests of OUT's source package run by the root's autopkgtest against
# OUT/RELEASE's package.
autopkgtest_in_root() {
    local release=$1 out=$2 dsc
    dsc=$(ls "$out"/pirkolo_*.dsc)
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
    skips_from "$chroot_dir/srv/pirkolo/results/artifacts/skips"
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

installed() {
    local release=$1 out=$2
    new_root "$release" minbase desktop
    package_test "$(ls "$out/$release"/pirkolo_*.deb)"
    if ls "$out"/pirkolo_*.dsc >/dev/null 2>&1; then
        autopkgtest_in_root "$release" "$out"
    else
        echo "no source package in $out: autopkgtest left out"
    fi
}

autopkgtest_run() {
    new_root "$1" minbase desktop
    autopkgtest_in_root "$1" "$2"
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
installed) [ $# -eq 2 ] || usage; installed "$1" "$2" ;;
autopkgtest) [ $# -eq 2 ] || usage; autopkgtest_run "$1" "$2" ;;
suite) [ $# -eq 1 ] || usage; suite "$1" ;;
*) usage ;;
esac
step "passed"
