# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in every language it has (German and each translations/pirkolo_<language>.ts), one desktop after
the other in one run: the main window shows the language's captions (as a screen reader reads them), the
information dialog and a help page open, each window is kept as a screenshot (PIRKOLO_SCREENSHOTS), and a
language that Qt's catalogue writes right to left mirrors the buttons' faces, the glyph at the right, while
the board stays where the German one is."""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from pirkolo_e2e import desktop
from pirkolo_e2e.accessible import Accessible
from pirkolo_e2e.board import BUTTONS, INFO
from pirkolo_e2e.outcome import check, fail, run, wait_for

TRANSLATIONS = os.path.join(desktop.SOURCE, "translations")
QT_TRANSLATIONS = "/usr/share/qt6/translations"
# The New Game button's place in the window (Form1.ui) and its glyph: 16 pixels, 5 from the edge, 4 from the
# top; its first row is left out, which the focus frame of the focused button crosses.
NEW_GAME = (16, 240, 105, 25)
GLYPH = (5, 5, 16, 15)
BOARD = (136, 80, 250, 250)  # the board's tiles, which no language moves


def languages():
    found = sorted(os.path.basename(p)[len("pirkolo_"):-len(".ts")]
                   for p in glob.glob(os.path.join(TRANSLATIONS, "pirkolo_*.ts")))
    return ["de"] + found


def captions(language):
    """The main window's captions in the language, without their "&"."""
    if language == "de":
        root = ET.parse(os.path.join(TRANSLATIONS, "pirkolo_en.ts")).getroot()
        texts = [m.findtext("source") for c in root.iter("context") if c.findtext("name") == "Form1"
                 for m in c.iter("message")]
    else:
        root = ET.parse(os.path.join(TRANSLATIONS, f"pirkolo_{language}.ts")).getroot()
        texts = [m.findtext("translation") for c in root.iter("context") if c.findtext("name") == "Form1"
                 for m in c.iter("message")]
    return {re.sub(r"&(.)", r"\1", t) for t in texts if t and "&" in t}


def right_to_left(language):
    """Whether Qt's catalogue of the language turns the windows right to left (its QT_LAYOUT_DIRECTION)."""
    path = os.path.join(QT_TRANSLATIONS, f"qtbase_{language}.qm")
    if not os.path.exists(path):
        return False
    with open(path, "rb") as f:
        data = f.read()
    # The catalogue's translation of QT_LAYOUT_DIRECTION is stored as UTF-16: "RTL" or "LTR".
    return "RTL".encode("utf-16-be") in data and "LTR".encode("utf-16-be") not in data


def region(shot, x, y, w, h):
    return [shot.pixel(x + i, y + j) for j in range(h) for i in range(w)]


def one_language(language, german_shot):
    locale = {"LANG": "de_DE.UTF-8"} if language == "de" else {"LANGUAGE": language, "LANG": "de_DE.UTF-8"}
    with desktop.Desktop(locale=locale) as d:
        d.start_game()
        a = Accessible(d.game.pid, "")
        wanted = captions(language)
        shown = wait_for(lambda: wanted <= {n.name for n in a.descendants(a.app)
                                            if n.getRoleName() in ("push button", "button")}, 10)
        check(shown, f"{language}: the main window's {len(wanted)} captions are the language's")
        d.await_paint(d.window)
        shot = d.screenshot()
        d.keep_screenshot(f"{language}_main.png")
        check(region(shot, *BOARD) == region(german_shot or shot, *BOARD),
              f"{language}: the board is the German one, pixel for pixel")
        x, y, w, _ = NEW_GAME
        gx, gy, gw, gh = GLYPH
        left = region(shot, x + gx, y + gy, gw, gh)
        right = region(shot, x + w - gx - gw, y + gy, gw, gh)
        german_glyph = region(german_shot or shot, x + gx, y + gy, gw, gh)
        if right_to_left(language):
            check(right == german_glyph and left != german_glyph,
                  f"{language} is written right to left: the glyph of the first button at its right")
        else:
            check(left == german_glyph, f"{language}: the glyph of the first button at its left")

        before = set(d.windows_named("."))
        d.click(*BUTTONS["info"])
        dialog = wait_for(lambda: [w for w in d.windows_named(".") if w not in before
                                   and d.window_name(w) != d.window_name(d.window)], 8)
        if not dialog:
            fail(f"{language}: the information dialog did not open; the game printed {d.game_output()!r}")
        d.await_paint(dialog[0])
        d.keep_screenshot(f"{language}_about.png", dialog[0])
        d.click(*INFO["alles klar"], window=dialog[0])
        check(wait_for(lambda: dialog[0] not in d.windows_named("."), 5), f"{language}: its button closes it")

        d.click(*BUTTONS["anleitung"])
        # The viewer's window, found by its process: its title is in the language.
        viewer = wait_for(lambda: [w for pid in d.pids_of("pirkolo-hilfe") for w in d.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False).stdout.decode().split()], 10)
        if not viewer:
            fail(f"{language}: no help viewer opened; the game printed {d.game_output()!r}")
        d.await_paint(viewer[0])
        d.keep_screenshot(f"{language}_help.png", viewer[0])
        check(len(d.window_name(viewer[0])) > len("Pirkolo"), f"{language}: the viewer names its page")
        return shot


def one(language, german_path):
    """One language's desktop, in a process of its own (AT-SPI's client keeps to the first bus it met); the
    German window is kept in german_path for the others to compare with."""
    german = desktop.Image.load(german_path) if language != "de" else None
    shot = one_language(language, german)
    if language == "de":
        with open(german_path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (shot.width, shot.height) + shot.pixels)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        german = os.path.join(tmp, "de.ppm")
        failed = []
        for language in languages():
            child = subprocess.run([sys.executable, __file__, language, german], capture_output=True, text=True,
                                   timeout=120)
            print(child.stdout, end="", flush=True)
            if child.returncode != 0:
                print(child.stderr[-2000:], flush=True)
                failed.append(language)
            if language == "de" and failed:
                break  # the others are compared with the German window
        check(not failed, f"every language's windows as they should be ({len(languages())} languages): "
                          f"failed {failed}")


if __name__ == "__main__":
    if len(sys.argv) == 3:
        run(lambda: one(sys.argv[1], sys.argv[2]))
    else:
        run(main)
