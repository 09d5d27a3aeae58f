#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the gettext templates of the desktop files and of the manual page up to date with their sources,
# and merges what changed into every translation of them:
#   dist/po/pirkolo-dist.pot   the menu entry's GenericName, Comment and Keywords and the AppStream texts,
#                              from dist/io.github.pirkolo.Pirkolo.desktop.in and .metainfo.xml.in (xgettext)
#   dist/man/pirkolo-man.pot   the manual page dist/pirkolo.6 (po4a, man format)
#   dist/po/*.po, dist/man/*.po  merged with the new templates (msgmerge, po4a-updatepo): a changed text
#                              becomes fuzzy, a new one untranslated, until a translator sees to it.
# Usage: scripts/update-templates.sh      (the build's target update_dist_templates runs it too)
set -euo pipefail
cd "$(dirname "$0")/../dist"

id=io.github.pirkolo.Pirkolo
version=$(sed -n 's/^project(Pirkolo VERSION \([0-9.]*\).*/\1/p' ../CMakeLists.txt)
common=(--from-code=UTF-8 --package-name=pirkolo --package-version="$version"
        --msgid-bugs-address=https://github.com/pirkolo/pirkolo/issues)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Only the texts a player reads: not Name (the game's name is the same in every language) nor Icon or Exec.
xgettext "${common[@]}" --language=Desktop -k -kGenericName -kComment -kKeywords \
    -o "$tmp/desktop.pot" "$id.desktop.in"
xgettext "${common[@]}" --its=/usr/share/gettext/its/metainfo.its -o "$tmp/metainfo.pot" "$id.metainfo.xml.in"
msgcat --use-first -o po/pirkolo-dist.pot "$tmp/desktop.pot" "$tmp/metainfo.pot"

# (po4a-updatepo says it is deprecated in favour of a po4a.conf; for one page it is the plain way.)
quiet() { "$@" 2>&1 | { grep -v -e 'is deprecated' -e '^\.* done\.$' || true; }; }
quiet po4a-updatepo -f man -m pirkolo.6 -M UTF-8 -p man/pirkolo-man.pot \
    --package-name pirkolo --package-version "$version"

for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/pirkolo-dist.pot
done
for po in man/*.po; do
    [ -e "$po" ] || continue
    quiet po4a-updatepo -f man -m pirkolo.6 -M UTF-8 -p "$po"
done
echo "Templates up to date: dist/po/pirkolo-dist.pot, dist/man/pirkolo-man.pot"
