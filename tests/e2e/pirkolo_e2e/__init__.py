# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests (tests/e2e), the input storm (tests/storm) and the package test share: the verdict
and the closing line (outcome), a real desktop to run the game on (desktop), the game's windows read through
AT-SPI (accessible), where things stand in the main window (board), the game's texts and a player that reads
them (game), keys typed as a player types them (keys), and the processes of a desktop (processes).

The scripts in tests/e2e find it beside them; the storm's scripts put tests/e2e on sys.path. Needs Debian's
/usr/bin/python3 where AT-SPI is read (pyatspi)."""
