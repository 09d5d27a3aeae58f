# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys typed as a player types them, and a stand-in for the mouse that plays the board by keys."""
from .board import ROWS, cell_at

TYPING_DELAY_MS = 40


def press(d, *keys):
    """Keys typed as a player types them, to the window that has the keyboard (XTEST, not sent events)."""
    d.run(["xdotool", "key", "--delay", str(TYPING_DELAY_MS), *keys])


class Keys:
    """Stands in for the mouse of game.Player: a click at a cell's middle becomes the cursor walked to that cell
    and Space. Keeps track of the cursor, which starts on the top-left cell."""

    def __init__(self, d, events):
        self.d, self.events = d, events
        self.at = (1, ROWS)

    def click(self, x, y):
        cell = cell_at(x, y)
        dx, dy = cell[0] - self.at[0], cell[1] - self.at[1]
        keys = (["Right"] * dx if dx > 0 else ["Left"] * -dx) + (["Up"] * dy if dy > 0 else ["Down"] * -dy)
        self.at = cell
        press(self.d, *keys, "space")
        self.events.pump()
