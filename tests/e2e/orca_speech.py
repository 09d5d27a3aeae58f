# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader Orca says while the game is played by keys: a one-time check, not part of the suite.
Starts Orca (Debian's orca with espeak-ng) on the test desktop with its own settings and a debug log, plays a
game by keys (New Game, moves until every mouse is found), presses once more after the end (the message
dialog), opens the information dialog; asks Orca for the title and the status bar (Insert+KP_Enter, once and
twice) and hears F5 repeat the last text; plays a second game that is lost, with the keys that change nothing
on the way (a disabled limit's Alt key, the board's edge, Space on the target marker), hears the hiding cells
named and visits one (flat review of the marker's line); opens the instructions and walks a link and back; and prints every line Orca spoke. Run it under dbus-run-session with
Debian's /usr/bin/python3; ORCA_LOG names a file to keep the whole debug log in."""
import os
import re
import shutil
import subprocess
import sys
import time

from pirkolo_e2e import desktop, keys, outcome
from pirkolo_e2e.accessible import Events
from pirkolo_e2e.board import cell_point
from pirkolo_e2e.game import AFTER_LOSS, BANNER, SHOWN, Player, start
from pirkolo_e2e.keys import Keys, press
from pirkolo_e2e.outcome import check, wait_for

# Orca writes its debug log through a buffer; opened line buffered, it can be read while Orca runs.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--user-prefs", sys.argv[2], "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Orca:
    def __init__(self, d):
        self.d = d
        self.log = os.path.join(d.tmp, "orca.log")
        prefs = os.path.join(d.tmp, "orca-prefs")
        home = os.path.join(d.tmp, "home")
        os.makedirs(prefs)
        os.makedirs(home)
        env = dict(d.env, HOME=home, GSETTINGS_BACKEND="memory", LANG="C.UTF-8", XDG_CONFIG_HOME=home + "/.config")
        self.proc = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, self.log, prefs], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        d.procs.append(self.proc)
        import pyatspi

        ready = wait_for(lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)), 30)
        if not ready:
            self.proc.kill()
            print(f"Orca ended with {self.proc.wait()}; it wrote:", self.proc.stderr.read().decode()[-3000:], flush=True)
        check(ready, "Orca runs on the desktop's accessibility bus")
        time.sleep(2)
        self.seen = 0

    def spoken(self):
        """The lines spoken since the last call."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            lines = [line.rstrip("\n") for line in f if "SPEECH OUTPUT:" in line]
        new, self.seen = lines[self.seen:], len(lines)
        return new

    def after(self, what, pause=1.5, until=None):
        """What Orca said in the pause after an action; where until is given, up to 20 s until it said that
        (Orca falls behind on a loaded machine)."""
        time.sleep(pause)
        lines = self.spoken()
        deadline = time.monotonic() + 20
        while until and not any(until in line for line in lines) and time.monotonic() < deadline:
            time.sleep(0.3)
            lines += self.spoken()
        print(f"--- {what}", flush=True)
        for line in lines:
            print("   ", line.strip(), flush=True)
        return "\n".join(lines)


def message_dialogs(d, orca, walker, free, times=3):
    """Space on cells that show no mouse, after the game: the message dialog each time."""
    for n, cell in enumerate(free[:times]):
        walker.click(*cell_point(cell))
        said = orca.after(f"Space after the end, {n + 1}. time: the message dialog", 2.5, until="Neues Spiel")
        check("Neues Spiel" in said, f"Orca reads the message, {n + 1}. time")
        press(d, "Return")
        orca.after("Return closes it")


def run(only_dialogs=False):
    with desktop.Desktop() as d:
        a = start(d)
        import pyatspi

        events = Events(pyatspi, d.game.pid)
        orca = Orca(d)
        try:
            play_and_listen(d, a, events, orca, only_dialogs)
        finally:
            if os.environ.get("ORCA_LOG"):
                shutil.copy(orca.log, os.environ["ORCA_LOG"])


def play_and_listen(d, a, events, orca, only_dialogs):
        d.focus()
        said = orca.after("the game has the focus", 4)
        check("Umschalt+Tab führt zum Spielfeld" in said, "At start Orca tells where the player is and what to do")
        if only_dialogs:
            press(d, *["Tab"] * 9)
            message_dialogs(d, orca, Keys(d, events), [(1, 10), (2, 10), (3, 10)])
            return
        press(d, "alt+n")
        a.wait_status(lambda s: s == BANNER)
        said = orca.after("New Game (Alt+N)", 3)
        check("Neues Spiel mit 10 Versuchen" in said, "Orca says a new game of 10 tries begins")
        press(d, *["Tab"] * 7)
        orca.after("Tab to the board")
        walker = Keys(d, events)
        p = Player(walker, a)
        p.finds_may_pass_unread = True  # a walk of keys may take longer than a find's text stands
        p.probe_until_pinned(lambda probe: orca.after(f"move to {probe} and Space"))
        p.press_pinned_mice(lambda cell: orca.after(f"move to {cell} and Space", 2.5))
        said = orca.after("the win", 1)
        spoken_reports(orca, "Versuch 1: Spalte ", "Nr.", "Gewonnen!")
        time.sleep(5.5)
        mice = {next(iter(p.candidates[m])) for m in range(1, 5)}
        message_dialogs(d, orca, walker, [c for c in [(1, 10), (2, 10), (3, 10), (4, 10), (5, 10), (6, 10)] if c not in mice])
        press(d, "alt+i")
        said = orca.after("Info Software (Alt+I): the information dialog", 3)
        check("Dialog" in said or "dialog" in said, "Orca presents the information dialog as a dialog")
        press(d, "Tab")
        said = orca.after("Tab: the dialog's icon")
        check("Programmsymbol" in said, "Tab reaches the dialog's icon and Orca names it")
        press(d, "space")
        said = orca.after("Space on the icon: the date in the title", 2)
        check("dreizehnten November" in said, "Orca says the date of the last change in words")
        orca_command(d, "KP_Enter")
        said = orca.after("Insert+KP_Enter: read title bar")
        check("13.11.1998" in said, "Space on the icon shows the date in the title, and Orca reads it")
        press(d, "Tab")
        orca.after("Tab: back to Alles klar")
        press(d, "Return")
        orca.after("Return: Alles klar")
        title_and_status(d, orca)
        lost_game(d, a, events, orca)
        help_pages(d, orca)


def orca_command(d, *keys):
    """Keys with Orca's modifier (Insert, in Orca's desktop layout) held down."""
    d.run(["xdotool", "keydown", "Insert"])
    time.sleep(0.3)  # Orca takes the modifier in before the key, or the key reaches the game
    press(d, *keys)
    time.sleep(0.3)
    d.run(["xdotool", "keyup", "Insert"])


def title_and_status(d, orca):
    orca_command(d, "KP_Enter")
    said = orca.after("Insert+KP_Enter: read title bar")
    check("Pirkolo - Version 1.0" in said, "Orca reads the title of the game's window")
    orca_command(d, "KP_Enter", "KP_Enter")
    said = orca.after("Insert+KP_Enter twice: read status bar")
    check("Gratulation" in said or "Neues Spiel" in said or "Drücken Sie" in said,
          "Orca reads the last status text from the status bar")
    press(d, "F5")
    said = orca.after("F5: the last status text again")
    check("Spiel gewonnen nach" in said, "F5 says the last status text with the state of the game that was won")


def lost_game(d, a, events, orca):
    press(d, "alt+n")
    a.wait_status(lambda s: s == BANNER)
    orca.after("New Game (Alt+N)", 3)
    press(d, "alt+5")
    said = orca.after("Alt+5 while its button is disabled")
    check("15 Versuche: nicht verfügbar" in said, "Orca says that the disabled limit cannot be chosen")
    press(d, "Tab", "Tab")
    said = orca.after("Tab twice (from the board): 10 Versuche, the running game's limit")
    check("10 Versuche" in said and "gewählt" in said, "Orca says the running game's limit is the chosen one")
    press(d, "shift+Tab", "shift+Tab")
    said = orca.after("Shift+Tab twice: to the board")
    # The cursor stands where the dialogs after the win left it, which depends on where the mice hid.
    check(re.search(r"Spalte \d+, Zeile 10", said) and "Spielfeld" in said, "Orca names the board and the cell in words")
    press(d, "Home")
    orca.after("Home")
    press(d, "Up")
    said = orca.after("Up at the top edge")
    check("Rand" in said, "Orca says the cursor is at the edge")
    walker = Keys(d, events)
    walker.at = (1, 10)
    marked = False
    heard = ""
    for cell in [(1, 10), (2, 10), (3, 10), (4, 10), (5, 10), (6, 10), (7, 10), (8, 10), (9, 10), (10, 10), (10, 9)]:
        if a.dialog("Information"):
            break
        walker.click(*cell_point(cell))
        said = orca.after(f"move to {cell} and Space", 2.5)
        heard += said
        if not marked and "Versuch Nr." in said and a.dialog("Information") is None:
            press(d, "space")
            said = orca.after("Space on the target marker")
            check("schon versucht" in said, "Orca says the marker's cell was tried already")
            press(d, "KP_8")
            said = orca.after("KP_8: flat review, the marker's line")
            check("Ziel" in said and "Ziel Ziel" not in said and said.count("Ziel") == 1,
                  "Orca's flat review says the target marker once")
            marked = True
    wait_for(lambda: a.dialog("Information"), 10)
    said = heard + orca.after("the game is lost", 3, until="Verloren:")
    check("Verloren: über 10 Versuche" in said, "Orca reads the loss message as a lost game")
    press(d, "Return")
    said = orca.after("Return closes the message: where the mice hid", 3)
    check(SHOWN in said and said.count("Spalte") >= 4, "Orca names the four cells where the mice hid")
    wait_for(lambda: a.status() == AFTER_LOSS, 10)
    orca.after("the end of the loss", 1)


def spoken_reports(orca, report, screen_format, won):
    """Whether Orca said the reports in words and the win as a won game, never the screen's figures."""
    with open(orca.log, encoding="utf-8", errors="replace") as f:
        lines = [line for line in f if "SPEECH OUTPUT:" in line]
    check(any(report in line for line in lines), f"Orca says the reports in words ({report!r}...)")
    check(not any(screen_format in line for line in lines), f"and never the screen's {screen_format!r}")
    check(any(won in line for line in lines), f"Orca says the game is won ({won!r})")


