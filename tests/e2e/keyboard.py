# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played with keys only in a real X server, read through AT-SPI as a screen reader reads it: Tab
to the board, arrows and Space; every report, every found mouse and the win read from the status bar, and each
of these texts also seen as a notification appearing in the status bar, the event the screen reader Orca speaks
without being asked. The cell under the cursor is told as it moves."""
import re
import sys
import time

from pirkolo_e2e import desktop
from pirkolo_e2e.desktop import VIEWER
from pirkolo_e2e.accessible import Events
from pirkolo_e2e.board import CELLS, cell_point
from pirkolo_e2e.game import BANNER, GERMAN, MICE, Player, start
from pirkolo_e2e.keys import Keys, easy_game_to_the_board, press
from pirkolo_e2e.outcome import check, run, wait_for


def message_shown(a):
    """Whether a window named "Information" is on the bus; a window that is going away reads as None."""
    try:
        return any(w is not None and w.name == "Information" for w in a.windows())
    except Exception:  # noqa: BLE001 - read again at the next poll
        return True


def game():
    with desktop.Desktop() as d:
        a = start(d)
        import pyatspi

        events = Events(pyatspi, d.game.pid)
        keys = Keys(d, events)
        d.focus()
        cell = easy_game_to_the_board(d, a, events, GERMAN)
        check(cell == "Spalte 1, Zeile 10", f"the cursor starts on the top-left cell: {cell!r}")
        d.keep_screenshot("keys_focus.png")

        p = Player(keys, a)
        p.finds_may_pass_unread = True
        p.note(BANNER)
        check(p.probe_until_pinned(), f"the reports pin every hidden mouse down after {p.tries} tries")
        p.press_pinned_mice()
        check(p.won.startswith("Gratulation - Sie haben alle Mäuse nach "), f"won by keys on try {p.tries}")
        d.keep_screenshot("keys_won.png")

        # Each status text is told in its spoken form, read as a voice reads it: "Versuch 3: Spalte 4, Zeile 7.
        # Entfernung zu Maus 1: 2,8; ...", not "Nr.3", "= 4,7" and "Maus1=2.8" as the screen writes it.
        spoken = [GERMAN.spoken(t) for t in p.seen]
        told = lambda s: any(n == s or n.startswith(s + " ") for n in events.notifications)
        wait_for(lambda: (events.pump(), told(spoken[-1]))[1], 5)
        missing = [s for s in spoken if not told(s)]
        check(not missing, f"each of the {len(p.seen)} status texts was told in its spoken form: missing {missing}; "
              f"told {events.notifications[-12:]}")
        check(spoken[0] == "Neues Spiel mit 15 Versuchen: finde die vier versteckten Mäuse.",
              f"the new game is told as one, with its limit: {spoken[0]!r}")
        screen_format = [n for n in events.notifications if re.search(r"Nr\.|Maus\d=|\d\.\d", n)]
        check(not screen_format, f"no notification reads figures the screen's way: {screen_format[:3]}")
        print("  told:", *events.notifications, sep="\n    ", flush=True)
        cells = [n for n in events.focused if n.startswith("Spalte ")]
        check(len(cells) > p.tries, f"the cursor's cells were told as it moved ({len(cells)} of them)")
        check(any(", Maus " in n for n in cells) or any(", Ziel" in n for n in cells),
              f"a cell says what lies on it: {sorted(set(n for n in cells if ', ' in n))[:3]}")

        time.sleep(5.5)  # the celebration's pause
        board = next(n for n in a.descendants(a.app) if n.name == "Spielfeld")
        won = f"Spiel gewonnen nach {p.tries} Versuchen; das nächste hat 15 Versuche"
        check(board.description == won, f"the board describes the game that was won: {board.description!r}")
        # The game is over: Space on an empty cell is refused as a press is. (A cell with a found mouse on it
        # answers as that mouse's picture does, so the cell must be one that was never pressed.)
        empty = next(c for c in CELLS if c not in p.pressed)
        keys.click(*cell_point(empty))
        dialog = wait_for(lambda: a.dialog("Information"), 5)
        check(dialog is not None, "after the win a key press asks for a new game")
        check(dialog.getState().contains(pyatspi.STATE_MODAL), "the message is a modal dialog")
        check(a.texts(dialog) == ["Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!"],
              f"and a screen reader hears that the game is over: {a.texts(dialog)}")
        press(d, "Return")
        check(wait_for(lambda: not message_shown(a), 5), "Return closes the message")
        # Space on a found mouse: the screen says it was found, as it always did; speech says the game is over.
        last = p.last_pressed
        mouse = next(m for m in MICE if p.candidates[m] == {last})
        events.pump()
        heard = len(events.notifications)
        keys.click(*cell_point(last))
        a.wait_status(lambda s: s == f"Du hast Maus Nr.{mouse} bereits gefunden !")
        over = f"Das Spiel ist aus: hier hast du Maus {mouse} gefunden. Alt+N beginnt ein neues Spiel."
        check(wait_for(lambda: (events.pump(), over in events.notifications[heard:])[1], 5),
              f"a press on it after the win says the game is over: {events.notifications[heard:]}")
        check(d.game.poll() is None, "the game still runs")


def viewer():
    """The help pages by keys: the viewer opens readable, covering little of the game, and Escape closes it."""
    with desktop.Desktop() as d:
        start(d)
        d.focus()
        press(d, "alt+a")  # "&Anleitung"
        shown = wait_for(lambda: d.windows_named(VIEWER), 8)
        check(shown, "the help viewer opens")
        time.sleep(0.5)
        game, view = d.geometry(), d.window_geometry(shown[0])
        # On 1024 x 768 no side of the game leaves room for a readable page: the page goes over the game, where
        # it covers the least, at a readable width.
        covered_x = max(0, min(view["X"] + view["WIDTH"], game["X"] + game["WIDTH"]) - max(view["X"], game["X"]))
        covered_y = max(0, min(view["Y"] + view["HEIGHT"], game["Y"] + game["HEIGHT"]) - max(view["Y"], game["Y"]))
        check(view["WIDTH"] >= 420 and view["X"] + view["WIDTH"] <= 1024 and view["Y"] + view["HEIGHT"] <= 768,
              f"it opens readable and within the screen: {view}")
        check(covered_x * covered_y < game["WIDTH"] * game["HEIGHT"] // 3,
              f"it covers less than a third of the game's window {game}: {view}")
        d.keep_screenshot("help_beside.png", "root")
        d.focus(shown[0])
        press(d, "Down", "Down", "Escape")
        check(wait_for(lambda: not d.windows_named(VIEWER), 5), "Escape closes it")
        check(d.game.poll() is None, "the game still runs")


if __name__ == "__main__":
    run({"game": game, "viewer": viewer}[sys.argv[1] if len(sys.argv) > 1 else "game"])
