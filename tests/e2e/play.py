# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole games in a real X server, played with real mouse clicks and read through AT-SPI: one won by deducing
the mice from the distance reports, one lost with the limit 10. Prints the status lines as the player saw them."""
import math
import re
import sys
import time

import desktop
from desktop import check

BANNER = "Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !"
CELLS = [(x, y) for x in range(1, 11) for y in range(1, 11)]


def cell_point(cell):
    """The middle of a cell's press band, in client pixels of the window."""
    x, y = cell
    return 152 + 25 * (x - 1) + 12, 80 + 230 - 23 * y + 12


def distance_text(a, b):
    d = math.sqrt((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2)
    whole = int(d)
    return f"{whole}.{round((d - whole) * 10)}"


class Player:
    """Presses cells and keeps, for every mouse, the cells that agree with every report so far."""

    def __init__(self, d, a):
        self.d, self.a = d, a
        self.tries = 0
        self.candidates = {i: set(CELLS) for i in range(1, 5)}
        self.found = set()
        self.pressed = set()
        self.seen = []
        self.won = None
        # A found mouse's text stands for 2 s; a player whose press takes longer to send (a walk of keys) may
        # read the report after it. Then the report itself tells which mice the press found.
        self.finds_may_pass_unread = False

    def note(self, text):
        if not self.seen or self.seen[-1] != text:
            self.seen.append(text)
            print("  status:", text, flush=True)

    def press(self, cell, final=False):
        """Presses a cell and reads what the game answers, up to its report or the congratulation."""
        self.pressed.add(cell)
        self.tries += 1
        self.d.click(*cell_point(cell))
        if final:
            return None
        answer = self.a.wait_status(lambda s: s.startswith((f"Versuch Nr.{self.tries} ", "Du hast Maus", "Gratulation")), 10)
        self.note(answer)
        while answer.startswith("Du hast Maus"):
            self.found.add(int(answer[len("Du hast Maus Nr.")]))
            answer = self.a.wait_status(lambda s: s != answer, 10)
            self.note(answer)
        if answer.startswith("Gratulation"):
            self.won = answer
            return answer
        check(answer.startswith(f"Versuch Nr.{self.tries} - selektiertes Feld = {cell[0]},{cell[1]} - Enfernung zu "),
              f"report of try {self.tries} names the cell {cell}")
        listed = dict((int(m), t) for m, t in re.findall(r" Maus(\d)=(\d+\.\d)", answer))
        missed = {1, 2, 3, 4} - self.found - set(listed)
        if missed and self.finds_may_pass_unread:
            # The report leaves out the mice found by this press: they must be able to hide on the pressed cell.
            check(all(cell in self.candidates[m] for m in missed), f"mice {sorted(missed)} were found on {cell}")
            self.found |= missed
        check(set(listed) == {1, 2, 3, 4} - self.found, f"the report lists exactly the hidden mice {sorted(listed)}")
        for mouse, text in listed.items():
            self.candidates[mouse] = {c for c in self.candidates[mouse] if distance_text(c, cell) == text}
        return answer

    def hidden(self):
        return [m for m in range(1, 5) if m not in self.found]

    def probe_until_pinned(self):
        """Probes until the reports leave one cell for every hidden mouse (or the game is won); whether they do.
        Corners first: three reports pin a mouse down; further probes only where rounding leaves a doubt."""
        for probe in [(1, 1), (10, 1), (1, 10), (10, 10), (5, 5), (3, 8), (8, 3), (5, 1), (1, 5)]:
            if self.won or self.pinned():
                break
            if probe not in self.pressed:
                self.press(probe)
        return bool(self.won or self.pinned())

    def press_pinned_mice(self):
        """Presses the cell of every mouse still hidden, until the game is won."""
        while not self.won:
            self.press(min(next(iter(self.candidates[m])) for m in self.hidden()))

    def pinned(self):
        return all(len(self.candidates[m]) == 1 for m in self.hidden())

    def safe_cell(self):
        """A cell not pressed yet that can hold no hidden mouse."""
        possible = set().union(*(self.candidates[m] for m in range(1, 5) if m not in self.found))
        for c in CELLS:
            if c not in possible and c not in self.pressed:
                return c
        return None


def start(d):
    d.start_game()
    a = desktop.Accessible(d.game.pid)
    check(a.wait_status(lambda s: s == " " + BANNER) is not None, "the status line shows the banner")
    return a


def win():
    with desktop.Desktop() as d:
        a = start(d)
        recording = d.record()
        d.click(16 + 50, 336 + 12)  # "1&5 Versuche"
        a.wait_status(lambda s: s == "EasyModus - die Anzahl der maximalen Versuche beträgt nun 15")
        d.click(16 + 50, 240 + 12)  # "&Neues Spiel"
        a.wait_status(lambda s: s == BANNER)
        p = Player(d, a)
        p.note(BANNER)
        check(p.probe_until_pinned(), f"the reports pin every hidden mouse to one cell after {p.tries} tries")
        p.press_pinned_mice()
        check(p.won == f"Gratulation - Sie haben alle Mäuse nach {p.tries} Versuchen gefunden - neues Spiel, neues Glück ?",
              f"won on try {p.tries}")
        time.sleep(5.5)
        d.keep_screenshot("won.png")
        check(recording.stop() > 0.05, "the cues reached the sound server")
        d.click(*cell_point((5, 6)))  # the game is over: a press is refused with the message dialog
        dialog = desktop.wait_for(lambda: a.dialog("Information"), 5)
        check(dialog is not None and a.texts(dialog) == ['Drücken Sie bitte die Taste "Neues Spiel" um das Spiel zu starten !'],
              "after the win a press asks for a new game")
        a.press(dialog, "OK")
        check(d.game.poll() is None, "the game still runs")
        return p.seen


def lose():
    with desktop.Desktop() as d:
        a = start(d)
        recording = d.record()
        d.click(16 + 50, 240 + 12)  # "&Neues Spiel": the first game is played with 10 tries
        a.wait_status(lambda s: s == BANNER)
        p = Player(d, a)
        p.press((5, 5))
        for _ in range(9):
            p.press(p.safe_cell() or next(c for c in CELLS if c not in p.pressed))
        check(p.tries == 10, "ten tries made")
        p.press(p.safe_cell(), final=True)
        dialog = desktop.wait_for(lambda: a.dialog("Information"), 8)
        check(dialog is not None, "the loss dialog opens")
        check(a.texts(dialog) == ["Über 10 Versuche - was soll das !\r"], f"it reads {a.texts(dialog)!r}")
        d.keep_screenshot("lost_dialog.png", desktop_window_of(d, "Information"))
        a.press(dialog, "OK")
        p.note(a.wait_status(lambda s: s == "Hier hatten sich die Mäuse versteckt !", 5))
        p.note(a.wait_status(lambda s: s == "Neues Spiel - neues Glück ?", 10))
        time.sleep(0.5)
        d.keep_screenshot("lost.png")
        check(recording.stop() > 0.05, "the cues reached the sound server")
        check(d.game.poll() is None, "the game still runs")
        return p.seen


def desktop_window_of(d, name):
    out = d.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], check=False).stdout.split()
    return out[0].decode() if out else None


def test():
    # One game a process: the accessibility bus of a desktop ends with it.
    {"win": win, "lose": lose}[sys.argv[1] if len(sys.argv) > 1 else "win"]()


if __name__ == "__main__":
    desktop.run(test)
