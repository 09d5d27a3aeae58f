# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in English, in a real X server, read through AT-SPI: a whole game won and one lost by mouse in the
locale LANG=en_US.UTF-8, and one won by keys with LANGUAGE=en beside LANG=de_DE.UTF-8. Every window, dialog,
announcement and help page is English, with no German text; the reports carry the same figures as in German,
one decimal with a "."."""
import re
import sys
import time

from pirkolo_e2e import accessible, desktop
from pirkolo_e2e.accessible import Events
from pirkolo_e2e.board import BUTTONS, CELLS, INFO, cell_point
from pirkolo_e2e.game import Player, Voice, Words, new_easy_game, start
from pirkolo_e2e.keys import Keys, easy_game_to_the_board, press
from pirkolo_e2e.outcome import check, fail, run, wait_for

BANNER = "Pirkolo - find the four mice hiding on the board before you run out of tries!"
VOICE = Voice("Try {n}: {cell}. Distance to {mice}.", "mouse {n}: {d}", "Column {x}, row {y}", ".", "You found mouse {n}!",
              "You won! You found all the mice in {n} tries. Fancy another game?",
              "New game of {n} tries: find the four hiding mice.", "Lost: more than {n} tries. Oh, come on!",
              "Game of {n} tries lost; the next one has {m} tries")
ENGLISH = Words(BANNER, "Try no.{n} - selected cell = {x},{y} - distance to ", "You found mouse no.", "Congratulations",
                "Mouse", "Status line", "Easy mode - your try limit is now 15", VOICE)
REPORT = re.compile(r"^Try no\.\d+ - selected cell = (10|[1-9]),(10|[1-9]) - distance to ( Mouse[1-4]=\d+\.\d(  )?)*$")
WON = re.compile(r"^Congratulations - you found all the mice in (1 try|\d+ tries) - fancy another game\?$")
VIEWER = "^Pirkolo Help"
CAPTIONS = {"New Game", "10 Tries", "12 Tries", "15 Tries", "Basic Code", "How to Play", "About Pirkolo", "Quit",
            "This way to the gigantic CD-ROMs"}
# What only German writes: its letters, and the words of the German game.
GERMAN = re.compile(r"[äöüÄÖÜß]|\b(Maus|Mäuse|Versuch\w*|Feld|Spiel\w*|Ziel|Hilfe\w*|Seite|Zurück|Anleitung|Ende|"
                    r"Fehler|Statuszeile|Glück|gefunden|finde|und|Alles klar|letzte|Änderung|Hier)\b")


def no_german(texts, where):
    german = [t for t in texts if t and GERMAN.search(t)]
    check(not german, f"no German in {where} ({len(texts)} texts): {german[:5]}")


def names_in(a):
    """The names of everything the game's windows show a screen reader."""
    names = []
    for window in a.windows():
        names.append(window.name)
        names += [n.name for n in a.descendants(window)]
    return names


def english_game(d):
    """Starts the game in English and checks its main window; returns its accessible windows."""
    a = start(d, ENGLISH)
    check(d.window_name(d.window) == " Pirkolo - Version 1.0", "the window keeps its title")
    buttons = {n.name for n in a.descendants(a.app) if n.getRoleName() in ("push button", "button")}
    check(CAPTIONS <= buttons, f"the nine buttons are English: {sorted(buttons)}")
    no_german(names_in(a), "the main window")
    d.keep_screenshot("en_main.png")
    return a


def help_pages(d):
    for (x, y), title in [(BUTTONS["anleitung"], "Pirkolo Help - How to play"),
                          (BUTTONS["basic"], "Pirkolo Help - Basic Code"),
                          (BUTTONS["cdrom"], "Pirkolo Help - The gigantic CD-ROMs")]:
        d.click(x, y)
        found = wait_for(lambda: [w for w in d.windows_named(VIEWER) if d.window_name(w) == title], 8)
        if not found:
            fail(f"no viewer window titled {title!r}: {[d.window_name(w) for w in d.windows_named('^Pirkolo')]}")
        time.sleep(0.3)
        d.keep_screenshot(f"en_help_{title.split(' - ')[1].replace(' ', '_')}.png", found[0])
        pids = d.pids_of("pirkolo-hilfe")
        check(len(pids) == 1, "one viewer shows the pages")
        text = d.viewer_text("Page")
        check(text is not None, "the viewer's page is named 'Page'")
        check(len(text) > 200, f"the page {title!r} has its text")
        no_german(text.splitlines() + names_in(accessible.Accessible(pids[0], "")), f"the page {title!r}")