def english():
    """A whole game in English by keys, won, then one lost; the information dialog."""
    from english import ENGLISH

    with desktop.Desktop(locale={"LANG": "en_US.UTF-8"}) as d:
        a = start(d, ENGLISH)
        import pyatspi

        events = Events(pyatspi, d.game.pid)
        orca = Orca(d)
        try:
            d.focus()
            said = orca.after("the game has the focus", 4)
            check("Shift+Tab" in said, "At start Orca tells in English where the player is and what to do")
            press(d, "alt+n")
            a.wait_status(lambda s: s == ENGLISH.banner)
            said = orca.after("New Game (Alt+N)", 3)
            check("New game of 10 tries" in said, "Orca says a new game of 10 tries begins")
            press(d, *["Tab"] * 7)
            orca.after("Tab to the board")
            walker = Keys(d, events)
            p = Player(walker, a, ENGLISH)
            p.finds_may_pass_unread = True
            p.probe_until_pinned(lambda probe: orca.after(f"move to {probe} and Space"))
            p.press_pinned_mice(lambda cell: orca.after(f"move to {cell} and Space", 2.5))
            orca.after("the win", 1)
            spoken_reports(orca, "Try 1: Column ", "no.", "You won!")
            time.sleep(5.5)
            walker.click(*cell_point(p.last_pressed))
            said = orca.after("Space on the last mouse found, after the win", 2)
            check("The game is over" in said, "Orca says the game is over")
            press(d, "F5")
            said = orca.after("F5: the last status text again")
            check("Game won in" in said, "F5 says the game was won")
            press(d, "alt+a")
            orca.after("About Pirkolo (Alt+A): the information dialog", 3)
            press(d, "Tab", "space")
            said = orca.after("Tab and Space on the icon: the date in the title", 2)
            check("November the thirteenth" in said, "Orca says the date of the last change in words")
            press(d, "Tab", "Return")
            orca.after("Tab and Return: Got it")
            press(d, "alt+n")
            a.wait_status(lambda s: s == ENGLISH.banner)
            orca.after("New Game (Alt+N), the board keeps the focus", 3)
            said = ""
            for cell in [(x, y) for y in (10, 9) for x in range(1, 11)]:
                if a.dialog("Information"):
                    break
                walker.click(*cell_point(cell))
                said += orca.after(f"move to {cell} and Space", 2.5)
            wait_for(lambda: a.dialog("Information"), 10)
            said += orca.after("the game is lost", 3, until="Lost:")
            press(d, "Return")
            said += orca.after("Return closes the message: where the mice hid", 3, until="This is where")
            check("Lost: more than 10 tries" in said, "Orca reads the loss message as a lost game")
            wait_for(lambda: a.status() == "New game - better luck this time?", 10)
            press(d, "F5")
            said = orca.after("F5 after the loss")
            check("Game of 10 tries lost" in said, "F5 says the game was lost")
        finally:
            if os.environ.get("ORCA_LOG"):
                shutil.copy(orca.log, os.environ["ORCA_LOG"])


def help_pages(d, orca):
    press(d, "alt+a")
    said = orca.after("Anleitung (Alt+A): the viewer", 4)
    check("Pirkolo-Hilfe" in said, "Orca names the viewer's window")
    press(d, "Down")
    orca.after("Down: the next line")
    press(d, "Tab")
    said = orca.after("Tab: the first link")
    check("Verweis" in said, "Orca says which link Tab reached")
    press(d, "Return")
    said = orca.after("Return: the link followed")
    check("Seite Basic Code" in said, "Orca says which page the link led to")
    press(d, "alt+z")
    said = orca.after("Alt+Z: Zurück")
    check("Zurück zur Seite Spielanleitung" in said, "Orca says the page shown again")


if __name__ == "__main__":
    keys.TYPING_DELAY_MS = 150  # a quick typist; faster, Qt hands keys to the screen reader out of order
    if sys.argv[1:] == ["english"]:
        outcome.run(english)
    else:
        outcome.run(lambda: run(only_dialogs=sys.argv[1:] == ["dialogs"]))
