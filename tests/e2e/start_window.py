# SPDX-License-Identifier: GPL-3.0-or-later
"""The start window in a real X server: title, fixed size, centred, mouse pictures on their design cells, the
board's tile pixels, the axis labels and the status line."""
import os

import desktop
from desktop import check

PICTURES = os.path.join(desktop.SOURCE, "res/pictures")


def board_matches(shot, board, skip=()):
    """Whether the board picture shows unchanged at 152, 80, apart from the 25 x 25 squares at skip."""
    for y in range(229):
        for x in range(249):
            if any(l <= 152 + x < l + 25 and t <= 80 + y < t + 25 for l, t in skip):
                continue
            if shot.pixel(152 + x, 80 + y) != board.pixel(x, y):
                return False
    return True


def tile_at(shot, left, top, tile):
    return shot.region(left, top, 24, 22) == tile.region(0, 0, 24, 22)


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
        design = [(227, 149), (227, 195), (302, 149), (302, 195)]  # cells (4,7) (4,5) (7,7) (7,5)
        check(all(tile_at(shot, l, t, mouse) for l, t in design), "the four mice stand on their design cells")
        check(board_matches(shot, board, skip=design), "every other board pixel is the board picture's")
        check(shot.pixel(160, 309) != shot.pixel(160, 308), "the board control's last row shows the marble")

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
    desktop.run(test)
