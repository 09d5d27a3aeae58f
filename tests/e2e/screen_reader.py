# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds beyond the screen, read through AT-SPI in a real X server: the windows are frames
named by their titles; cells are named in words ("Spalte 3, Zeile 10"); the limit buttons are checked while
their limit is chosen, and the board and the status line describe the running game; keys that change nothing
(a disabled limit's Alt key, the board's edge, Space on the target marker) are told as notifications while the
status line stays as it is; F5 says the last status text again; after a loss one notification names the four
cells where the mice hid, and those cells say so when the cursor visits them. Texts with figures are told in
their spoken forms (a new game with its limit, the reports in words, the loss message as a lost game); after the
loss the board and status line describe a lost game, and a press on a hiding place says the game is over. In the
information dialog the lines are read as sentences and Space on the icon tells the date in words.

The help viewer: its window a frame, within the screen and beside the game only where a readable page fits
(on 1024 x 768, 640 x 400 and at a scale of 1.5); its page a read-only document that refuses edits from
outside; a link reached by Tab, the page it leads to and "Zurück" are told."""
import re
import sys
import time

from pirkolo_e2e import desktop
from pirkolo_e2e.accessible import Events
from pirkolo_e2e.accessible import Accessible
from pirkolo_e2e.board import COLUMNS, ROWS
from pirkolo_e2e.game import AFTER_LOSS, BANNER, GERMAN, REPORT, SHOWN, start
from pirkolo_e2e.keys import press
from pirkolo_e2e.desktop import VIEWER
from pirkolo_e2e.outcome import check, fail, run, wait_for

CELL_NAME = re.compile(r"^Spalte (10|[1-9]), Zeile (10|[1-9])(, .*)?$")
HIDING = re.compile(r"Maus ([1-4]): Spalte (10|[1-9]), Zeile (10|[1-9])")


def said(events, predicate, timeout=5):
    """The first notification since the last call that matches, once it has come; None where none did."""
    def look():
        events.pump()
        return next((n for n in events.notifications[events.heard:] if predicate(n)), None)
    found = wait_for(look, timeout)
    events.heard = len(events.notifications)
    return found


def limit_buttons(a):
    import pyatspi

    buttons = {n.name: n for n in a.descendants(a.app) if n.name in ("10 Versuche", "12 Versuche", "15 Versuche")}
    return {name: b.getState().contains(pyatspi.STATE_CHECKED) for name, b in buttons.items()}


def node_named(a, name):
    return next((n for n in a.descendants(a.app) if n.name == name), None)


class Cursor:
    """The board's cursor, walked by keys; starts on the top-left cell."""

    def __init__(self, d):
        self.d, self.at = d, (1, ROWS)

    def go(self, cell, then=()):
        dx, dy = cell[0] - self.at[0], cell[1] - self.at[1]
        keys = (["Right"] * dx if dx > 0 else ["Left"] * -dx) + (["Up"] * dy if dy > 0 else ["Down"] * -dy)
        self.at = cell
        if keys or then:
            press(self.d, *keys, *then)


