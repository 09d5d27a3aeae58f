# SPDX-License-Identifier: GPL-3.0-or-later
"""Nothing written: a whole game under strace -f, from start to quit, with a New Game, presses on the board,
all three help pages (so the viewer starts and serves them) and the information dialog. Fails on any file or
directory that the game or its viewer creates, writes, renames, removes or changes, except the viewer's socket
in the runtime directory."""
import os
import re
import shutil
import time

from pirkolo_e2e import accessible, desktop
from pirkolo_e2e.board import BUTTONS, INFO, cell_point
from pirkolo_e2e.outcome import check, fail, run, wait_for

CHANGES = ("open", "openat", "openat2", "creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "link",
           "linkat", "symlink", "symlinkat", "unlink", "unlinkat", "rmdir", "truncate", "chmod", "fchmodat",
           "chown", "fchownat", "utimensat", "mknod", "mknodat", "bind")
WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
CALL = re.compile(r'^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)')


def changes(log, runtime, env):
    """The calls in the trace that changed the file system, but for the viewer's socket and devices."""
    socket = os.path.join(runtime, desktop.channel_socket(env))
    found = []
    with open(log, errors="replace") as f:
        for line in f:
            m = CALL.match(line)
            if not m or m.group(1) not in CHANGES or int(m.group(3)) < 0:
                continue
            call, args = m.group(1), m.group(2)
            if call in ("open", "openat", "openat2") and not WRITE_FLAGS.search(args):
                continue
            paths = re.findall(r'"([^"]*)"', args)
            if call == "bind":
                paths = re.findall(r'sun_path="([^"]*)"', args)
                if not paths or paths[0].startswith("@"):
                    continue  # an abstract socket names no file
            if paths and all(p == socket or p.startswith(("/dev/", "/proc/")) for p in paths):
                continue
            found.append(line.strip())
    return found


def test():
    with desktop.Desktop() as d:
        # A home of its own, with only what a desktop session has there already: the sound server's cookie,
        # which the sound library would otherwise make.
        home = os.path.join(d.tmp, "home")
        os.makedirs(os.path.join(home, ".config", "pulse"))
        cookie = os.path.join(home, ".config", "pulse", "cookie")
        if os.path.exists(os.path.expanduser("~/.config/pulse/cookie")):
            shutil.copy(os.path.expanduser("~/.config/pulse/cookie"), cookie)
        else:
            with open(cookie, "wb") as f:
                f.write(os.urandom(256))
        before = sorted(os.walk(home))
        d.env["HOME"] = home
        log = os.path.join(d.tmp, "trace")
        d.start_game_under(["strace", "-f", "-e", "trace=" + ",".join(CHANGES), "-o", log])
        pid = d.game_pid()
        a = accessible.Accessible(pid)
        d.click(*BUTTONS["neu"])
        a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
        for cell in [(1, 1), (10, 10), (5, 5)]:
            d.click(*cell_point(cell))
            time.sleep(0.3)
        for button in ["anleitung", "basic", "cdrom"]:
            d.click(*BUTTONS[button])
            time.sleep(1.2)
        check(wait_for(lambda: d.windows_named("^Pirkolo-Hilfe - "), 10), "the viewer shows the help pages")
        d.click(*BUTTONS["info"])
        dialog = wait_for(lambda: d.windows_named("^Info$"), 10)
        check(dialog, "the information dialog opens")
        d.click(*INFO["icon"], window=dialog[0])  # the program icon
        time.sleep(1.2)
        d.click(*INFO["alles klar"], window=dialog[0])  # "Alles klar"
        check(wait_for(lambda: not d.windows_named("letzte"), 10), "'Alles klar' closes the dialog")
        d.click(*BUTTONS["ende"])
        # strace itself ends with the last traced process, the viewer, which outlives the game.
        if not wait_for(lambda: not os.path.exists(f"/proc/{pid}"), 15):
            names = [d.window_name(w) for w in d.windows_named(".")]
            fail(f"the game did not end; windows {names}; it printed {d.game_output()!r}")
        check(True, "the game ends")
        for viewer in d.pids_of("pirkolo-hilfe"):
            os.kill(viewer, 15)  # its end belongs to the trace too
        if not d.game_ended(15):
            fail("strace did not end after the viewer")
        exits = re.findall(rf"^{pid}\s+\+\+\+ exited with (\d+) \+\+\+", open(log).read(), re.M)
        check(exits == ["0"], f"the game ended with exit 0 ({exits})")
        with open(log, errors="replace") as f:
            traced = sum(1 for _ in f)
        check(traced > 100, f"the trace saw the game's file calls ({traced} lines)")
        found = changes(log, d.env["XDG_RUNTIME_DIR"], d.env)
        for line in found[:40]:
            print("  written:", line)
        check(not found, f"nothing created or written outside the viewer's socket ({len(found)} calls)")
        check(sorted(os.walk(home)) == before, "the home directory is as it was")


if __name__ == "__main__":
    run(test)
