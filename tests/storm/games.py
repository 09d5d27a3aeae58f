# SPDX-License-Identifier: GPL-3.0-or-later
"""The games of one run of the program, told from the status texts it announced, in the order they appeared,
and held to the way the game counts its tries.

A game runs from New Game's banner. Every press on the board while it runs is counted: a press on a hidden
mouse first tells "Du hast Maus Nr.x gefunden !" (once for each mouse on that cell), and then the press ends
in one of three ways: the report "Versuch Nr.K ...", whose K is the count with this press; the congratulation,
whose N is that count, once all four mice are found; or, on the press after the limit's last report, the loss,
"Hier hatten sich die Mäuse versteckt !" and then "Neues Spiel - neues Glück ?". Nothing else comes between a
find and the end of its press: the press holds all input back until it has been answered. So within a game
the reports count 1, 2, 3, ... without a gap, and the win's N is the last report's number + 1: the winning
press is counted and tells no report.

The limit is MaxVersuche: what a limit button set last, 10 where none was pressed since the program started.
While a game runs only the current limit's button is enabled. A report's number never exceeds the limit, and
the loss comes on the try after the report numbered with it.

A notification that went unread, or one that the order of the status bar's notification objects shows was
skipped, leaves its game untold: that game is not judged, and the limit is not known again until a limit
button's text tells it. Missed between games, it may have been a banner: nothing is judged then until the
next banner read."""

# The storm has put the folder of pirkolo_e2e on sys.path.
from pirkolo_e2e.board import CELLS
from pirkolo_e2e.game import (AFTER_LOSS, AGAIN, BANNER, FOUND, HIDING_PLACES, MICE, MODE, REPORT, SHOWN, SPOKEN_ONLY, WON,
                              distance_text, distances)

LIMITS = {"StandartModus": 10, "ExpandModus": 12, "EasyModus": 15}
FIRST_LIMIT = 10  # what New Game plays with while no limit button has been pressed


class Game:
    def __init__(self, start, limit):
        self.start = start  # where its banner stands among the run's notifications
        self.limit = limit  # None where a missed notification may have hidden a change of it
        self.tries = 0  # the presses counted so far, as the reports number them
        self.found = set()
        self.over = None  # "won" or "lost"
        self.due = None  # what must come next: the end of a press that found a mouse, or the loss's last text
        self.untold = False  # a notification of this game was missed
        self.reports = []  # (the pressed cell, {mouse: its distance as written}) of every report
        self.finding = []  # the mice found by the press that is being answered

    def presses(self):
        """The presses counted so far, the one that ended the game included."""
        return self.tries + (self.over is not None)

    def fits(self, mouse, cell):
        """Whether the mouse may hide on the cell by every report of the game that gave its distance."""
        return all(distance_text(cell, pressed) == far[mouse] for pressed, far in self.reports if mouse in far)

    def candidates(self):
        """For each hidden mouse, the cells that agree with every report of the game."""
        return {mouse: [c for c in CELLS if self.fits(mouse, c)] for mouse in sorted(MICE - self.found)}


