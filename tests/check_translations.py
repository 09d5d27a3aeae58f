#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations in translations/*.ts against the texts of the sources: lupdate brings a copy of
each file up to date with the sources, and then every text must have a finished, non-empty translation that
keeps the text's placeholders (%1, %n, ...) each as often as the text has it, its Alt letter (one "&" before a
letter) where it has one and no second one, and its leading and trailing blanks; and within one window (a
context) no two captions may share an Alt letter.

Usage: check_translations.py LUPDATE SOURCE_DIR
       check_translations.py --self-test     (shows that each kind of fault is caught)"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
# The sources lupdate reads: as translations/CMakeLists.txt lists them.
SOURCES = ["src/*.cpp", "src/*.h", "src/toolkit/*.cpp", "src/toolkit/*.h", "helpviewer/*.cpp", "helpviewer/*.h",
           "res/*.ui"]


def alt_letters(text):
    """The letters marked with a single "&" ("&&" writes an ampersand)."""
    return [m.group(1) for m in re.finditer(r"(?<!&)&(?!&)(.)", text.replace("&&", ""))]


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    return translation.get("type"), texts


def problems_in(ts_text, name="the file"):
    """Every fault of one .ts file's text, as lines for the reader."""
    problems = []
    root = ET.fromstring(ts_text)
    for context in root.iter("context"):
        where = context.findtext("name")
        letters = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            kind, texts = translations_of(message)
            label = f"{name}: {where}: {source!r}"
            if kind in ("unfinished",) and not any(texts):
                problems.append(f"{label} has no translation")
                continue
            if kind == "unfinished":
                problems.append(f"{label} has a translation marked unfinished")
            if kind in ("vanished", "obsolete"):
                problems.append(f"{label} is no longer in the sources ({kind})")
                continue
            for text in texts:
                if not text:
                    problems.append(f"{label} has an empty translation")
                    continue
                wanted = sorted(PLACEHOLDER.findall(source))
                got = sorted(PLACEHOLDER.findall(text))
                if wanted != got:
                    problems.append(f"{label}: the translation {text!r} has the placeholders {got}, not {wanted}")
                source_alt, alt = alt_letters(source), alt_letters(text)
                if len(alt) != len(source_alt):
                    problems.append(f"{label}: the translation {text!r} has {len(alt)} Alt letters, "
                                    f"the text {len(source_alt)}")
                for letter in alt:
                    other = letters.setdefault(letter.lower(), text)
                    if other != text:
                        problems.append(f"{name}: {where}: {text!r} and {other!r} share the Alt letter {letter!r}")
                lead = lambda s: len(s) - len(s.lstrip())
                trail = lambda s: len(s) - len(s.rstrip())
                if (lead(source), trail(source)) != (lead(text), trail(text)):
                    problems.append(f"{label}: the translation {text!r} does not keep the text's leading and "
                                    f"trailing blanks")
    return problems


def check(lupdate, root):
    ts_files = sorted(glob.glob(os.path.join(root, "translations", "pirkolo_*.ts")))
    if not ts_files:
        return ["no translations/pirkolo_*.ts"]
    sources = sorted(f for pattern in SOURCES for f in glob.glob(os.path.join(root, pattern)))
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            copy = os.path.join(tmp, os.path.basename(ts))
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I",
                                  os.path.join(root, "src"), *sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed on {ts}: {run.stderr}")
                continue
            with open(copy, encoding="utf-8") as f:
                problems += problems_in(f.read(), os.path.basename(ts))
            with open(ts, encoding="utf-8") as f:
                committed = f.read()
            with open(copy, encoding="utf-8") as f:
                if f.read() != committed:
                    problems.append(f"{os.path.basename(ts)} is not up to date with the sources: "
                                    f"build the target update_translations")
    return problems


def ts(*messages, context="Form1"):
    body = "".join(messages)
    return f'<TS version="2.1" language="en" sourcelanguage="de"><context><name>{context}</name>{body}</context></TS>'


def msg(source, translation, kind=None):
    attr = f' type="{kind}"' if kind else ""
    return f"<message><source>{source}</source><translation{attr}>{translation}</translation></message>"


def self_test():
    """Each fault, alone in a small file, is found; a sound file passes."""
    sound = ts(msg("&amp;Neues Spiel", "&amp;New Game"), msg("1&amp;0 Versuche", "1&amp;0 Tries"),
               msg("Feld %1,%2", "Cell %1,%2"), msg("nun ", "now "),
               '<message numerus="yes"><source>nach %n Versuchen</source><translation><numerusform>in %n try'
               '</numerusform><numerusform>in %n tries</numerusform></translation></message>')
    faults = {
        "no translation": ts(msg("Ende", "", "unfinished")),
        "unfinished": ts(msg("Ende", "Quit", "unfinished")),
        "vanished": ts(msg("Ende", "Quit", "vanished")),
        "empty": ts(msg("Ende", "")),
        "placeholder lost": ts(msg("Feld %1,%2", "Cell %1")),
        "placeholder doubled": ts(msg("Feld %1,%2", "Cell %1,%1,%2")),
        "count lost in a plural": ts('<message numerus="yes"><source>nach %n Versuchen</source><translation>'
                                     '<numerusform>in one try</numerusform><numerusform>in %n tries'
                                     '</numerusform></translation></message>'),
        "Alt letter lost": ts(msg("&amp;Neues Spiel", "New Game")),
        "Alt letter doubled": ts(msg("&amp;Neues Spiel", "&amp;New &amp;Game")),
        "Alt letter shared": ts(msg("&amp;Neues Spiel", "&amp;New Game"), msg("&amp;Ende", "&amp;Next")),
        "trailing blank lost": ts(msg("nun ", "now")),
    }
    failed = []
    if problems_in(sound):
        failed.append(f"a sound file was refused: {problems_in(sound)}")
    for name, text in faults.items():
        found = problems_in(text)
        print(f"{name}: {found}")
        if not found:
            failed.append(f"the fault '{name}' was not found")
    return failed


def main():
    if sys.argv[1:] == ["--self-test"]:
        problems = self_test()
    elif len(sys.argv) == 3:
        problems = check(sys.argv[1], sys.argv[2])
    else:
        print(__doc__)
        return 2
    for p in problems:
        print(p)
    if not problems and sys.argv[1:] != ["--self-test"]:
        print("every text has a sound, finished translation")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
