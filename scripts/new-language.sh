#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the files of a new language LL (fr, pt_BR, ...) from the sources and templates, with nothing to
# build first and nothing in CMake to change:
#   translations/pirkolo_LL.ts  every text of the game and the viewer, untranslated (Qt's lupdate)
#   data/game.LL.hlp            a copy of the German help file, to translate in place
#   dist/po/LL.po               the menu entry's and the AppStream texts (gettext's msginit)
#   dist/man/LL.po              the manual page's texts (from the po4a template)
# A file that is already there is kept. Usage: scripts/new-language.sh LL
set -euo pipefail
cd "$(dirname "$0")/.."

language=${1:-}
if ! [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
    echo "usage: $0 LL   (a language as the locales name it: fr, pt_BR, ...)" >&2
    exit 2
fi
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

made() { echo "made $1"; }
kept() { echo "kept $1 (already there)"; }

ts=translations/pirkolo_$language.ts
if [ -e "$ts" ]; then kept "$ts"; else
    # The sources' texts as translations/CMakeLists.txt lists them; -I src lets lupdate see the classes.
    "$lupdate" -silent -locations none -no-obsolete -I src -source-language de -target-language "$language" \
        src/*.cpp src/*.h src/toolkit/*.cpp src/toolkit/*.h helpviewer/*.cpp helpviewer/*.h res/*.ui -ts "$ts"
    made "$ts"
fi

help=data/game.$language.hlp
if [ -e "$help" ]; then kept "$help"; else cp data/game.hlp "$help"; made "$help"; fi

for kind in po man; do
    po=dist/$kind/$language.po
    template=$(ls dist/$kind/*.pot)
    if [ -e "$po" ]; then kept "$po"; continue; fi
    # msginit fills in the header: the language, its plural forms, UTF-8.
    msginit --no-translator --no-wrap -l "$language.UTF-8" -i "$template" -o "$po" >/dev/null 2>&1 ||
        msginit --no-translator --no-wrap -l "$language" -i "$template" -o "$po" >/dev/null
    made "$po"
done
echo "Now translate these files; docs/translating.md tells how, and how to check them."
