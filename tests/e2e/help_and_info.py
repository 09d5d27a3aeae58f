# SPDX-License-Identifier: GPL-3.0-or-later
"""The help buttons and the information dialog in a real X server: each help page shows in one viewer window
that outlives the game; without the help file the viewer says so and the game plays on; the dialog opens over
the main window and its caption changes after the icon click."""
import sys
import time

import desktop
from desktop import check, wait_for

VIEWER = "^Pirkolo-Hilfe"


def viewer_titled(d, title):
    """The one viewer window, once it has the given title."""
    def look():
        windows = d.windows_named(VIEWER)
        return windows if len(windows) == 1 and d.window_name(windows[0]) == title else None
    found = wait_for(look, 8)
    if not found:
        names = [d.window_name(w) for w in d.windows_named(VIEWER)]
        desktop.fail(f"no single viewer window titled {title!r}: {names}")
    return found[0]


def pages():
    with desktop.Desktop() as d:
        d.start_game()
        for (x, y), title, shot in [((432 + 50, 272 + 12), "Pirkolo-Hilfe - Spielanleitung", "help_1.png"),
                                    ((432 + 50, 240 + 12), "Pirkolo-Hilfe - Basic Code", "help_100.png"),
                                    ((152 + 120, 336 + 12), "Pirkolo-Hilfe - Die gigantischen CD-ROM's", "help_2.png")]:
            d.click(x, y)
            viewer = viewer_titled(d, title)
            check(True, f"the viewer shows {title!r}")
            time.sleep(0.3)
            d.keep_screenshot(shot, viewer)
        check(len(d.pids_of("pirkolo-hilfe")) == 1, "one viewer process served all three pages")

        main = d.geometry()
        d.click(432 + 50, 304 + 12)  # "&Info Software"
        dialog = wait_for(lambda: d.windows_named("^Info$"), 5)
        check(dialog, "the information dialog opens")
        dialog = dialog[0]
        g = d.window_geometry(dialog)
        check((g["X"] - main["X"], g["Y"] - main["Y"]) == (55, 45), f"it stands at the main window + (55, 45): {g}")
        check((g["WIDTH"], g["HEIGHT"]) == (441, 311), "its client area is 441 x 311")
        time.sleep(0.3)
        d.keep_screenshot("about.png", dialog)
        d.click(8 + 16 + 12, 8 + 24 + 16, window=dialog)  # the program icon
        time.sleep(0.4)
        check(d.window_name(dialog) == "Info", "the caption waits for the camera's pause")
        check(wait_for(lambda: d.window_name(dialog) == "Pirkolo - letzte Änderung am 13.11.1998.", 3),
              "then reads 'Pirkolo - letzte Änderung am 13.11.1998.'")
        d.keep_screenshot("about_changed.png", dialog)
        d.click(10 + 55, 280 + 12, window=dialog)  # "Alles klar"
        check(wait_for(lambda: not d.windows_named("letzte Änderung"), 5), "'Alles klar' closes the dialog")

        d.click(432 + 50, 336 + 12)  # "&Ende"
        check(d.game_ended(6), "the game ends")
        time.sleep(0.5)
        check(len(d.windows_named(VIEWER)) == 1, "the help viewer outlives the game")


def missing():
    with desktop.Desktop() as d:
        d.start_game(remove=["game.hlp"])
        a = desktop.Accessible(d.game.pid)
        d.click(432 + 50, 240 + 12)  # "&Basic Code"
        viewer = viewer_titled(d, "Pirkolo-Hilfe - Fehler")
        check(True, "without game.hlp the viewer reports the problem in its own window")
        time.sleep(0.3)
        d.keep_screenshot("help_missing.png", viewer)
        d.click(16 + 50, 240 + 12)  # "&Neues Spiel"
        a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
        d.click(152 + 12, 80 + 12)
        report = a.wait_status(lambda s: s.startswith("Versuch Nr.1 ") or s.startswith("Du hast Maus"))
        check(True, f"and the game plays on: {report!r}")


if __name__ == "__main__":
    desktop.run({"pages": pages, "missing": missing}[sys.argv[1] if len(sys.argv) > 1 else "pages"])
