# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole games in a real X server, played with real mouse clicks and read through AT-SPI: one won by deducing
the mice from the distance reports, one lost with the limit 10. Prints the status lines as the player saw them."""
import sys

from pirkolo_e2e import desktop, game
from pirkolo_e2e.board import BUTTONS, CELLS, cell_point
from pirkolo_e2e.game import BANNER, Player
from pirkolo_e2e.outcome import check, run, wait_for


def win():
    with desktop.Desktop() as d:
        a = game.start(d)
        recording = d.record()
        p = game.new_easy_game(d, a)
        p.note(BANNER)
        check(p.probe_until_pinned(), f"the reports pin every hidden mouse to one cell after {p.tries} tries")
        p.press_pinned_mice()
        check(p.won == f"Gratulation - Sie haben alle Mäuse nach {p.tries} Versuchen gefunden - neues Spiel, neues Glück ?",
              f"won on try {p.tries}")
        game.await_end_of_win(a)
        d.keep_screenshot("won.png")
        check(recording.stop() > 0.05, "the cues reached the sound server")
        # The game is over: a press is refused with the message dialog. On a cell that shows nothing: a found
        # mouse's picture answers a click of its own.
        d.click(*cell_point(next(c for c in [(5, 6), *CELLS] if c not in p.pressed)))
        dialog = wait_for(lambda: a.dialog("Information"), 5)
        # It shows 'Drücken Sie bitte die Taste "Neues Spiel" um das Spiel zu starten !'; a screen reader reads
        # its spoken form, which tells that the game is over.
        spoken = "Das Spiel ist aus. Drücken Sie bitte die Taste Neues Spiel, um ein neues zu starten!"
        check(dialog is not None and a.texts(dialog) == [spoken],
              f"after the win a press asks for a new game: {a.texts(dialog) if dialog else None}")
        a.press(dialog, "OK")
        check(d.game.poll() is None, "the game still runs")
        return p.seen


def lose():
    with desktop.Desktop() as d:
        a = game.start(d)
        recording = d.record()
        d.click(*BUTTONS["neu"])  # "&Neues Spiel": the first game is played with 10 tries
        a.wait_status(lambda s: s == BANNER)
        p = Player(d, a)
        p.press((5, 5))
        for _ in range(9):
            p.press(p.safe_cell() or next(c for c in CELLS if c not in p.pressed))
        check(p.tries == 10, "ten tries made")
        p.press(p.safe_cell(), final=True)
        dialog = wait_for(lambda: a.dialog("Information"), 8)
        check(dialog is not None, "the loss dialog opens")
        # It shows "Über 10 Versuche - was soll das !"; its label is named by its spoken form, which is what
        # AT-SPI reads of it (the label offers no text of its own there).
        check(a.texts(dialog) == ["Verloren: über 10 Versuche. Was soll das!"],
              f"a screen reader hears it as a lost game: {a.texts(dialog)!r}")
        d.keep_screenshot("lost_dialog.png", (d.windows_named("^Information$") or [None])[0])
        a.press(dialog, "OK")
        p.note(a.wait_status(lambda s: s == "Hier hatten sich die Mäuse versteckt !", 5))
        p.note(a.wait_status(lambda s: s == "Neues Spiel - neues Glück ?", 10))
        d.keep_screenshot("lost.png")
        check(recording.stop() > 0.05, "the cues reached the sound server")
        check(d.game.poll() is None, "the game still runs")
        return p.seen


def test():
    # One game a process: the accessibility bus of a desktop ends with it.
    {"win": win, "lose": lose}[sys.argv[1] if len(sys.argv) > 1 else "win"]()


if __name__ == "__main__":
    run(test)