def game():
    with desktop.Desktop() as d:
        a = start(d)
        import pyatspi

        events = Events(pyatspi, d.game.pid)
        events.heard = 0
        d.focus()

        frames = [(w.getRoleName(), w.name) for w in a.windows()]
        check(("frame", " Pirkolo - Version 1.0") in frames, f"the main window is a frame named by its title: {frames}")
        check(limit_buttons(a) == {"10 Versuche": True, "12 Versuche": False, "15 Versuche": False},
              f"before any choice the first game's limit, 10, is the checked one: {limit_buttons(a)}")

        press(d, "alt+2")
        a.wait_status(lambda s: s.startswith("ExpandModus"))
        check(wait_for(lambda: limit_buttons(a) == {"10 Versuche": False, "12 Versuche": True, "15 Versuche": False}, 5),
              f"Alt+2 checks the button of 12: {limit_buttons(a)}")
        said(events, lambda n: False, 0.5)
        press(d, "alt+n")
        a.wait_status(lambda s: s == BANNER)
        told = said(events, lambda n: n.startswith("Neues Spiel"))
        check(told == "Neues Spiel mit 12 Versuchen: finde die vier versteckten Mäuse.",
              f"a new game is told as one, with its limit, while the screen shows the banner: {told!r}")
        status_bar = node_named(a, "Statuszeile")
        check("12 Versuchen" in status_bar.description, f"the status line describes the game: {status_bar.description!r}")

        # A disabled limit's key changes nothing on the screen, and is told.
        said(events, lambda n: False, 0.5)
        press(d, "alt+0")
        told = said(events, lambda n: n.startswith("10 Versuche"))
        check(told == "10 Versuche: nicht verfügbar", f"Alt+0 while its button is disabled is told: {told!r}")
        check(a.status() == BANNER, f"and the status line stays: {a.status()!r}")

        # The board: named, described, its cells named in words.
        press(d, "shift+Tab")
        check(wait_for(lambda: (events.pump(), events.focused)[1], 5), "Shift+Tab reaches the board")
        check(events.focused[-1] == "Spalte 1, Zeile 10", f"the top-left cell is named in words: {events.focused[-1]!r}")
        board = node_named(a, "Spielfeld")
        check(board is not None and board.getRoleName() == "table", "the board is a table named Spielfeld")
        check("Spiel mit 12 Versuchen, 0 davon gemacht" in board.description,
              f"the board describes the running game: {board.description!r}")

        # Its edges: the cursor stays, and says so.
        cursor = Cursor(d)
        for key in ["Up", "Left", "Home"]:
            press(d, key)
            told = said(events, lambda n: n.startswith("Rand"))
            check(told == "Rand, Spalte 1, Zeile 10", f"{key} at the top-left corner is told: {told!r}")
        check(a.status() == BANNER, "the status line stays")

        # Space on the target marker: nothing happens, and that is told. The first press that misses leaves it.
        marked = None
        for cell in [(1, 10), (2, 10), (3, 10), (4, 10)]:
            cursor.go(cell, ["space"])
            status = wait_for(lambda: (lambda s: s if s and s.startswith(("Versuch", "Du hast")) and s != BANNER else None)(a.status()), 5)
            if status and REPORT.match(status) and f"= {cell[0]},{cell[1]} " in status:
                marked = cell
                break
            time.sleep(2.2)  # a found mouse's pause
        check(marked is not None, "a press leaves the target marker")
        # The report is told as a voice reads it; the screen writes it as it always did.
        told = said(events, lambda n: n.startswith("Versuch"))
        check(told == GERMAN.spoken(status) and told.startswith(f"Versuch {marked[0]}: Spalte {marked[0]}, Zeile 10. "
                                                                "Entfernung zu Maus 1: "),
              f"the report {status!r} is told as {told!r}")
        before = a.status()
        said(events, lambda n: False, 0.5)
        press(d, "space")
        told = said(events, lambda n: "schon versucht" in n)
        name = f"Spalte {marked[0]}, Zeile {marked[1]}, Ziel: schon versucht"
        check(told == name, f"Space on the marker is told: {told!r}")
        time.sleep(0.5)
        check(a.status() == before, f"and nothing else happens: {a.status()!r}")

        # F5 says the last status text again, with the game's limit.
        press(d, "F5")
        told = said(events, lambda n: n.startswith(GERMAN.spoken(before)))
        check(told is not None and "Spiel mit 12 Versuchen" in told, f"F5 repeats the last status text: {told!r}")

        # Lose: go on pressing, one answer at a time, until the limit is passed.
        message = lambda: next((w for w in a.windows() if w is not None and w.name == "Information"), None)
        last = a.status()
        for cell in [(x, y) for y in range(ROWS, 0, -1) for x in range(1, COLUMNS + 1)][4:]:
            cursor.go(cell, ["space"])
            answer = wait_for(lambda: message() or (lambda s: s if s and s != last else None)(a.status()), 10)
            check(answer is not None, f"the press on {cell} is answered")
            if not isinstance(answer, str):
                break
            last = answer
            if answer.startswith("Du hast"):
                time.sleep(2.3)  # a found mouse's pause
        dialog = wait_for(message, 10)
        check(dialog is not None, "the game is lost: the message opens")
        check(a.texts(dialog) == ["Verloren: über 12 Versuche. Was soll das!"],
              f"the loss message is read as a lost game: {a.texts(dialog)}")
        lost = "Spiel mit 12 Versuchen verloren; das nächste hat 12 Versuche"
        check(node_named(a, "Spielfeld").description == lost and status_bar.description == lost,
              f"board and status line describe a lost game: {node_named(a, 'Spielfeld').description!r}")
        said(events, lambda n: False, 0.5)
        press(d, "Return")
        told = said(events, lambda n: n.startswith(SHOWN), 10)
        hiding = HIDING.findall(told or "")
        check(len(hiding) == 4, f"the loss names the four cells where the mice hid: {told!r}")
        a.wait_status(lambda s: s == AFTER_LOSS, 20)
        # Keys typed while the message came up were dropped: the cursor starts again from the top-left corner.
        # The cursor to the top-left corner, told as the cell that takes the focus; on a loaded machine a key
        # may still be held back by the message's end, so the keys go again until it is.
        def at_corner():
            events.pump()
            return any(n.startswith(f"Spalte 1, Zeile {ROWS}") for n in events.focused[-2:])
        for _ in range(3):
            press(d, "Home", *["Up"] * (ROWS - 1))
            if wait_for(at_corner, 3):
                break
        check(at_corner(), f"the cursor stands in the top-left corner: {events.focused[-3:]}")
        cursor.at = (1, ROWS)
        for mouse, x, y in hiding:
            cursor.go((int(x), int(y)))

            def told_there(x=x, y=y, mouse=mouse):
                events.pump()
                return any(f"Spalte {x}, Zeile {y}, " in n and f"Maus {mouse}" in n for n in events.focused[-3:])

            # The focus events reach the bus late on a loaded machine: waited for, not read after a fixed pause.
            check(wait_for(told_there, 5), f"the hiding cell of mouse {mouse} says so: {events.focused[-3:]}")
        cells = [n for n in events.focused if n.startswith("Spalte")]
        check(all(CELL_NAME.match(n) for n in cells), f"every cell told is named in words: {sorted(set(cells))[:4]}")
        check(status_bar.description == lost, f"after the loss, a lost game still: {status_bar.description!r}")

        # Space on the last hiding place: the screen answers as it always did, and speech says the game is over.
        said(events, lambda n: False, 0.5)
        press(d, "space")
        mouse = hiding[-1][0]
        a.wait_status(lambda s: s == f"Du hast Maus Nr.{mouse} bereits gefunden !")
        told = said(events, lambda n: n.startswith("Das Spiel ist aus"))
        check(told == f"Das Spiel ist aus: hier hatte sich Maus {mouse} versteckt. Alt+N beginnt ein neues Spiel.",
              f"a press after the end says the game is over: {told!r}")
        information_dialog(d, a, events)
        check(d.game.poll() is None, "the game still runs")