class Run:
    def __init__(self):
        self.announced = []  # (notification object, text or None), the whole run
        self.game = None
        self.limit = FIRST_LIMIT  # the limit the next New Game plays with
        self.after = {}  # notification object -> the one the status bar takes after it
        self.last = None
        self.fault_at = None
        self.games = self.wins = self.losses = self.unread = self.skipped = self.untold_games = 0
        self.untold_wins = 0  # wins seen in games that were not judged

    def add(self, obj, text):
        """Takes the next notification; returns what is wrong with it, or None."""
        self.announced.append((obj, text))
        skipped = not self._follows(obj)
        if text is None or skipped:
            self.unread += text is None
            self.skipped += skipped
            self._lose()
            if text is None:
                return None
        problem = self._judge(text)
        if problem is not None:
            self.fault_at = len(self.announced) - 1
        return problem

    def note(self, obj, text):
        """Keeps a notification that comes after a fault, to be shown with it."""
        self.announced.append((obj, text))

    def _follows(self, obj):
        """Whether obj is the object that the status bar takes after the last one; the order is learnt as the
        objects come."""
        last, self.last = self.last, obj
        if last is None:
            return True
        return self.after.setdefault(last, obj) == obj

    def _lose(self):
        if self.game is None or self.game.over is not None:
            # Between games the missed text may have been a New Game's banner: nothing is judged until the
            # next banner read (and this stand-in is not counted as a game).
            self.game = Game(len(self.announced) - 1, None)
            self.game.over = "missed"
            self.game.untold = True
        elif not self.game.untold:
            self.game.untold = True
            self.untold_games += 1
        self.limit = None

    def _judge(self, text):
        if SPOKEN_ONLY.match(text):
            return None  # a key that changed nothing, told to a screen reader only
        if HIDING_PLACES.match(text):
            text = SHOWN  # the cells it names are the screen reader's, the text is the status line's
        game = self.game
        if game is not None and game.untold:
            self._follow_untold(text)
            return None
        if game is not None and game.due is not None:
            problem = self._due(game, text)
            if problem:
                return problem
        if text == BANNER:
            self.game = Game(len(self.announced) - 1, self.limit)
            self.games += 1
            return None
        running = game is not None and game.over is None
        mode = MODE.match(text)
        if mode:
            limit = int(mode["limit"])
            if LIMITS[mode["mode"]] != limit:
                return f"{mode['mode']} sets the limit {limit}"
            if running and game.limit is not None and limit != game.limit:
                return f"the limit changed to {limit} in a game played with {game.limit}"
            if running:
                game.limit = limit  # told again where a missed notification had hidden it
            self.limit = limit
            return None
        if AGAIN.match(text):
            return None  # a click on a found mouse's picture, no press on the board
        if text == AFTER_LOSS:
            return None if game is not None and game.over == "lost" else f"{text!r} without a loss before it"
        if running:
            return self._press(game, text)
        if REPORT.match(text) or FOUND.match(text) or WON.match(text) or text == SHOWN:
            if game is None:
                return "a press was counted while no game ran"
            return f"a press was counted after a {game.over} game"
        return "none of the game's status texts"

    def _follow_untold(self, text):
        """A game with a missed notification: only what the next games need is taken from it."""
        if text == BANNER:
            self.game = Game(len(self.announced) - 1, self.limit)
            self.games += 1
        elif WON.match(text):
            self.untold_wins += 1
        elif MODE.match(text):
            self.limit = int(MODE.match(text)["limit"])  # a limit button sets it whatever the game is in

    @staticmethod
    def _due(game, text):
        if game.due == "press":
            if not (REPORT.match(text) or FOUND.match(text) or WON.match(text) or text == SHOWN):
                return "a press that found a mouse did not end with its report, the win or the loss"
        elif text != game.due:
            return f"{text!r} where the loss's {game.due!r} was due"
        game.due = None
        return None

    def _press(self, game, text):
        """A text of a counted press in a running game."""
        report = REPORT.match(text)
        if report:
            number = int(report["try"])
            if number != game.tries + 1:
                return f"report number {number} after {game.tries} counted presses (expected {game.tries + 1})"
            if game.limit is not None and number > game.limit:
                return f"report number {number} beyond the limit {game.limit}"
            if game.found == MICE:
                return "a report after all four mice were found: that press wins"
            far = distances(report["mice"])
            if set(far) != MICE - game.found:
                return f"the report lists mice {sorted(far)}; hidden are {sorted(MICE - game.found)}"
            cell = (int(report["x"]), int(report["y"]))
            # A mouse that this press found hides on the pressed cell, where the earlier reports put it.
            misplaced = [m for m in game.finding if not game.fits(m, cell)]
            if misplaced:
                return f"mouse {misplaced[0]} was found on {cell}, where the earlier reports' distances do not put it"
            game.tries = number
            game.finding = []
            game.reports.append((cell, far))
            nowhere = [m for m, cells in game.candidates().items() if not cells]
            if nowhere:
                return f"the reports' distances to mouse {nowhere[0]} agree with no cell of the board"
            return None
        found = FOUND.match(text)
        if found:
            mouse = int(found["mouse"])
            if mouse in game.found:
                return f"mouse {mouse} found a second time"
            game.found.add(mouse)
            game.finding.append(mouse)
            game.due = "press"
            return None
        won = WON.match(text)
        if won:
            count = int(won["tries"])
            if count != game.tries + 1:
                return (f"won after {count} tries, but the presses counted were {game.tries + 1}"
                        f" (the last report was number {game.tries}, and the winning press tells none)")
            if game.found != MICE:
                return f"won with mice {sorted(game.found)} found"
            game.over = "won"
            self.wins += 1
            return None
        if text == SHOWN:
            if game.limit is not None and game.tries != game.limit:
                return (f"lost on press {game.tries + 1} with the limit {game.limit}:"
                        f" the loss comes on press {game.limit + 1}")
            if game.found == MICE:
                return "lost with all four mice found"
            game.over = "lost"
            game.due = AFTER_LOSS
            self.losses += 1
            return None
        return "none of the game's status texts"

    def listing(self):
        """The texts of the game the fault came in, from its banner to the last one read, each with the number
        of the notification object that announced it; the faulty one marked."""
        start = 0
        if self.game is not None and (self.fault_at is None or self.game.start <= self.fault_at):
            start = self.game.start
        numbers = {}
        lines = []
        for i, (obj, text) in enumerate(self.announced[start:], start):
            number = numbers.setdefault(obj, len(numbers))
            mark = ">>" if i == self.fault_at else "  "
            lines.append(f"{mark} {i:4} [{number}] {text if text is not None else '(unread)'}")
        return "\n".join(lines)
