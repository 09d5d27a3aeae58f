# SPDX-License-Identifier: GPL-3.0-or-later
"""An input storm: random presses on cells and buttons, double and right clicks, keys and mnemonics, close
requests, quits ("&Ende" or a close request) followed by a fresh start, and now and then a game played to its
end by what its reports tell of the mice (hunt), fired at the game in a real X
server over every state it has (its pauses, the dialogs, the viewer), with invariants read from outside after
every burst. Among them the count of every game: the status texts the game announces, read by a process of
its own (announcements.py) and held to the way the game counts its tries (games.py), so that a win's count is
known to be the presses that game counted, whatever the storm sent. Runs the AddressSanitizer build
where there is one. Prints its seed; the same seed replays the same storm.

Usage: storm.py [events] [seed] [quits per 100 events] [hunts per 100 events]
       (defaults: 2000 events, a seed from the clock, 1 quit and 2 hunts per 100 events; a hunt plays a whole
       game with its pauses, some 15 s, so long runs may want fewer)
SIGUSR1 ends a run early, as if its events were done: the last game ends, and its figures are printed and
judged as ever."""
import os
import random
import re
import signal
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))  # pirkolo_e2e
import announcements  # noqa: E402
import games  # noqa: E402
import leaks  # noqa: E402
from pirkolo_e2e import accessible, desktop  # noqa: E402
from pirkolo_e2e.board import BUTTONS, INFO, cell_point  # noqa: E402
from pirkolo_e2e.game import AFTER_LOSS, AGAIN, BANNER, FOUND, MODE, REPORT, SHOWN, WON  # noqa: E402
from pirkolo_e2e.outcome import fail, run, wait_for  # noqa: E402
from pirkolo_e2e.processes import alive  # noqa: E402
from pointer import Pointer  # noqa: E402
from repaint import RepaintProbe  # noqa: E402

# Every text the status line shows; the banner stands with a blank in front of it at the program's start.
TEXTS = [re.compile(r"^ ?" + re.escape(BANNER) + "$"), REPORT, FOUND, AGAIN, MODE, WON,
         re.compile("^" + re.escape(SHOWN) + "$"), re.compile("^" + re.escape(AFTER_LOSS) + "$")]
PROGRESS_SECONDS = 25  # a line well within the 30 s after which the test command says a stage is silent
REPAINT_LIMIT = 0.100  # seconds
LIMITS = {"10 Versuche": 10, "12 Versuche": 12, "15 Versuche": 15}
KEYS = ["alt+n", "alt+0", "alt+2", "alt+5", "alt+b", "alt+a", "alt+i", "alt+h", "Return", "space", "Escape",
        "Tab", "x"]


def sanitizer_reports(d, key_copy_site):
    """The sanitizer reports of this desktop's programs that tell of an error (a file that only lists the
    suppressions used is none, and one of Qt's key copies alone is Qt's: see leaks.py), and how many of Qt's
    key copies were left out."""
    errors, qt = [], 0
    for f in sorted(os.listdir(d.tmp)):
        if f.startswith("asan"):
            text = leaks.read(os.path.join(d.tmp, f))
            if leaks.qt_key_copies_only(text, key_copy_site):
                qt += 1
            elif "ERROR: " in text or "runtime error:" in text:
                errors.append(text)
    return errors, qt


def print_reports(d, key_copy_site):
    """Prints the sanitizer reports that tell of an error; returns how many there are, and how many of Qt's
    key copies were left out."""
    errors, qt = sanitizer_reports(d, key_copy_site)
    for text in errors:
        print(text[:6000], flush=True)
    return len(errors), qt


def ended_cleanly(d, key_copy_site):
    """Whether the game that has ended ended without an error of its own: exit 0, or the sanitizer's exit 1
    for nothing but Qt's key copies."""
    code = d.game.returncode
    report = leaks.read(os.path.join(d.tmp, f"asan.{d.game.pid}"))
    return code == 0 or (code == 1 and leaks.qt_key_copies_only(report, key_copy_site))


