# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's status texts as the tests read them, the distances its reports write, and a player that plays
it by them: presses cells and keeps, for every mouse, the cells that agree with every report so far."""
import math
import re

from .accessible import Accessible
from .board import BUTTONS, CELLS, cell_point
from .outcome import check, wait_for

BANNER = "Pirkolo - finde die vier versteckten Mäuse auf dem Spielfeld, bevor die Versuche ausgehen !"
REPORT = re.compile(r"^Versuch Nr\.(?P<try>\d+) - selektiertes Feld = (?P<x>10|[1-9]),(?P<y>10|[1-9]) - Enfernung zu "
                    r"(?P<mice>( Maus[1-4]=\d+\.\d(  )?)*)$")
FOUND = re.compile(r"^Du hast Maus Nr\.(?P<mouse>[1-4]) gefunden !$")
AGAIN = re.compile(r"^Du hast Maus Nr\.[1-4] bereits gefunden !$")
MODE = re.compile(r"^(?P<mode>StandartModus|ExpandModus|EasyModus) - die Anzahl der maximalen Versuche beträgt nun"
                  r" (?P<limit>10|12|15)$")
WON = re.compile(r"^Gratulation - Sie haben alle Mäuse nach (?P<tries>\d+) Versuchen gefunden - neues Spiel,"
                 r" neues Glück \?$")
SHOWN = "Hier hatten sich die Mäuse versteckt !"
AFTER_LOSS = "Neues Spiel - neues Glück ?"
# What a screen reader hears besides the status texts: after a loss, the text that shows the hiding places
# names their cells too; and speech that changes nothing: a key that did nothing, the board named as it takes
# the focus, the repeat key (F5) saying the last text again with the game's state.
_CELL = r"Spalte (?:10|[1-9]), Zeile (?:10|[1-9])"
_NEXT = r"das nächste hat \d+ Versuche"
_STATE = (rf"(?:Spiel mit \d+ Versuchen, \d+ davon gemacht|Kein Spiel läuft; {_NEXT}"
          rf"|Spiel gewonnen nach \d+ Versuchen; {_NEXT}|Spiel mit \d+ Versuchen verloren; {_NEXT})")
HIDING_PLACES = re.compile("^" + re.escape(SHOWN) + " " + "; ".join(f"Maus {n}: {_CELL}" for n in range(1, 5)) + "$")
# (After a game's end a press on a found mouse, on the marker or on the board is told in speech only.)
_OVER = r"Das Spiel ist aus[:.,] .+"
SPOKEN_ONLY = re.compile(rf"^(?:.+: nicht verfügbar|Rand, {_CELL}(?:, [^:]+)?|{_CELL}(?:, [^:]+)?: schon versucht"
                         rf"(?:\. {_OVER})?|{_OVER}|Spielfeld(?:, {_STATE})?|.+ – {_STATE})$")

# What the screen reader hears of a status text is its spoken form; shown_text gives back the text the status
# line shows for it, so that what was announced can be held to the game's count as the screen has it.
_SPOKEN_REPORT = re.compile(r"^Versuch (?P<try>\d+): Spalte (?P<x>10|[1-9]), Zeile (?P<y>10|[1-9])\. Entfernung zu"
                            r" (?P<mice>Maus [1-4]: \d+,\d(?:; Maus [1-4]: \d+,\d)*)\.$")
_SPOKEN_MOUSE = re.compile(r"Maus (?P<n>[1-4]): (?P<whole>\d+),(?P<tenth>\d)")
_SPOKEN_FOUND = re.compile(r"^Du hast Maus (?P<mouse>[1-4]) gefunden!(?: Noch \d versteckt\.)?$")
_SPOKEN_AGAIN = re.compile(r"^Du hast Maus (?P<mouse>[1-4]) bereits gefunden!$")
_SPOKEN_WON = re.compile(r"^Gewonnen! Sie haben alle Mäuse nach (?P<tries>\d+) Versuchen gefunden\. Neues Spiel,"
                         r" neues Glück\?$")
_SPOKEN_NEW_GAME = re.compile(r"^Neues Spiel mit (?:10|12|15) Versuchen: finde die vier versteckten Mäuse\.$")


def shown_text(text):
    """The status line's text that a German spoken form stands for; any other text as it is."""
    if text is None:
        return None
    report = _SPOKEN_REPORT.match(text)
    if report:
        mice = [(int(m["n"]), f"{m['whole']}.{m['tenth']}") for m in _SPOKEN_MOUSE.finditer(report["mice"])]
        return (f"Versuch Nr.{report['try']} - selektiertes Feld = {report['x']},{report['y']} - Enfernung zu "
                + "".join(f" Maus{n}={d}" + ("  " if n < 4 else "") for n, d in mice))
    found = _SPOKEN_FOUND.match(text)
    if found:
        return f"Du hast Maus Nr.{found['mouse']} gefunden !"
    again = _SPOKEN_AGAIN.match(text)
    if again:
        return f"Du hast Maus Nr.{again['mouse']} bereits gefunden !"
    won = _SPOKEN_WON.match(text)
    if won:
        return f"Gratulation - Sie haben alle Mäuse nach {won['tries']} Versuchen gefunden - neues Spiel, neues Glück ?"
    if _SPOKEN_NEW_GAME.match(text):
        return BANNER
    return text
