# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys typed as a player types them, and a stand-in for the mouse that plays the board by keys."""
from .board import ROWS, cell_at
from .outcome import check, wait_for

TYPING_DELAY_MS = 40


def press(d, *keys):
    """Keys typed as a player types them, to the window that has the keyboard (XTEST, not sent events)."""
    d.run(["xdotool", "key", "--delay", str(TYPING_DELAY_MS), *keys])


def easy_game_to_the_board(d, a, events, words):
    """By keys alone: 15 tries (Alt+5), a new game (Alt+N) and Tabs to the board; returns the name the cell
    under the cursor is told by as the board takes the focus."""
    press(d, "alt+5")  # "1&5 Versuche"
    a.wait_status(lambda s: s == words.easy_mode)
    press(d, "alt+n")  # "&Neues Spiel"; the focus stays on it
    a.wait_status(lambda s: s == words.banner)
    # The board follows the nine buttons; the two disabled limit buttons take no focus.
    press(d, *["Tab"] * 7)
    check(wait_for(lambda: (events.pump(), events.focused)[1], 5), f"seven Tabs reach the board: {events.focused}")
    return events.focused[-1]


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