class Progress:
    """A short line at least every PROGRESS_SECONDS, told by a thread of its own whatever the storm is busy with
    (a hunt, a quit that waits for the game, a game's start): a run that prints nothing for minutes cannot be
    told from one that hangs. The storm's own progress lines count as lines. The storm and the place of Qt's
    key copies are set as they become known."""

    def __init__(self, started, d):
        self.started, self.d = started, d
        self.storm = self.key_copy_site = None
        self.last = time.monotonic()
        self.lock = threading.Lock()
        self.done = threading.Event()
        self.thread = threading.Thread(target=self._tell, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.done.set()
        self.thread.join()
        return False

    def say(self, line):
        """Prints one of the storm's own progress lines."""
        with self.lock:
            print(line, flush=True)
            self.last = time.monotonic()

    def figures(self):
        s = self.storm
        errors = len(sanitizer_reports(self.d, self.key_copy_site)[0])
        return (f"{s.events if s else 0} events, {time.monotonic() - self.started:.0f} s,"
                f" {s.tally('games') if s else 0} games judged, {errors} errors (sanitizer reports) so far")

    def _tell(self):
        while not self.done.wait(1):
            with self.lock:
                if time.monotonic() - self.last < PROGRESS_SECONDS:
                    continue
                try:
                    line = self.figures()
                except Exception:  # noqa: BLE001 - read while the storm changed it; told a second later
                    continue
                print(f"storm: progress: {line}", flush=True)
                self.last = time.monotonic()


class Storm:
    def __init__(self, d, rng, quit_share, hunt_share, seed, replay, key_copy_site):
        self.d, self.rng, self.quit_share, self.seed, self.replay = d, rng, quit_share, seed, replay
        self.hunt_share = hunt_share  # of the events: a game played to its end by its reports (see hunt)
        self.hunt_seconds = 0.0
        self.key_copy_site = key_copy_site
        self.reader = self.run = None  # the announcements of the program that runs, and its games
        self.runs = []  # the games of the runs that have ended
        self.slowest_read = 0.0  # of a notification's name, over all runs
        self.overtaken = 0  # names not trusted because the game had shown their object again (announcements.py)
        self.pointer = Pointer(d.env["DISPLAY"])
        self.repaint = RepaintProbe(d.env["DISPLAY"])
        self.repaint_misses = 0  # probes over the limit that the probe straight after did not confirm
        self.events = self.bursts = self.quits = self.hunts = 0
        self.slowest = 0.0
        self.most_dialogs = 0
        self.seen = set()
        self.key_quits = self.close_quits = 0

    def start(self):
        # Since this game started: a key that presses the focused button, a close request at the main window
        # (either may end the game some seconds later, once the handler that runs has finished), and when
        # the main window was seen closed after a close request.
        self.pressed_by_key = self.close_requested = False
        self.closing_since = None
        # The next reader starts before the game does, while the last one still listens (see Reader); the
        # last one is ended once it has taken what its game sent before that ended.
        reader = announcements.Reader(self.d)
        if self.reader is not None:
            self.close_run()
        self.reader, self.run = reader, games.Run()
        self.d.start_game_under([])
        pid = self.d.game_pid()
        self.reader.follow(pid)
        self.a = accessible.Accessible(pid)
        g = self.d.geometry()
        self.origin = (g["X"], g["Y"])
        # The left part of the status line: on the main window's bottom edge, where no dialog of the game
        # stands (they open over the middle, and the viewer beside it).
        self.probed_part = (8, g["HEIGHT"] - 14, 240, 10)

    def take(self):
        """Holds the game's announcements since the last take to the game's count."""
        for obj, text in self.reader.take():
            self.judge(obj, text)

    def close_run(self):
        """Takes the last announcements of a program that has ended, and ends its reader."""
        for obj, text in self.reader.finish():
            self.judge(obj, text, more=False)
        self.slowest_read = max(self.slowest_read, self.reader.slowest_read)
        self.overtaken += self.reader.overtaken
        self.runs.append(self.run)
        self.run = None

    def judge(self, obj, text, more=True):
        problem = self.run.add(obj, text)
        if problem is None:
            return
        # What came just after is shown too: a text read late would stand again, from the same object, there.
        if more:
            time.sleep(2)
            for later in self.reader.take():
                self.run.note(*later)
        print("the game's texts as announced, from its New Game on ([n]: which of the status bar's notification"
              " objects announced it):\n" + self.run.listing(), flush=True)
        output = self.d.game_output()
        fail(f"{problem}; seed {self.seed} (replay: {self.replay});"
             f" the game runs: {self.d.game.poll() is None}, it printed {output!r}")

    def tally(self, name):
        """A count of the games judged, over all runs."""
        return sum(getattr(run, name) for run in self.runs + ([self.run] if self.run else []))

    def press(self, x, y, button=1, count=1):
        """A press at x, y in the main window."""
        self.pointer.click(self.d.window, self.origin[0] + x, self.origin[1] + y, button, count)

    def event(self):
        d, rng = self.d, self.rng
        r = rng.random()
        self.events += 1
        if r < self.hunt_share:
            began = time.monotonic()
            self.hunt()
            self.hunt_seconds += time.monotonic() - began
        elif r < 0.45:
            cell = (rng.randint(1, 10), rng.randint(1, 10))
            button = rng.choice([1, 1, 1, 3, 2])
            x, y = cell_point(cell)
            if rng.random() < 0.15:
                self.press(x, y, 1, count=2)  # a double click
            else:
                self.press(x, y, button)
        elif r < 0.75:
            name = rng.choice(["neu", "neu", "10", "12", "15", "basic", "anleitung", "cdrom", "info"])
            self.press(*BUTTONS[name])
        elif r < 0.90:
            key = rng.choice(KEYS)
            if key in ("Return", "space"):
                self.pressed_by_key = True
            # Typed as a player types, through the X server to the window that has the focus. Keys sent to a
            # window are not seen by the server: where the window that took the press lost the focus before
            # the release (a dialog opened on the press), the server would hold the key down for good.
            d.run(["xdotool", "key", key], check=False)
        elif r < 1 - self.quit_share:
            self.answer_dialogs()
        elif rng.random() < 1 / 3:
            # A close request in the middle of whatever runs; a modal dialog keeps it from the window.
            self.pointer.request_close(d.window)
            self.close_requested = True
        else:
            self.quit_and_restart(by_close=rng.random() < 0.5)

    def hunt(self):
        """Plays the game that runs (a new one where none does) to its end by what its reports tell of the mice:
        random presses hardly ever find all four within the limit, and only a win tells its count. The mice
        that the reports have pinned down are pressed one straight after the other, so that the game holds the
        later presses back during a find's pause and answers them afterwards."""
        if not self.repaint.viewable(self.d.window):
            return  # closed by a close request: the game is ending
        self.hunts += 1
        self.answer_dialogs()
        self.take()
        game = self.run.game
        if game is None or game.over is not None or game.untold:
            self.press(*BUTTONS["neu"])
            if not self.await_game(lambda: self.run.game is not game):
                return
        for _ in range(25):
            game = self.run.game
            if game.over is not None or game.untold:
                return
            candidates = game.candidates()  # none is empty: the judge holds the reports to that
            if not candidates:
                # All four found, and the win not told yet.
                self.await_game(lambda: game.over is not None or self.run.game is not game)
                return
            pinned = sorted({cells[0] for cells in candidates.values() if len(cells) == 1})
            fewest = min(candidates.values(), key=len)
            cells = pinned or [self.rng.choice(fewest)]
            counted = game.presses()
            for cell in cells:
                self.press(*cell_point(cell))
                time.sleep(0.05)
            if not self.await_game(lambda: game.presses() >= counted + len(cells) or game.over is not None
                                   or self.run.game is not game, 5 + 3 * len(cells)):
                return

    def await_game(self, answered, timeout=8):
        """Waits for the game's announcements to tell that it has answered; the loss's message is answered
        meanwhile. False where it did not within the timeout."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.take()
            if answered():
                return True
            self.answer_dialogs()
            time.sleep(0.1)
        return False

    def answer_dialogs(self):
        try:
            # The last opened first: a message dialog that opened over another keeps that one from closing.
            dialogs = [w for w in self.a.windows() if w.name == "Information"]
            for dialog in reversed(dialogs):
                for button in self.a.buttons(dialog, "OK"):
                    accessible.press(button)
                    break
        except Exception:  # noqa: BLE001 - gone meanwhile, or the program has ended
            pass
        # The information dialog is a window of its own that a click on the main window can cover (there is
        # no window manager); it is answered where it stands.
        for window in self.d.windows_named("^Info$") + self.d.windows_named("letzte Änderung"):
            try:
                self.d.click(*INFO["alles klar"], window=window)  # "Alles klar"
            except Exception:  # noqa: BLE001 - closed meanwhile
                pass

    def quit_and_restart(self, by_close=False):
        """Ends the game by "&Ende" or by a close request at its window, and starts it afresh."""
        self.quits += 1
        self.close_quits += by_close
        pid = self.a.pid
        # Both can be kept from the window by a modal dialog; the dialogs are answered until the game ends.
        end = time.monotonic() + 40
        while alive(pid) and time.monotonic() < end:
            self.answer_dialogs()
            try:
                if by_close:
                    self.pointer.request_close(self.d.window)
                else:
                    self.d.click(*BUTTONS["ende"])
            except Exception:  # noqa: BLE001 - the window went away meanwhile
                pass
            wait_for(lambda: not alive(pid), 3)
        if alive(pid):
            try:
                print("windows:", [w.name for w in self.a.windows()], "status:", self.a.status())
            except Exception:  # noqa: BLE001
                pass
            self.d.keep_screenshot("storm_quit_lost.png", window="root")
            if os.environ.get("STORM_GDB"):
                print(self.d.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply 1 bt 30"], check=False).stdout.decode()[-6000:])
            how = "a close request" if by_close else "Ende"
            fail(f"quit lost: the game (pid {pid}) still runs 40 s after {how}; {self.d.game_output()!r}")
        self.d.game.wait(10)
        if not ended_cleanly(self.d, self.key_copy_site):
            print_reports(self.d, self.key_copy_site)
            fail(f"the game ended with exit {self.d.game.returncode}: {self.d.game_output()!r}")
        self.start()

    def check(self):
        self.bursts += 1
        self.take()
        start = time.monotonic()
        status = self.a.status()
        took = time.monotonic() - start
        self.slowest = max(self.slowest, took)
        pressed_by_key, close_requested = self.pressed_by_key, self.close_requested
        if status is None:
            if not alive(self.a.pid):
                self.d.game.wait(10)
                if ended_cleanly(self.d, self.key_copy_site) and (pressed_by_key or close_requested):
                    # The close request was taken, or Tab took the focus to "&Ende" and Return or Space
                    # pressed it: the player's quit.
                    self.quits += 1
                    self.close_quits += close_requested
                    self.key_quits += not close_requested
                    self.start()
                    return
                print_reports(self.d, self.key_copy_site)
                fail(f"the game is gone: exit {self.d.game.returncode}; it printed {self.d.game_output()!r}")
            return  # the tree was being rebuilt; read again after the next burst
        self.check_closing(close_requested)
        if took > 5:
            fail(f"the game took {took:.1f} s to answer")
        match = next((m for m in (t.match(status) for t in TEXTS) if m), None)
        if match is None:
            fail(f"status line is none of the game's texts: {status!r}")
        self.seen.add(TEXTS.index(match.re))
        enabled = self.enabled_limits()
        if enabled is not None and len(enabled) not in (1, 3):
            # The three are read one after the other, and a game can end or begin between the reads: read
            # again once the window has had time to settle.
            time.sleep(0.5)
            enabled = self.enabled_limits()
        if enabled is not None and len(enabled) not in (1, 3):
            self.d.keep_screenshot("storm_limits.png")
            fail(f"limit buttons enabled: {enabled}; expected all three or the current limit's alone;"
                 f" status {self.a.status()!r}")
        limit = LIMITS[enabled[0]] if enabled and len(enabled) == 1 else 15
        if match.re is REPORT and int(match["try"]) > limit:
            fail(f"a report's try number {match['try']} exceeds the limit {limit}")
        self.check_repaint()
        dialogs = self.open_dialogs()
        if dialogs > 1:
            # The accessibility tree can list a dialog that has just closed beside the next one: read again.
            time.sleep(0.5)
            dialogs = self.open_dialogs()
        self.most_dialogs = max(self.most_dialogs, dialogs)
        if dialogs > 1:
            fail(f"{dialogs} message dialogs open at once")

    def check_repaint(self):
        """The main window draws an uncovered part of itself anew within 100 ms, in whatever state the game
        is. A probe over the limit is repeated at once, and only a second one over it fails: on a loaded
        machine the storm itself can be kept from running for longer than that."""
        if not self.repaint.viewable(self.d.window):
            return  # closed by a close request; the game is ending
        took = self.repaint.probe(self.d.window, self.origin, self.probed_part)
        if took is not None and took <= REPAINT_LIMIT:
            return
        again = self.repaint.probe(self.d.window, self.origin, self.probed_part)
        if again is not None and again <= REPAINT_LIMIT:
            self.repaint_misses += 1
            return
        if not self.repaint.viewable(self.d.window):
            return
        self.d.keep_screenshot("storm_repaint.png", window="root")
        fail(f"the window took {'over 2 s' if again is None else f'{again * 1000:.0f} ms'} to repaint"
             f" (the probe before: {'over 2 s' if took is None else f'{took * 1000:.0f} ms'});"
             f" status {self.a.status()!r}")

    def check_closing(self, close_requested):
        """A close request that the main window took must end the game once the handler that runs has
        finished (the longest, a lost game's, takes a few seconds and a dialog that the storm answers)."""
        if close_requested and self.closing_since is None and not self.d.windows_named(desktop.MAIN_TITLE):
            self.closing_since = time.monotonic()
        if self.closing_since is not None and time.monotonic() - self.closing_since > 30:
            self.d.keep_screenshot("storm_close_lost.png", window="root")
            fail(f"quit lost: the main window closed 30 s ago and the game (pid {self.a.pid}) still runs;"
                 f" windows {[w.name for w in self.a.windows()]}")

    def open_dialogs(self):
        """The message dialogs that are on screen."""
        try:
            showing = self.a.pyatspi.STATE_SHOWING
            return sum(1 for w in self.a.windows() if w.name == "Information" and w.getState().contains(showing))
        except Exception:  # noqa: BLE001 - the tree changed while it was read
            return 0

    def enabled_limits(self):
        """The names of the limit buttons that are enabled, or None where the three could not all be read."""
        try:
            found, enabled = 0, []
            for n in self.a.descendants(self.a.app):
                if self.a.is_button(n) and n.name in LIMITS:
                    found += 1
                    if n.getState().contains(self.a.pyatspi.STATE_ENABLED):
                        enabled.append(n.name)
            return enabled if found == len(LIMITS) else None
        except Exception:  # noqa: BLE001 - the tree changed while it was read
            return None


def main():
    events = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else int(time.time())
    quits = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    hunts = float(sys.argv[4]) if len(sys.argv) > 4 else 2.0
    replay = f"storm.py {events} {seed} {quits:g} {hunts:g}"
    print(f"storm: {events} events, seed {seed}, {quits:g} quits and {hunts:g} hunts per 100 events"
          f" (replay: {replay})", flush=True)
    asan = os.path.join(desktop.SOURCE, "build/asan/bin/pirkolo")
    if "PIRKOLO_BINARY" not in os.environ and os.access(asan, os.X_OK):
        desktop.GAME = asan
    print("binary:", desktop.GAME, flush=True)
    rng = random.Random(seed)
    started = time.monotonic()
    with desktop.Desktop() as d, Progress(started, d) as told:
        reports = os.path.join(d.tmp, "asan")
        # The slow unwinder names the frames in Qt (built without frame pointers), which the suppressions of Qt's
        # own leaks at the end of a program need (tests/lsan.supp).
        d.env["ASAN_OPTIONS"] = f"detect_leaks=1:fast_unwind_on_malloc=0:log_path={reports}"
        d.env["LSAN_OPTIONS"] = "suppressions=" + os.path.join(desktop.SOURCE, "tests", "lsan.supp")
        d.env["UBSAN_OPTIONS"] = f"print_stacktrace=1:log_path={reports}"
        site = told.key_copy_site = leaks.learn_key_copy_site(d)
        print(f"storm: Qt's key copies, leaked where the game ends within its accessibility bridge's wait, are"
              f" allocated at {site}" if site else "storm: ending the game within Qt's key wait leaks nothing",
              flush=True)
        s = told.storm = Storm(d, rng, quits / 100, hunts / 100, seed, replay, site)
        s.start()
        stop = []
        signal.signal(signal.SIGUSR1, lambda *_: stop.append(s.events))
        progress = 1000
        while s.events < events and not stop:
            for _ in range(rng.randint(5, 40)):
                s.event()
                time.sleep(rng.choice([0, 0, 0.01, 0.05, 0.2]))
            s.check()
            if s.events >= progress:
                progress += 1000
                told.say(f"storm: {s.events} events, {s.quits} quits, {time.monotonic() - started:.0f} s")
        if stop:
            print(f"storm: asked to stop (SIGUSR1) after {stop[0]} events; ending with {s.events}", flush=True)
        s.quit_and_restart()  # the last game ends too, so that its leaks are counted
        s.close_run()
        viewers = len(d.pids_of("pirkolo-hilfe"))
        found, qt_leaks = print_reports(d, site)
        print(f"storm: {s.events} events in {s.bursts} bursts, {s.quits} quits ({s.close_quits} by close requests,"
              f" {s.key_quits} by keys),"
              f" {time.monotonic() - started:.0f} s;"
              f" slowest answer {s.slowest * 1000:.0f} ms; most message dialogs at once {s.most_dialogs};"
              f" {len(s.seen)} of {len(TEXTS)} kinds of status text seen; viewers running {viewers};"
              f" sanitizer reports {found} (and {qt_leaks} of Qt's key copies alone); {s.hunts} hunts"
              f" ({s.hunt_seconds:.0f} s)", flush=True)
        times = sorted(s.repaint.times)
        if times:
            print(f"storm: {len(times)} repaint probes: median {times[len(times) // 2] * 1000:.1f} ms,"
                  f" 99th percentile {times[len(times) * 99 // 100] * 1000:.1f} ms, slowest {times[-1] * 1000:.1f} ms;"
                  f" {s.repaint_misses} over {REPAINT_LIMIT * 1000:.0f} ms that the next probe did not confirm",
                  flush=True)
        print(f"storm: {s.tally('games')} games in {len(s.runs)} runs judged by their announcements:"
              f" {s.tally('wins')} wins whose count was the presses counted, {s.tally('losses')} losses on the"
              f" try after the limit; {sum(len(r.announced) for r in s.runs)} notifications, {s.tally('unread')}"
              f" unread ({s.overtaken} of them overtaken), {s.tally('skipped')} skipped; {s.tally('untold_games')} games not judged for a missed"
              f" notification ({s.tally('untold_wins')} wins among them); slowest name read"
              f" {s.slowest_read * 1000:.0f} ms", flush=True)
        if found:
            fail("sanitizer reports")
        if viewers > 1:
            fail(f"{viewers} viewers run at once")


if __name__ == "__main__":
    run(main)