MICE = {1, 2, 3, 4}


class Voice:
    """What a screen reader is told for the texts with figures, in one of the game's languages: the number of the
    try and of a mouse as a number, the cell as the board names it, the decimal in the language's own way."""

    def __init__(self, report, mouse, cell, decimal, found, won, new_game, loss, state):
        self.report = report  # the report of try {n} on {cell}, with the hidden {mice}
        self.mouse = mouse  # one hidden mouse {n} at its distance {d}
        self.cell = cell  # a cell {x},{y}
        self.decimal = decimal  # the decimal separator
        self.found = found  # the start of what a find of mouse {n} is told by
        self.won = won  # a game won in {n} tries (n > 1)
        self.new_game = new_game  # a game of {n} tries begins
        self.loss = loss  # the loss message of a game of {n} tries
        self.state = state  # the board and status line after a lost game of {n} tries; the next has {m}


GERMAN_VOICE = Voice("Versuch {n}: {cell}. Entfernung zu {mice}.", "Maus {n}: {d}", "Spalte {x}, Zeile {y}", ",",
                     "Du hast Maus {n} gefunden!",
                     "Gewonnen! Sie haben alle Mäuse nach {n} Versuchen gefunden. Neues Spiel, neues Glück?",
                     "Neues Spiel mit {n} Versuchen: finde die vier versteckten Mäuse.",
                     "Verloren: über {n} Versuche. Was soll das!",
                     "Spiel mit {n} Versuchen verloren; das nächste hat {m} Versuche")


class Words:
    """What the player reads the game by, in one of its languages."""

    def __init__(self, banner, report, found, won, mouse, status_line, easy_mode, voice=GERMAN_VOICE):
        self.banner = banner
        self.report = report  # the start of the report of try n on cell x,y
        self.found = found  # the start of a found mouse's text, before its number
        self.won = won  # the start of the congratulation
        self.mouse = mouse  # the word before a mouse's number in a report
        self.status_line = status_line  # the status bar's name
        self.easy_mode = easy_mode  # the text that tells that a game has 15 tries now
        self.voice = voice

    def try_prefix(self, n):
        return self.report.split(" - ")[0].format(n=n) + " "

    def spoken(self, text, limit=15):
        """What a screen reader is told for a status text the screen shows: its spoken form where it holds
        figures (the start of it for a find, which goes on with the mice still hidden), the text itself
        otherwise. limit: that of the game a banner begins."""
        v = self.voice
        report = re.match(re.escape(self.report.split("{n}")[0]) + r"(\d+)\D+(\d+),(\d+) - ", text)
        if report:
            mice = "; ".join(v.mouse.format(n=n, d=d.replace(".", v.decimal))
                             for n, d in sorted(distances(text, self.mouse).items()))
            cell = v.cell.format(x=report[2], y=report[3])
            return v.report.format(n=report[1], cell=cell, mice=mice)
        if text.startswith(self.found):
            return v.found.format(n=text[len(self.found)])
        if text.startswith(self.won):
            return v.won.format(n=re.search(r"\d+", text)[0])
        if text == self.banner:  # shown by a new game; at start it stands after a blank
            return v.new_game.format(n=limit)
        return text.strip()


GERMAN = Words(BANNER, "Versuch Nr.{n} - selektiertes Feld = {x},{y} - Enfernung zu ", "Du hast Maus Nr.",
               "Gratulation", "Maus", "Statuszeile", "EasyModus - die Anzahl der maximalen Versuche beträgt nun 15")


def distance_text(a, b):
    """The distance of two cells as a report writes it: the whole units, a point and the tenths rounded."""
    d = math.hypot(a[0] - b[0], a[1] - b[1])
    whole = int(d)
    return f"{whole}.{round((d - whole) * 10)}"


def distances(report, mouse="Maus"):
    """The distances a report lists, as {mouse: its distance as written}."""
    return {int(m): d for m, d in re.findall(rf" {mouse}(\d)=(\d+\.\d)", report)}


