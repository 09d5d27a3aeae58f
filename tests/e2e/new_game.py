# SPDX-License-Identifier: GPL-3.0-or-later
"""A real mouse click on "&Neues Spiel": the cue reaches the sound server, the four mice disappear from the
board and every tile pixel is the board's own; "&Ende" then plays its cue and ends the program."""
import os
import time

from pirkolo_e2e import desktop
from pirkolo_e2e.board import BUTTONS, board_matches
from pirkolo_e2e.outcome import check, run


def test():
    with desktop.Desktop() as d:
        d.start_game()
        board = desktop.Image.load(os.path.join(desktop.SOURCE, "res/pictures/board.png"))
        recording = d.record()
        d.click(*BUTTONS["neu"])  # "&Neues Spiel"
        time.sleep(1.0)
        peak = recording.stop()
        check(peak > 0.05, f"the cue reached the null sink (peak {peak:.3f})")
        shot = d.screenshot()
        d.keep_screenshot("new_game.png")
        check(board_matches(shot, board), "the four mice are hidden: the board shows only its own tiles")
        # The limit buttons: only "1&0 Versuche" stays enabled, the other two show their grey glyphs.
        check(shot.region(21, 304 + 4, 16, 16) != shot.region(21, 272 + 4, 16, 16), "1&2 Versuche is greyed")

        recording = d.record()
        d.click(*BUTTONS["ende"])  # "&Ende"
        check(not d.game_ended(1.2), "the program waits for the exit cue")
        check(d.game_ended(5), "and then ends")
        check(d.game.returncode == 0, "with exit code 0")
        check(recording.stop() > 0.05, "the exit cue reached the null sink")


if __name__ == "__main__":
    run(test)