def about(d):
    d.click(*BUTTONS["info"])  # "&About Pirkolo"
    dialog = wait_for(lambda: d.windows_named("^About Pirkolo$"), 5)
    check(dialog, "the information dialog opens as 'About Pirkolo'")
    dialog = dialog[0]
    time.sleep(0.3)
    d.keep_screenshot("en_about.png", dialog)
    d.click(*INFO["icon"], window=dialog)
    check(wait_for(lambda: d.window_name(dialog) == "Pirkolo - last changed on November 13, 1998.", 3),
          "the icon writes the date as English readers write it")
    return dialog


def mouse():
    with desktop.Desktop(locale={"LANG": "en_US.UTF-8"}) as d:
        a = english_game(d)
        d.click(*cell_point((5, 5)))  # no game runs
        dialog = wait_for(lambda: a.dialog("Information"), 5)
        check(dialog is not None and a.texts(dialog) == ['Please press the "New Game" button to start the game!'],
              "a press before a game asks for a new one, in English")
        d.keep_screenshot("en_message.png", (d.windows_named("^Information$") or [None])[0])
        a.press(dialog, "OK")
        check(wait_for(lambda: not d.windows_named("^Information$"), 5), "OK closes the message")
        time.sleep(0.5)

        p = new_easy_game(d, a, ENGLISH)
        p.note(BANNER)
        check(p.probe_until_pinned(), f"the English reports pin every hidden mouse after {p.tries} tries")
        p.press_pinned_mice()
        check(WON.match(p.won), f"won on try {p.tries}: {p.won!r}")
        reports = [t for t in p.seen if t.startswith("Try no.")]
        check(reports and all(REPORT.match(t) for t in reports),
              f"{len(reports)} reports in the German format, one decimal with a '.'")
        no_german(p.seen, "the status texts of a won game")
        time.sleep(5.5)
        d.keep_screenshot("en_won.png")

        # A lost game: ten tries on cells that hold no mouse, then one more.
        d.click(*BUTTONS["10"])
        a.wait_status(lambda s: s == "Standard mode - your try limit is now 10")
        d.click(*BUTTONS["neu"])
        a.wait_status(lambda s: s == BANNER)
        lost = Player(d, a, ENGLISH)
        lost.press((5, 5))
        for _ in range(9):
            lost.press(lost.safe_cell() or next(c for c in CELLS if c not in lost.pressed))
        lost.press(lost.safe_cell() or next(c for c in CELLS if c not in lost.pressed), final=True)
        dialog = wait_for(lambda: a.dialog("Information"), 8)
        # Its label shows "More than 10 tries - oh, come on!" and is named by its spoken form, which is what
        # AT-SPI reads of it (the label offers no text of its own there).
        check(dialog is not None and a.texts(dialog) == ["Lost: more than 10 tries. Oh, come on!"],
              f"the loss message is English, and a screen reader hears a lost game: {a.texts(dialog) if dialog else None!r}")
        a.press(dialog, "OK")
        lost.note(a.wait_status(lambda s: s == "This is where the mice were hiding!", 5))
        lost.note(a.wait_status(lambda s: s == "New game - better luck this time?", 10))
        no_german(lost.seen, "the status texts of a lost game")

        no_german(names_in(a), "the main window after the game")
        dialog = about(d)
        d.click(*INFO["alles klar"], window=dialog)  # "Got it"
        check(wait_for(lambda: not d.windows_named("^Pirkolo - last changed"), 5), "'Got it' closes the dialog")
        help_pages(d)
        d.click(*BUTTONS["ende"])  # "&Quit"
        check(d.game_ended(6), "Quit ends the game")


