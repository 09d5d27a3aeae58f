# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed package as a player meets it, on a desktop of its own (X server, sound server with a null sink,
accessibility bus): the game started as its menu entry starts it, one game played to its end by the distance
reports, the instructions opened in the help viewer, and Ende. Run by debian/tests, under dbus-run-session,
against the package installed on the machine: installed_game.py [PREFIX] (default /usr)."""
import configparser
import os
import sys

from pirkolo_e2e import accessible, desktop
from pirkolo_e2e.board import BUTTONS
from pirkolo_e2e.game import BANNER, await_end_of_win, new_easy_game
from pirkolo_e2e.outcome import check, fail, run, wait_for

PREFIX = sys.argv[1] if len(sys.argv) > 1 else "/usr"
ID = "io.github.pirkolo.Pirkolo"


def menu_entry():
    """The working directory and the command of the installed menu entry."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    path = os.path.join(PREFIX, "share/applications", ID + ".desktop")
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    entry = parser["Desktop Entry"]
    return entry["Path"], entry["Exec"].split()


def test():
    with desktop.Desktop() as d:
        directory, command = menu_entry()
        print(f"-- in {directory}: {' '.join(command)}", flush=True)
        d.launch(command, cwd=directory)
        d.await_window(["--pid", str(d.game.pid)], 20)
        check(True, "the main window appears")
        a = accessible.Accessible(d.game.pid)
        if a.wait_status(lambda s: s == " " + BANNER, 15) is None:
            fail(f"no banner; the game printed: {d.game_output()!r}")
        recording = d.record()
        p = new_easy_game(d, a)
        check(p.probe_until_pinned(), f"the reports pin every hidden mouse to one cell after {p.tries} tries")
        p.press_pinned_mice()
        check(p.won is not None and p.won.startswith("Gratulation"), f"the game is won on try {p.tries}")
        check(recording.stop() > 0.05, "its cues reached the sound server")
        d.keep_screenshot("installed_won.png")
        await_end_of_win(a)

        d.click(*BUTTONS["anleitung"])  # "&Anleitung"
        viewer = d.viewer_titled("Pirkolo-Hilfe - Spielanleitung", 10)
        check(viewer, "the help viewer opens the instructions")
        text = wait_for(d.viewer_text, 10) or ""
        check("vier Mäuse" in text, f"and shows their text ({len(text)} characters: {text[:60]!r} ...)")
        d.keep_screenshot("installed_instructions.png", viewer[0])

        d.click(*BUTTONS["ende"])  # "&Ende"
        if not d.game_ended(8):
            fail(f"Ende did not end the game; it printed: {d.game_output()!r}")
        check(d.game.returncode == 0, f"Ende ends the game with exit status 0 (it printed {d.game_output()!r})")


if __name__ == "__main__":
    run(test)