def information_dialog(d, a, events):
    """The information dialog: its lines read as sentences; Space on its icon tells the date in words."""
    press(d, "alt+i")
    box = wait_for(lambda: a.dialog("Info"), 8)
    check(box is not None, "Alt+I opens the information dialog")
    lines = [t for t in a.texts(box) if t and len(t.split()) >= 3]
    check(lines == ["Pirkolo für WIN95 und NT 4.0.", "Ein Spiel der Mäusewerkstatt.", "Kellerweg 1 - 99999 Käsedorf."],
          f"its lines are sentences of their own: {lines}")
    said(events, lambda n: False, 0.5)
    press(d, "Tab", "space")
    told = said(events, lambda n: n.startswith("Pirkolo:"), 5)
    check(told == "Pirkolo: letzte Änderung am dreizehnten November neunzehnhundertachtundneunzig.",
          f"Space on the icon tells the date of the last change: {told!r}")
    check(wait_for(lambda: box.name == "Pirkolo - letzte Änderung am 13.11.1998.", 5),
          f"and the title shows it as written: {box.name!r}")
    press(d, "Tab", "Return")
    check(wait_for(lambda: not d.windows_named("^Pirkolo - letzte Änderung"), 5), "Alles klar closes it")


def viewer(screen, scale=None):
    """The instructions opened by Alt+A on a screen of that size, at that scale."""
    with desktop.Desktop(screen=screen) as d:
        if scale:
            d.env["QT_SCALE_FACTOR"] = scale
        start(d)
        import pyatspi

        d.focus()
        press(d, "alt+a")
        shown = wait_for(lambda: d.windows_named(VIEWER), 8)
        check(shown, "the help viewer opens")
        pid = wait_for(lambda: (d.pids_of("pirkolo-hilfe") or [None])[0], 5)
        events = Events(pyatspi, pid)
        events.heard = 0
        v = Accessible(pid)
        frame = wait_for(lambda: next((w for w in v.windows() if w.name.endswith("Spielanleitung")), None), 8)
        check(frame is not None and frame.getRoleName() == "frame", f"the viewer's window is a frame named by its title: "
              f"{[(w.getRoleName(), w.name) for w in v.windows()]}")
        time.sleep(0.5)
        width, height = (int(n) for n in screen.split("x"))
        game, view = d.geometry(), d.window_geometry(shown[0])
        d.keep_screenshot(f"help_{screen}{'_' + scale if scale else ''}.png", "root")
        check(view["X"] >= 0 and view["Y"] >= 0 and view["X"] + view["WIDTH"] <= width
              and view["Y"] + view["HEIGHT"] <= height, f"the viewer {view} is within the screen {screen}")
        readable = 420 * float(scale or 1)
        check(view["WIDTH"] >= min(readable, width), f"its page is at least {readable:.0f} pixels wide: {view}")
        apart = (view["X"] >= game["X"] + game["WIDTH"] or view["X"] + view["WIDTH"] <= game["X"]
                 or view["Y"] >= game["Y"] + game["HEIGHT"] or view["Y"] + view["HEIGHT"] <= game["Y"])
        beside = width - game["X"] - game["WIDTH"] - 8 >= readable or game["X"] - 8 >= readable
        check(apart == beside, f"beside the game {game} only where that leaves a readable page: {view}")

        page = next((n for n in v.descendants(frame) if n.name == "Seite"), None)
        check(page is not None and page.getRoleName() == "document frame",
              f"the page is a document: {page.getRoleName() if page else None!r}")
        check(page.getState().contains(pyatspi.STATE_READ_ONLY) and not page.getState().contains(pyatspi.STATE_EDITABLE),
              "read-only, not editable")
        try:
            page.queryEditableText()
            fail("the page offers editing to other programs")
        except NotImplementedError:
            check(True, "the page offers no editing to other programs")
        text = page.queryText()
        check("Spielanleitung" in text.getText(0, 200), "its text is there to read")

        d.focus(shown[0])
        press(d, "Tab")
        told = said(events, lambda n: n.startswith("Verweis"))
        check(told == "Verweis: die Spielregeln in BASIC", f"Tab to a link tells which: {told!r}")
        press(d, "Return")
        told = said(events, lambda n: n.startswith("Seite"))
        check(told == "Seite Basic Code", f"Return follows it and tells the page: {told!r}")
        press(d, "alt+z")
        told = said(events, lambda n: n.startswith("Zurück"))
        check(told == "Zurück zur Seite Spielanleitung", f"Zurück tells the page shown again: {told!r}")
        check(d.game.poll() is None, "the game still runs")


if __name__ == "__main__":
    run({"game": game,
         "viewer": lambda: viewer("1024x768"),
         "viewer_small": lambda: viewer("640x400"),
         "viewer_scaled": lambda: viewer("1024x768", "1.5")}[sys.argv[1] if len(sys.argv) > 1 else "game"])
