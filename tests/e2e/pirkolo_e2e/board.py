# SPDX-License-Identifier: GPL-3.0-or-later
"""Where things stand in the game's windows, in client pixels: the board and its cells, as src/Spielregeln.h
lays them out (its lines are read here, so that the game and its tests cannot disagree), and the buttons that
the tests press.

The board picture Image3 stands at (LEFT, TOP) of the main window. Column X (1..10 from the left) starts at
LEFT + COLUMN * (X - 1), row Y (1..10 from the bottom) at TOP + ROW * (ROWS - Y); the picture of a mouse on a
cell stands at that corner, PICTURE pixels square."""
import os
import re

from .desktop import SOURCE
from .outcome import fail

HEADER = os.path.join(SOURCE, "src", "Spielregeln.h")


def _read_header():
    try:
        with open(HEADER, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        fail(f"the board's geometry cannot be read: {e} (PIRKOLO_SOURCE_DIR names the checkout)")
    return {name: int(value) for name, value in
            re.findall(r"^inline constexpr int32_t (\w+) = (-?\d+);", text, re.MULTILINE)}


def _constant(constants, name):
    if name not in constants:
        fail(f"{HEADER} has no line 'inline constexpr int32_t {name} = ...;': the board's geometry is unknown")
    return constants[name]


_constants = _read_header()
LEFT = _constant(_constants, "BrettLinks")
TOP = _constant(_constants, "BrettOben")
COLUMN = _constant(_constants, "FeldBreite")
ROW = _constant(_constants, "FeldHoehe")
COLUMNS = _constant(_constants, "Spalten")
ROWS = _constant(_constants, "Zeilen")
PICTURE = _constant(_constants, "BildGroesse")

CELLS = [(x, y) for x in range(1, COLUMNS + 1) for y in range(1, ROWS + 1)]


def picture_at(cell):
    """The top-left corner of the picture that stands on a cell (a mouse's, the target's)."""
    x, y = cell
    return LEFT + COLUMN * (x - 1), TOP + ROW * (ROWS - y)


def cell_point(cell):
    """The middle of a cell's tile, where a press on it goes, in client pixels of the main window."""
    left, top = picture_at(cell)
    return left + PICTURE // 2, top + PICTURE // 2


def cell_at(x, y):
    """The cell whose tile holds the client pixel (x, y) of the main window: the inverse of cell_point."""
    return 1 + (x - LEFT) // COLUMN, ROWS - (y - TOP) // ROW


def board_matches(shot, board, skip=()):
    """Whether the board picture shows unchanged on the screenshot of the main window, apart from the pictures
    whose top-left corners are at skip."""
    for y in range(board.height):
        for x in range(board.width):
            if any(l <= LEFT + x < l + PICTURE and t <= TOP + y < t + PICTURE for l, t in skip):
                continue
            if shot.pixel(LEFT + x, TOP + y) != board.pixel(x, y):
                return False
    return True


# Client-area centres of the main window's buttons.
BUTTONS = {"neu": (66, 252), "10": (66, 284), "12": (66, 316), "15": (66, 348), "basic": (482, 252),
           "anleitung": (482, 284), "info": (482, 316), "ende": (482, 348), "cdrom": (276, 348)}
# Places in the information dialog's client area.
INFO = {"icon": (8 + 16 + 12, 8 + 24 + 16), "alles klar": (10 + 55, 280 + 12)}
