#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations of every language by their content, not their bytes, so that a file written by Qt
Linguist, a translation platform or a script passes when it is complete, in any message order:

- translations/*.ts: lupdate brings a copy of each file up to date with the texts of the sources; the copy
  must hold the same messages with the same translations as the file (none new, none gone), and every text a
  finished, non-empty translation that keeps the text's placeholders (%1, %n, ...) each as often as the text
  has it, its Alt letter (one "&" before a letter) where it has one and no second one, and its leading and
  trailing blanks; within one window (a context) no two captions share an Alt letter; a counted text
  (numerus) has as many forms as Qt counts for the language (asked of lupdate).
- every language with a .ts has its help file data/game.<language>.hlp and the reverse; a help file has the
  German one's pages (numbers, in order), and on each page the same links and pictures.
- no distinctive German word (one of the German texts and help file that the English ones lack) is left in a
  translation or its help file.
- every "Alt+X" that a text or the help file of a language names is the Alt letter of one of its captions.
- dist/po/<language>.po (desktop entry and AppStream texts) for every translated language, and
  dist/man/<language>.po (the manual page, written in English) for every one but English: each complete
  (msgcmp against its template: every text translated, none fuzzy) and sound (msgfmt -c).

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

ALT_KEY = re.compile(r"\bAlt\+([A-Za-z0-9])(?![A-Za-z0-9])")
WORD = re.compile(r"[A-Za-zÄÖÜäöüß]{5,}")
PAGE = re.compile(r"^@page\s+(\d+)", re.M)
LINK = re.compile(r"\]\((help:\d+)\)")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)]+)\)")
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


def messages_of(ts_text):
    """Each message by its context, text and comment, with its translation's forms: what a .ts says,
    whatever the order of its messages and the shape of its XML."""
    found = {}
    for context in ET.fromstring(ts_text).iter("context"):
        for message in context.iter("message"):
            key = (context.findtext("name"), message.findtext("source") or "", message.findtext("comment") or "")
            kind, texts = translations_of(message)
            found[key] = (kind, texts)
    return found


def differences(committed, updated, name):
    """What lupdate would change in a .ts: messages the sources have and the file lacks, messages the sources
    no longer have, and translations it would change."""
    have, want = messages_of(committed), messages_of(updated)
    problems = [f"{name}: {k[0]}: {k[1]!r} is new in the sources; build the target update_translations"
                for k in want.keys() - have.keys()]
    problems += [f"{name}: {k[0]}: {k[1]!r} is no longer in the sources" for k in have.keys() - want.keys()]
    problems += [f"{name}: {k[0]}: {k[1]!r} would change as lupdate brings it up to date"
                 for k in have.keys() & want.keys() if have[k] != want[k]]
    return problems


def numerus_forms(lupdate, language, cache={}):
    """How many forms Qt gives a counted text in the language: lupdate writes that many for a new one."""
    if language not in cache:
        with tempfile.TemporaryDirectory() as tmp:
            source = os.path.join(tmp, "count.cpp")
            with open(source, "w", encoding="utf-8") as f:
                f.write('void f(int n) { QCoreApplication::translate("C", "%n", nullptr, n); }\n')
            made = os.path.join(tmp, "count.ts")
            subprocess.run([lupdate, "-silent", "-target-language", language, source, "-ts", made],
                           capture_output=True, check=True)
            with open(made, encoding="utf-8") as f:
                cache[language] = len(ET.fromstring(f.read()).findall(".//numerusform"))
    return cache[language]


def numerus_problems(ts_text, forms, name):
    problems = []
    for (where, source, _), (kind, texts) in messages_of(ts_text).items():
        if "%n" in source and len(texts) != forms:
            problems.append(f"{name}: {where}: {source!r} has {len(texts)} forms, the language counts {forms}")
    return problems


def page_structure(hlp_text):
    """The pages of a help file in their order, each with its links and pictures."""
    pages = []
    for match in PAGE.finditer(hlp_text):
        start = match.end()
        following = PAGE.search(hlp_text, start)
        body = hlp_text[start:following.start() if following else len(hlp_text)]
        pages.append((match.group(1), LINK.findall(body), PICTURE.findall(body)))
    return pages


def help_problems(german, translated, name):
    ours, theirs = page_structure(german), page_structure(translated)
    if [p[0] for p in ours] != [p[0] for p in theirs]:
        return [f"{name} has the pages {[p[0] for p in theirs]}, the German help {[p[0] for p in ours]}"]
    problems = []
    for (page, links, pictures), (_, their_links, their_pictures) in zip(ours, theirs):
        if sorted(links) != sorted(their_links):
            problems.append(f"{name}: page {page} links to {their_links}, the German page to {links}")
        if sorted(pictures) != sorted(their_pictures):
            problems.append(f"{name}: page {page} shows {their_pictures}, the German page {pictures}")
    return problems


def words(texts):
    return {w for t in texts for w in WORD.findall(t)}


def german_left(german_texts, english_texts, translated_texts, name):
    """German words of the sources that the English translation does without (names, code and words both
    languages share stay out) and that a translation still has."""
    distinctive = words(german_texts) - words(english_texts)
    left = sorted(words(translated_texts) & distinctive)
    return [f"{name} still has the German words {left[:12]}"] if left else []


def alt_key_problems(captions, texts, name):
    """Every Alt key the texts name must be the Alt letter of a caption."""
    letters = {c.upper() for caption in captions for c in alt_letters(caption)}
    named = {k.upper() for t in texts for k in ALT_KEY.findall(t)}
    return [f"{name} names Alt+{k}, but no caption has the Alt letter {k} (it has {''.join(sorted(letters))})"
            for k in sorted(named - letters)]


def po_problems(po, template):
    """A gettext translation must have every text of its template translated, none fuzzy, and be sound."""
    name = os.path.relpath(po, os.path.dirname(os.path.dirname(os.path.dirname(po))))
    problems = []
    cmp = subprocess.run(["msgcmp", po, template], capture_output=True, text=True)
    if cmp.returncode != 0:
        untranslated = cmp.stderr.count("this message is untranslated") + cmp.stderr.count("is used but not defined")
        fuzzy = cmp.stderr.count("needs to be reviewed")
        problems.append(f"{name} is incomplete against {os.path.basename(template)} ({untranslated} missing or "
                        f"untranslated, {fuzzy} fuzzy): {cmp.stderr.strip()[:300]}")
    fmt = subprocess.run(["msgfmt", "-c", "-o", os.devnull, po], capture_output=True, text=True)
    if fmt.returncode != 0:
        problems.append(f"{name} is not sound: {fmt.stderr.strip()[:300]}")
    return problems


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def language_files(root):
    """Every language's files: its .ts, help file and gettext translations, by language."""
    def by_language(pattern, prefix, suffix):
        found = {}
        for path in glob.glob(os.path.join(root, pattern)):
            base = os.path.basename(path)
            found[base[len(prefix):len(base) - len(suffix)]] = path
        return found
    return (by_language("translations/pirkolo_*.ts", "pirkolo_", ".ts"),
            by_language("data/game.*.hlp", "game.", ".hlp"),
            by_language("dist/po/*.po", "", ".po"),
            by_language("dist/man/*.po", "", ".po"))


def file_problems(root):
    """The files of each language: present together, help files shaped as the German one, gettext files
    complete."""
    ts_files, help_files, dist_po, man_po = language_files(root)
    problems = []
    for language in sorted(ts_files.keys() - help_files.keys()):
        problems.append(f"{language} has a translation but no help file data/game.{language}.hlp")
    for language in sorted(help_files.keys() - ts_files.keys()):
        problems.append(f"data/game.{language}.hlp has no translation translations/pirkolo_{language}.ts")
    for language in sorted(ts_files.keys() - dist_po.keys()):
        problems.append(f"{language} has no dist/po/{language}.po (desktop entry and AppStream texts)")
    for language in sorted(ts_files.keys() - man_po.keys() - {"en"}):
        problems.append(f"{language} has no dist/man/{language}.po (the manual page)")
    german_help = read(os.path.join(root, "data", "game.hlp"))
    for language, path in sorted(help_files.items()):
        problems += help_problems(german_help, read(path), os.path.basename(path))
    for po in sorted(dist_po.values()):
        problems += po_problems(po, os.path.join(root, "dist", "po", "pirkolo-dist.pot"))
    for po in sorted(man_po.values()):
        problems += po_problems(po, os.path.join(root, "dist", "man", "pirkolo-man.pot"))
    return problems


def content_problems(root, updated):
    """German left in a translation and Alt keys named that no caption has, in every language; updated: each
    .ts file's text as lupdate brought it up to date."""
    ts_files, help_files, _, _ = language_files(root)
    problems = []
    german_help = read(os.path.join(root, "data", "game.hlp"))
    some = next(iter(updated.values()))
    sources = [source for (_, source, _) in messages_of(some)]
    problems += alt_key_problems(sources, sources + [german_help], "the German game")
    english = updated.get("en")
    english_texts = [t for _, texts in messages_of(english).values() for t in texts] if english else []
    if "en" in help_files:
        english_texts.append(read(help_files["en"]))
    for language, text in sorted(updated.items()):
        translated = [t for _, texts in messages_of(text).values() for t in texts]
        help_text = [read(help_files[language])] if language in help_files else []
        name = f"pirkolo_{language}.ts and its help file"
        problems += alt_key_problems(translated, translated + help_text, name)
        if language != "en":
            problems += german_left(sources + [german_help], english_texts, translated + help_text, name)
    return problems


def check(lupdate, root):
    ts_files = sorted(glob.glob(os.path.join(root, "translations", "pirkolo_*.ts")))
    if not ts_files:
        return ["no translations/pirkolo_*.ts"]
    sources = sorted(f for pattern in SOURCES for f in glob.glob(os.path.join(root, pattern)))
    problems = []
    updated = {}
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            name = os.path.basename(ts)
            copy = os.path.join(tmp, name)
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I",
                                  os.path.join(root, "src"), *sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed on {ts}: {run.stderr}")
                continue
            text = read(copy)
            language = ET.fromstring(text).get("language") or name[len("pirkolo_"):-len(".ts")]
            problems += problems_in(text, name)
            problems += differences(read(ts), text, name)
            problems += numerus_problems(text, numerus_forms(lupdate, language), name)
            updated[name[len("pirkolo_"):-len(".ts")]] = text
    problems += file_problems(root)
    if updated:
        problems += content_problems(root, updated)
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

    def expect(name, found, fault=True):
        print(f"{name}: {found}")
        if bool(found) != fault:
            failed.append(f"'{name}' was {'not found' if fault else 'refused'}: {found}")

    # What lupdate would change, judged by the messages, not by bytes or their order.
    a, b = msg("Ende", "Quit"), msg("&amp;Neues Spiel", "&amp;New Game")
    expect("messages in another order", differences(ts(a, b), ts(b, a), "x.ts"), fault=False)
    expect("the same file written in another shape",
           differences(ts(a).replace("><", ">\n  <"), ts(a), "x.ts"), fault=False)
    expect("a message the sources gained", differences(ts(a), ts(a, b), "x.ts"))
    expect("a message the sources lost", differences(ts(a, b), ts(a), "x.ts"))
    plural = ('<message numerus="yes"><source>nach %n Versuchen</source><translation><numerusform>in %n try'
              '</numerusform><numerusform>in %n tries</numerusform></translation></message>')
    expect("plural forms as the language counts", numerus_problems(ts(plural), 2, "x.ts"), fault=False)
    expect("a plural form lost", numerus_problems(ts(plural), 3, "x.ts"))

    german = "intro\n@page 1 Anleitung\n![Maus](maus.png) [Code](help:100)\n@page 100 Code\n[zurück](help:1)\n"
    good = "intro\n@page 1 Rules\n![Mouse](maus.png) [Code](help:100)\n@page 100 Code\n[back](help:1)\n"
    expect("a help file shaped as the German one", help_problems(german, good, "h"), fault=False)
    expect("a help page lost", help_problems(german, good.split("@page 100")[0], "h"))
    expect("help pages in another order",
           help_problems(german, "@page 100 Code\n[back](help:1)\n@page 1 Rules\n[Code](help:100)\n", "h"))
    expect("a help link changed", help_problems(german, good.replace("help:100", "help:2"), "h"))
    expect("a help picture lost", help_problems(german, good.replace("![Mouse](maus.png)", ""), "h"))

    sources = ["Spielfeld und Mäuse", "Pirkolo Basic Code"]
    expect("a translation with no German", german_left(sources, ["Pirkolo Basic Code board"], ["Plateau Pirkolo"],
                                                       "fr"), fault=False)
    expect("German left in a translation",
           german_left(sources, ["Pirkolo Basic Code board"], ["Le Spielfeld de Pirkolo"], "fr"))

    expect("Alt keys the captions have", alt_key_problems(["&Jouer", "&Quitter"], ["Alt+J joue, Alt+Q"], "fr"),
           fault=False)
    expect("an Alt key no caption has", alt_key_problems(["&Jouer", "&Quitter"], ["Alt+N commence"], "fr"))

    with tempfile.TemporaryDirectory() as root:
        for folder in ("translations", "data", "dist/po", "dist/man"):
            os.makedirs(os.path.join(root, folder))
        pot = ('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
               'msgid "Maus"\nmsgstr ""\n\nmsgid "Abstand"\nmsgstr ""\n')
        files = {"data/game.hlp": german, "dist/po/pirkolo-dist.pot": pot, "dist/man/pirkolo-man.pot": pot,
                 "translations/pirkolo_qaa.ts": ts(a), "data/game.qaa.hlp": good,
                 "dist/po/qaa.po": pot.replace('"Maus"\nmsgstr ""', '"Maus"\nmsgstr "Souris"').replace(
                     '"Abstand"\nmsgstr ""', '"Abstand"\nmsgstr "Distance"')}
        files["dist/man/qaa.po"] = files["dist/po/qaa.po"]

        def tree(**changes):
            for path in glob.glob(os.path.join(root, "*", "*")) + glob.glob(os.path.join(root, "dist", "*", "*")):
                if os.path.isfile(path):
                    os.remove(path)
            for path, text in {**files, **changes}.items():
                if text is not None:
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
            return file_problems(root)

        expect("a language with all its files", tree(), fault=False)
        expect("a translation without its help file", tree(**{"data/game.qaa.hlp": None}))
        expect("a help file without its translation", tree(**{"data/game.qbb.hlp": good}))
        expect("a translation without its desktop texts", tree(**{"dist/po/qaa.po": None}))
        expect("a translation without its manual page", tree(**{"dist/man/qaa.po": None}))
        expect("desktop texts incomplete", tree(**{"dist/po/qaa.po": pot.replace('"Maus"\nmsgstr ""',
                                                                                  '"Maus"\nmsgstr "Souris"')}))
        expect("a manual page text fuzzy",
               tree(**{"dist/man/qaa.po": files["dist/po/qaa.po"].replace('msgid "Maus"', '#, fuzzy\nmsgid "Maus"')}))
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
