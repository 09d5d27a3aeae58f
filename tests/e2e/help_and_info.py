# SPDX-License-Identifier: GPL-3.0-or-later
"""The help buttons and the information dialog in a real X server: each help page shows in one viewer window
that outlives the game; without the help file the viewer says so and the game plays on; the dialog opens over
the main window and its caption changes after the icon click."""
import sys
import time

from pirkolo_e2e import accessible, desktop
from pirkolo_e2e.board import BUTTONS, INFO, cell_point
from pirkolo_e2e.desktop import VIEWER
from pirkolo_e2e.outcome import check, fail, run, wait_for


def viewer_titled(d, title):
    """The one viewer window, once it has the given title."""
    found = d.viewer_titled(title)
    if not found:
        names = [d.window_name(w) for w in d.windows_named(VIEWER)]
        fail(f"no single viewer window titled {title!r}: {names}")
    return found[0]


def pages():
    with desktop.Desktop() as d:
        d.start_game()
        for (x, y), title, shot in [(BUTTONS["anleitung"], "Pirkolo-Hilfe - Spielanleitung", "help_1.png"),
                                    (BUTTONS["basic"], "Pirkolo-Hilfe - Basic Code", "help_100.png"),
                                    (BUTTONS["cdrom"], "Pirkolo-Hilfe - Die gigantischen CD-ROM's", "help_2.png")]:
            d.click(x, y)
            viewer = viewer_titled(d, title)
            check(True, f"the viewer shows {title!r}")
            time.sleep(0.3)
            d.keep_screenshot(shot, viewer)
        check(len(d.pids_of("pirkolo-hilfe")) == 1, "one viewer process served all three pages")

        main = d.geometry()
        d.click(*BUTTONS["info"])  # "&Info Software"
        dialog = wait_for(lambda: d.windows_named("^Info$"), 5)
        check(dialog, "the information dialog opens")
        dialog = dialog[0]
        g = d.window_geometry(dialog)
        check((g["X"] - main["X"], g["Y"] - main["Y"]) == (55, 45), f"it stands at the main window + (55, 45): {g}")
        check((g["WIDTH"], g["HEIGHT"]) == (441, 311), "its client area is 441 x 311")
        time.sleep(0.3)
        d.keep_screenshot("about.png", dialog)
        d.click(*INFO["icon"], window=dialog)  # the program icon
        time.sleep(0.4)
        check(d.window_name(dialog) == "Info", "the caption waits for the camera's pause")
        check(wait_for(lambda: d.window_name(dialog) == "Pirkolo - letzte Änderung am 13.11.1998.", 3),
              "then reads 'Pirkolo - letzte Änderung am 13.11.1998.'")
        d.keep_screenshot("about_changed.png", dialog)
        d.click(*INFO["alles klar"], window=dialog)  # "Alles klar"
        check(wait_for(lambda: not d.windows_named("letzte Änderung"), 5), "'Alles klar' closes the dialog")

        d.click(*BUTTONS["ende"])  # "&Ende"
        check(d.game_ended(6), "the game ends")
        time.sleep(0.5)
        check(len(d.windows_named(VIEWER)) == 1, "the help viewer outlives the game")


def missing():
    with desktop.Desktop() as d:
        d.start_game(remove=["game.hlp"])
        a = accessible.Accessible(d.game.pid)
        d.click(*BUTTONS["basic"])  # "&Basic Code"
        viewer = viewer_titled(d, "Pirkolo-Hilfe - Fehler")
        check(True, "without game.hlp the viewer reports the problem in its own window")
        time.sleep(0.3)
        d.keep_screenshot("help_missing.png", viewer)
        d.click(*BUTTONS["neu"])  # "&Neues Spiel"
        a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
        d.click(*cell_point((1, 10)))
        report = a.wait_status(lambda s: s.startswith("Versuch Nr.1 ") or s.startswith("Du hast Maus"))
        check(True, f"and the game plays on: {report!r}")


if __name__ == "__main__":
    run({"pages": pages, "missing": missing}[sys.argv[1] if len(sys.argv) > 1 else "pages"])