def start(d, words=GERMAN):
    """Starts the game on the desktop; returns its windows as AT-SPI shows them, once the banner stands."""
    d.start_game()
    a = Accessible(d.game.pid, words.status_line)
    check(a.wait_status(lambda s: s == " " + words.banner) is not None, "the status line shows the banner")
    return a


LIMITS = ("10 Versuche", "12 Versuche", "15 Versuche")


def await_end_of_win(a, limits=LIMITS, timeout=12):
    """Waits out the pause after a won game, which its tune fills (5 s): the limit buttons are enabled once it
    is over."""
    check(wait_for(lambda: a.enabled(limits), timeout), "the pause after the win is over: the limit buttons are enabled")


def new_easy_game(d, a, words=GERMAN):
    """Chooses 15 tries and starts a new game with them, by mouse; returns a player for it."""
    d.click(*BUTTONS["15"])  # "1&5 Versuche"
    a.wait_status(lambda s: s == words.easy_mode)
    d.click(*BUTTONS["neu"])  # "&Neues Spiel"
    a.wait_status(lambda s: s == words.banner)
    return Player(d, a, words)


class Player:
    """Presses cells and keeps, for every mouse, the cells that agree with every report so far."""

    def __init__(self, d, a, words=GERMAN):
        self.d, self.a = d, a
        self.words = words
        self.tries = 0
        self.candidates = {i: set(CELLS) for i in MICE}
        self.found = set()
        self.pressed = set()
        self.last_pressed = None
        self.seen = []
        self.won = None
        # A found mouse's text stands for 2 s; a player whose press takes longer to send (a walk of keys), or
        # whose reading of the status line is held up that long on a loaded machine, may read the report after
        # it. Then the report itself tells which mice the press found, and they must be able to hide there.
        self.finds_may_pass_unread = True

    def note(self, text):
        if not self.seen or self.seen[-1] != text:
            self.seen.append(text)
            print("  status:", text, flush=True)

    def press(self, cell, final=False):
        """Presses a cell and reads what the game answers, up to its report or the congratulation."""
        self.pressed.add(cell)
        self.last_pressed = cell
        self.tries += 1
        self.d.click(*cell_point(cell))
        if final:
            return None
        w = self.words
        answer = self.a.wait_status(lambda s: s.startswith((w.try_prefix(self.tries), w.found, w.won)), 10)
        self.note(answer)
        while answer.startswith(w.found):
            self.found.add(int(answer[len(w.found)]))
            answer = self.a.wait_status(lambda s: s != answer, 10)
            self.note(answer)
        if answer.startswith(w.won):
            self.won = answer
            return answer
        check(answer.startswith(w.report.format(n=self.tries, x=cell[0], y=cell[1])),
              f"report of try {self.tries} names the cell {cell}")
        listed = distances(answer, w.mouse)
        missed = MICE - self.found - set(listed)
        if missed and self.finds_may_pass_unread:
            # The report leaves out the mice found by this press: they must be able to hide on the pressed cell.
            check(all(cell in self.candidates[m] for m in missed), f"mice {sorted(missed)} were found on {cell}")
            self.found |= missed
        check(set(listed) == MICE - self.found, f"the report lists exactly the hidden mice {sorted(listed)}")
        for mouse, text in listed.items():
            self.candidates[mouse] = {c for c in self.candidates[mouse] if distance_text(c, cell) == text}
        return answer

    def hidden(self):
        return [m for m in sorted(MICE) if m not in self.found]

    def probe_until_pinned(self, after_press=None):
        """Probes until the reports leave one cell for every hidden mouse (or the game is won); whether they do.
        Corners first: three reports pin a mouse down; further probes only where rounding leaves a doubt.
        after_press(cell) is called after each probe."""
        for probe in [(1, 1), (10, 1), (1, 10), (10, 10), (5, 5), (3, 8), (8, 3), (5, 1), (1, 5)]:
            if self.won or self.pinned():
                break
            if probe not in self.pressed:
                self.press(probe)
                if after_press:
                    after_press(probe)
        return bool(self.won or self.pinned())

    def press_pinned_mice(self, after_press=None):
        """Presses the cell of every mouse still hidden, until the game is won; after_press(cell) is called
        after each press."""
        while not self.won:
            cell = min(next(iter(self.candidates[m])) for m in self.hidden())
            self.press(cell)
            if after_press:
                after_press(cell)

    def pinned(self):
        return all(len(self.candidates[m]) == 1 for m in self.hidden())

    def safe_cell(self):
        """A cell not pressed yet that can hold no hidden mouse."""
        possible = set().union(*(self.candidates[m] for m in MICE if m not in self.found))
        for c in CELLS:
            if c not in possible and c not in self.pressed:
                return c
        return None
