# SPDX-License-Identifier: GPL-3.0-or-later
"""The storm's reader of what the game announces: a process of its own that does nothing but take the AT-SPI
events of the status bar's notifications and read each one's name at once.

The name of a notification is read back from the game after its event, and the status bar takes its eight
notification objects in turn: read after eight more texts have come, it is a later text's. Read within the
storm itself, it would often be: the storm is busy for a second and more at a time (a burst's xdotool runs,
the checks' walks through the accessibility tree, the repaint probes), and meanwhile the game answers the
presses it held back during a pause, several texts within a few milliseconds. This process is never busy
with anything else, so it reads each name within a round trip of the event; where even that was too late
(a machine so loaded that the game answered eight held presses before this process was given its turn), the
object has been shown again by the time the answer is in, and the name is taken as unread, never as the
text of its event (pirkolo_e2e.accessible.Events).

A name is waited for as long as the game takes to answer: libatspi's own timeout, 0.8 s, passes on a loaded
machine while the game runs a long step of its own, and the name would come back empty, the text lost.

As a program: announcements.py OUT; registers its listener, writes "ready" to OUT, reads the game's pid from
its input, then writes a JSON line [object, name] to OUT for each notification that appears (name null where
it could not be read), and ends when its input closes, once it has taken what had come, with a last line
{"slowest read": seconds, "overtaken": count} (see pirkolo_e2e.accessible.Events)."""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))  # pirkolo_e2e
from pirkolo_e2e.accessible import Events  # noqa: E402
from pirkolo_e2e.game import shown_text  # noqa: E402
from pirkolo_e2e.outcome import fail, wait_for  # noqa: E402

ANSWER_MS = 120_000  # how long a name is waited for; a game that answers no call for that long has hung


class Reader:
    """The reader process, as the storm sees it: started before the game it is to follow, so that its listener
    is registered when the game starts (a program learns then which events are listened to; one that runs
    already sends a new listener's events only once it has heard of it, and loses what comes meanwhile)."""

    def __init__(self, d):
        self.out = os.path.join(d.tmp, f"announced{len(d.procs)}.jsonl")
        open(self.out, "w").close()
        # A file rather than a pipe: however long the storm takes to come back, the reader never waits for it.
        self.proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), self.out], stdin=subprocess.PIPE,
                                     env=d.env)
        d.procs.append(self.proc)
        self.offset = 0
        self.slowest_read = None
        self.overtaken = 0
        if not wait_for(lambda: self._lines() == ["ready"], 20):
            fail(f"the announcement reader did not start: exit {self.proc.poll()}")

    def follow(self, pid):
        self.proc.stdin.write(f"{pid}\n".encode())
        self.proc.stdin.flush()

    def take(self):
        """The notifications read since the last take, as (object, name) in the order they appeared."""
        if self.proc.poll() is not None:
            fail(f"the announcement reader ended early: exit {self.proc.returncode}")
        return [spoken_as_shown(json.loads(line)) for line in self._lines()]

    def finish(self, timeout=20):
        """Ends the reader once it has taken what the game sent; returns the notifications not taken yet, and
        keeps the reader's slowest read in slowest_read (seconds) and the names it did not trust in overtaken."""
        self.proc.stdin.close()
        try:
            self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            fail(f"the announcement reader did not end within {timeout} s of being told to")
        if self.proc.returncode != 0:
            fail(f"the announcement reader ended with exit {self.proc.returncode}")
        *lines, last = self._lines()
        figures = json.loads(last)
        self.slowest_read = figures["slowest read"]
        self.overtaken = figures.get("overtaken", 0)
        return [spoken_as_shown(json.loads(line)) for line in lines]

    def _lines(self):
        """The complete lines written since the last read; a line still being written waits for the next."""
        with open(self.out, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        end = data.rfind(b"\n") + 1
        self.offset += end
        return data[:end].decode().splitlines()


def spoken_as_shown(line):
    """A notification as (object, text), its spoken form given back as the status line shows it."""
    obj, name = line
    return obj, shown_text(name)


def main():
    import pyatspi
    from gi.repository import Atspi

    Atspi.set_timeout(ANSWER_MS, ANSWER_MS)
    out = open(sys.argv[1], "a")
    events = Events(pyatspi)
    out.write("ready\n")
    out.flush()
    line = sys.stdin.readline()
    if line.strip():
        events.pid = int(line)
        follow(events, out)
    out.write(json.dumps({"slowest read": events.slowest_read, "overtaken": events.overtaken}) + "\n")
    out.flush()


def follow(events, out):
    """Writes out the game's notifications as they come, until the input closes."""
    from gi.repository import GLib

    closed = []

    def close(*_):
        closed.append(True)
        return False

    GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, close)
    told = 0

    def tell():
        nonlocal told
        events.pump()
        for entry in events.announced[told:]:
            out.write(json.dumps(entry, ensure_ascii=False) + "\n")
        told = len(events.announced)
        out.flush()

    while not closed:
        events.context.iteration(True)  # waits for the next event, or for the input to close
        tell()
    # The input closed once the game had ended: what it sent before is queued here still.
    time.sleep(0.2)
    tell()

if __name__ == "__main__":
    main()