def keys():
    with desktop.Desktop(locale={"LANGUAGE": "en", "LANG": "de_DE.UTF-8"}) as d:
        a = english_game(d)
        import pyatspi

        events = Events(pyatspi, d.game.pid)
        keys = Keys(d, events)
        d.focus()
        cell = easy_game_to_the_board(d, a, events, ENGLISH)  # "1&5 Tries", "&New Game"
        check(cell == "Column 1, row 10", f"the cursor's cell is told in English: {cell!r}")
        p = Player(keys, a, ENGLISH)
        p.finds_may_pass_unread = True
        p.note(BANNER)
        check(p.probe_until_pinned(), f"the reports pin every hidden mouse after {p.tries} tries")
        p.press_pinned_mice()
        check(WON.match(p.won), f"won by keys on try {p.tries}: {p.won!r}")
        # Every status text told in its English spoken form: "Try 3: Column 4, row 7. Distance to mouse 1: 2.8".
        spoken = [ENGLISH.spoken(t) for t in p.seen]
        told = lambda s: any(n == s or n.startswith(s + " ") for n in events.notifications)
        wait_for(lambda: (events.pump(), told(spoken[-1]))[1], 5)
        missing = [s for s in spoken if not told(s)]
        check(not missing, f"each of the {len(p.seen)} status texts was told in English words: missing {missing}")
        check(spoken[0] == "New game of 15 tries: find the four hiding mice.", f"the new game is told: {spoken[0]!r}")
        screen_format = [n for n in events.notifications if re.search(r"no\.|Mouse\d=|\d,\d", n)]
        check(not screen_format, f"no notification reads figures the screen's way: {screen_format[:3]}")
        print("  told:", *events.notifications, sep="\n    ", flush=True)
        no_german(list(events.notifications) + list(events.focused), "what a screen reader was told")
        time.sleep(5.5)  # the celebration's pause
        board = next(n for n in a.descendants(a.app) if n.name == "Board")
        check(board.description == f"Game won in {p.tries} tries; the next one has 15 tries",
              f"the board describes the game that was won: {board.description!r}")
        # The information dialog by keys: its lines as sentences, the icon's date told in words.
        press(d, "alt+a")  # "&About Pirkolo"
        box = wait_for(lambda: a.dialog("About Pirkolo"), 8)
        check(box is not None, "Alt+A opens the information dialog")
        lines = [t for t in a.texts(box) if t and len(t.split()) >= 3]
        check(lines == ["Pirkolo for WIN95 and NT 4.0.", "A game from the Mouse Workshop.",
                        "1 Cellar Lane - Cheeseville 99999."], f"its lines are sentences of their own: {lines}")
        events.pump()
        heard = len(events.notifications)
        press(d, "Tab", "space")
        date = "Pirkolo: last changed on November the thirteenth, nineteen ninety-eight."
        check(wait_for(lambda: (events.pump(), date in events.notifications[heard:])[1], 5),
              f"Space on the icon tells the date in words: {events.notifications[heard:]}")
        press(d, "Tab", "Return")
        check(wait_for(lambda: not d.windows_named("^Pirkolo - last changed"), 5), "Got it closes it")
        cells = [n for n in events.focused if n.startswith("Column ")]
        check(any(", Mouse " in n or ", Target" in n for n in cells),
              f"a cell says in English what lies on it: {sorted(set(n for n in cells if ', ' in n))[:3]}")
        press(d, "alt+p")  # "How to &Play"
        check(wait_for(lambda: [w for w in d.windows_named(VIEWER) if d.window_name(w) == "Pirkolo Help - How to play"],
                       8), "Alt+P opens the English instructions")


if __name__ == "__main__":
    run({"mouse": mouse, "keys": keys}[sys.argv[1] if len(sys.argv) > 1 else "mouse"])
