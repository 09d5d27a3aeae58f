# SPDX-License-Identifier: GPL-3.0-or-later
"""A leak of Qt's own that the storm meets because it listens to the game as a screen reader does.

While anything listens on the accessibility bus, Qt's bridge takes every key the program gets, asks the
registry whether a listener wants it, and keeps a copy of the key (allocated in libQt6Gui) until the answer
comes, or 100 ms have passed. A program that ends meanwhile leaks the copies: the bridge's destructor does not
free them. The storm sends a key and a close request within milliseconds of each other all the time.

The copy's allocation has no name to suppress it by (Qt comes without symbols, and the fast unwinder stops in
it), and the library's name would suppress nearly every leak of a Qt program. So the storm makes this one leak
happen at its start, with the registry held still so that the answer comes late, and learns where in libQt6Gui
the copies are allocated; a later leak report is Qt's alone where every leak it tells of was allocated at that
place or hangs off one that was. Where the leak no longer happens, nothing is learnt and nothing is excused."""
import os
import re
import signal

import announcements
from pirkolo_e2e import accessible
from pirkolo_e2e.outcome import fail, wait_for
from pointer import Pointer

DIRECT = re.compile(r"^Direct leak of .*\n\s+#0 [^\n]*\n\s+#1 0x[0-9a-f]+ +(?P<site>\([^)]*\))", re.MULTILINE)


def learn_key_copy_site(d, attempts=3):
    """The place in libQt6Gui ("(/path/libQt6Gui.so.6+0x...)") where the bridge allocates its key copies, or
    None where ending the program within the bridge's wait leaks nothing."""
    for attempt in range(attempts):
        site = provoke(d, os.path.join(d.tmp, f"key-copies{attempt}"))
        if site is not None:
            return site
    return None


def provoke(d, reports):
    """Starts the game under a listener, and ends it with a key waiting in the bridge: the key and a close
    request go out together while the registry is held still, so that its answer cannot come first. Returns
    the one place where the leaked blocks were allocated, or None."""
    env = dict(d.env, ASAN_OPTIONS=f"detect_leaks=1:log_path={reports}")
    reader = announcements.Reader(d)  # a listener: without one the bridge takes no keys
    d.start_game_under([], env=env)
    game = d.game
    reader.follow(game.pid)
    accessible.Accessible(game.pid)
    d.focus()
    registry = d.pids_of("at-spi2-registr")  # the name as the kernel keeps it, 15 characters
    pointer = Pointer(d.env["DISPLAY"])
    for pid in registry:
        os.kill(pid, signal.SIGSTOP)
    try:
        pointer.key("x")
        pointer.request_close(d.window)
        wait_for(lambda: game.poll() is not None, 5)
    finally:
        for pid in registry:
            os.kill(pid, signal.SIGCONT)
        pointer.close()
    if not wait_for(lambda: game.poll() is not None, 30):
        fail("the game did not end on a close request while its key waited in Qt's bridge")
    reader.finish()
    sites = {m["site"] for m in DIRECT.finditer(read(f"{reports}.{game.pid}"))}
    if len(sites) != 1 or "libQt6Gui" not in next(iter(sites)):
        return None
    return sites.pop()


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def qt_key_copies_only(text, site):
    """Whether a sanitizer report tells of nothing but leaked key copies of Qt's bridge: a leak report whose
    every direct leak was allocated at site (its indirect leaks are memory that only those blocks reach)."""
    if site is None or "ERROR: LeakSanitizer" not in text or "runtime error:" in text:
        return False
    if re.search(r"ERROR: AddressSanitizer", text):
        return False
    blocks = re.findall(r"^Direct leak of ", text, re.MULTILINE)
    matched = [m for m in DIRECT.finditer(text) if m["site"] == site]
    return bool(blocks) and len(matched) == len(blocks)
