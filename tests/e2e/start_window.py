# SPDX-License-Identifier: GPL-3.0-or-later
"""The start window in a real X server: title, fixed size, centred, mouse pictures on their design cells, the
board's tile pixels, the axis labels and the status line."""
import os

from pirkolo_e2e import desktop
from pirkolo_e2e.board import LEFT, ROW, ROWS, TOP, board_matches, picture_at
from pirkolo_e2e.outcome import check, run

PICTURES = os.path.join(desktop.SOURCE, "res/pictures")


def tile_at(shot, left, top, tile):
    """Whether the picture tile shows with its top-left corner at left, top."""
    return shot.region(left, top, tile.width, tile.height) == tile.region(0, 0, tile.width, tile.height)


def test():
    with desktop.Desktop() as d:
        d.start_game()
        props = d.run(["xprop", "-id", d.window, "_NET_WM_NAME", "_NET_WM_ICON_NAME", "WM_NORMAL_HINTS",
                       "_NET_WM_ICON"]).stdout.decode()
        check('_NET_WM_NAME(UTF8_STRING) = " Pirkolo - Version 1.0"' in props, "title bar reads ' Pirkolo - Version 1.0'")
        check('_NET_WM_ICON_NAME(UTF8_STRING) = "Pirkolo - Version 1.0"' in props,
              "the task list names it 'Pirkolo - Version 1.0', without the blank")
        check("_NET_WM_ICON(CARDINAL)" in props and "Icon (32 x 32)" in props, "the window carries the 32 x 32 cog icon")
        check("minimum size: 553 by 404" in props and "maximum size: 553 by 404" in props, "fixed size 553 x 404")
        g = d.geometry()
        check((g["WIDTH"], g["HEIGHT"]) == (553, 404), f"client area 553 x 404 ({g})")
        check(abs(g["X"] - (1024 - 553) // 2) <= 1 and abs(g["Y"] - (768 - 404) // 2) <= 1, f"centred ({g})")

        shot = d.screenshot()
        d.keep_screenshot("start.png")
        board = desktop.Image.load(os.path.join(PICTURES, "board.png"))
        mouse = desktop.Image.load(os.path.join(PICTURES, "maus.png"))
        design = [picture_at(cell) for cell in [(4, 7), (4, 5), (7, 7), (7, 5)]]  # where the design put them
        check(all(tile_at(shot, l, t, mouse) for l, t in design), "the four mice stand on their design cells")
        check(board_matches(shot, board, skip=design), "every other board pixel is the board picture's")
        last = TOP + ROW * ROWS - 1  # the board control's last row, one below the picture
        check(shot.pixel(LEFT + 8, last) != shot.pixel(LEFT + 8, last - 1), "the board control's last row shows the marble")

        # Axis labels: red digits on white, beside the tiles of columns and rows 2, 4, 6, 8, 10.
        for left, top in [(182, 314), (232, 314), (282, 314), (332, 314), (381, 314),
                          (134, 266), (134, 221), (134, 175), (134, 128), (134, 84)]:
            area = [shot.pixel(left + i, top + j) for i in range(14) for j in range(16)]
            check((255, 255, 255) in area and any(p[0] > 200 and p[1] < 80 and p[2] < 80 for p in area),
                  f"axis label at {left},{top} is red on white")

        # The bevel line under the field picture and the status line's button face.
        check(shot.pixel(20, 224) == (128, 128, 128) and shot.pixel(20, 225) == (255, 255, 255), "bevel line")
        check(shot.pixel(2, 386) == (192, 192, 192), "status bar in button face")
        check(d.game.poll() is None, "the game still runs")


if __name__ == "__main__":
    run(test)
