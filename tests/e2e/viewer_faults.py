# SPDX-License-Identifier: GPL-3.0-or-later
"""Faults around the help viewer, each opened as a player opens it (a help button of the running game):

- pictures: a help page whose pictures the viewer refuses: a progressive JPEG of 10,000 scans, a named pipe,
  a picture by its full path and one by "../", and ten pictures of 4096 x 4096 (the page's budget holds one).
  The game runs under strace; the viewer shows the page and the next one at once, opens every picture only
  through its checks (by the full path inside the game's folder, without waiting on a pipe) and never the
  pictures outside it, draws none of them, and keeps its memory to one picture's worth.
- pictures_2x: the same at twice the density, where Qt's own picture handler would look for "name@2x.png"
  variants relative to the working directory: the viewer looks for none.
- many_pages: a help file of the most empty pages its size limit allows (4 MB): each page is shown at once.
- medium: the game run from a medium of its own (a tmpfs in a mount namespace), help opened, then "Ende":
  the viewer, which stays open, holds nothing of the medium (its working directory is "/"), and the medium
  unmounts.
- depth8: a screen of 8 bits a pixel: the viewer lives through its paints, serves the next page and says on
  standard error that it cannot paint.

Prints per case what it measured.

Usage: viewer_faults.py [case...]   (default: all)"""
import os
import re
import subprocess
import sys
import time

from pirkolo_e2e import desktop
from pirkolo_e2e.board import BUTTONS
from pirkolo_e2e.desktop import VIEWER
from pirkolo_e2e.outcome import Tally, check, fail, run, run_cases, wait_for

TALLY = Tally()
RED = (255, 0, 0)


def convert(*args):
    subprocess.run(["convert", *args], check=True, capture_output=True)


def progressive_jpeg_of_many_scans(path, extra=10000):
    """A small progressive JPEG with empty scans before its end, as many as asked for."""
    convert("-size", "16x16", "xc:blue", "-interlace", "JPEG", path)
    with open(path, "rb") as f:
        data = f.read()
    empty_scan = b"\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x00"  # an AC scan of the first component, nothing coded
    with open(path, "wb") as f:
        f.write(data[:-2] + empty_scan * extra + data[-2:])


def viewer_pid(d, timeout=10):
    pids = wait_for(lambda: d.pids_of("pirkolo-hilfe"), timeout)
    if not pids or len(pids) != 1:
        fail(f"not one viewer process: {pids}; the game printed {d.game_output()!r}")
    return pids[0]


def open_and_time(d, button, title, timeout, scale=1):
    """Presses a help button (of a game at that scale); the seconds until the one viewer shows the page of
    that title, or None."""
    start = time.monotonic()
    x, y = BUTTONS[button]
    d.click(x * scale, y * scale)
    shown = d.viewer_titled(f"Pirkolo-Hilfe - {title}", timeout)
    return time.monotonic() - start if shown else None


def peak_memory_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


OPEN = re.compile(r'^open(?:at)?\((?:AT_FDCWD|\d+)?,? ?"(?P<path>[^"]*)", (?P<flags>[A-Z_|]+)')


def opens(log):
    """The (path, flags) of every open that the strace log shows."""
    found = []
    with open(log, errors="replace") as f:
        for line in f:
            m = OPEN.match(line)
            if m:
                found.append((m["path"], m["flags"]))
    return found


def case_pictures(d, scale=1):
    d.copy_data()
    outside = os.path.join(d.tmp, "rot.png")  # beside the game's folder: "../rot.png" from it
    convert("-size", "64x48", "xc:red", "PNG24:" + outside)
    progressive_jpeg_of_many_scans(os.path.join(d.data, "viele.jpg"))
    os.mkfifo(os.path.join(d.data, "rohr.png"))
    big = os.path.join(d.data, "g0.png")
    convert("-size", "4096x4096", "xc:#00ff00", "PNG24:" + big)
    for i in range(1, 10):
        os.link(big, os.path.join(d.data, f"g{i}.png"))
    budget = "\n".join(f"![{i}](g{i}.png)" for i in range(10))
    with open(os.path.join(d.data, "game.hlp"), "w") as f:
        f.write(f"@page 1 Bilder\nBilder: ![a]({outside}) ![b](../rot.png) ![c](viele.jpg) ![d](rohr.png)\n\n"
                f"{budget}\n@page 100 Weiter\nNur Text.\n")
    log = os.path.join(d.tmp, "trace")
    calls = "trace=open,openat,openat2,stat,lstat,newfstatat,statx,access,faccessat,faccessat2"
    d.start_game_under(["strace", "-f", "-ff", "-qq", "--seccomp-bpf", "-e", calls, "-o", log],
                       env=dict(d.env, QT_SCALE_FACTOR=str(scale)))
    first = open_and_time(d, "anleitung", "Bilder", 20, scale)
    if first is None:
        fail(f"the page of pictures did not show within 20 s: viewers {d.windows_named(VIEWER)},"
             f" {[d.window_name(w) for w in d.windows_named(VIEWER)]}; the game printed {d.game_output()!r}")
    pid = viewer_pid(d)
    viewer = d.windows_named(VIEWER)[0]
    check(d.await_paint(viewer), "the viewer paints the page")
    shot = d.screenshot(viewer)
    d.keep_screenshot(f"viewer_refused_pictures_{scale}x.png", viewer)
    red = sum(1 for i in range(0, len(shot.pixels) - 2, 3) if tuple(shot.pixels[i:i + 3]) == RED)
    second = open_and_time(d, "basic", "Weiter", 10, scale)
    peak = peak_memory_mib(pid)
    traced = opens(f"{log}.{pid}")
    with open(f"{log}.{pid}", errors="replace") as f:
        variants = [line.strip() for line in f if "@2x" in line]
    print(f"  pictures at {scale}x: page shown {first:.2f} s after the click, the next "
          f"{'not within 10 s' if second is None else f'{second:.2f} s'} after its click; viewer peak "
          f"{peak:.0f} MiB; {len(traced)} opens traced; {red} red pixels", flush=True)
    problems = []
    if second is None:
        problems.append("the next page did not come within 10 s")
    # Every open of a picture's name is the checked one: by its full path inside the game's folder, without
    # waiting for a writer. The picture outside the folder is never opened at all.
    names = re.compile(r"(^|/)(rot\.png|viele\.jpg|rohr\.png|g\d\.png)$")
    for path, flags in traced:
        if not names.search(path):
            continue
        inside = os.path.dirname(path) == os.path.realpath(d.data)
        if os.path.realpath(path) == outside or not inside or "O_NONBLOCK" not in flags:
            problems.append(f"the viewer opened {path!r} ({flags})")
    if not any(path.endswith("/viele.jpg") for path, _ in traced):
        problems.append("the trace shows no checked open of a picture: it did not trace the viewer")
    # Nor does it look for variants of a picture's name for screens of a higher density, wherever.
    if variants:
        problems.append(f"the viewer looked for variants of pictures: {variants[:3]}")
    if red:
        problems.append(f"a picture from outside the game's folder is drawn ({red} red pixels)")
    if peak > 400:
        problems.append(f"the viewer took {peak:.0f} MiB for one picture's budget")
    return problems


def largest_file_of_pages(path):
    """The most empty pages that fit into the size limit of a help file (4 MB), the game's two pages among
    them; returns how many."""
    limit = 4 * 1024 * 1024
    lines, size, n = [], 0, 0
    while True:
        line = f"@page {n} {'Eins' if n == 1 else 'Hundert' if n == 100 else 'x'}\n"
        if size + len(line) > limit:
            break
        lines.append(line)
        size += len(line)
        n += 1
    with open(path, "w") as f:
        f.write("".join(lines))
    return n


def case_many_pages(d):
    d.copy_data()
    pages = largest_file_of_pages(os.path.join(d.data, "game.hlp"))
    d.start_game()
    first = open_and_time(d, "anleitung", "Eins", 20)
    second = open_and_time(d, "basic", "Hundert", 20)
    said = lambda t: "not within 20 s" if t is None else f"{t:.2f} s"
    print(f"  many_pages: {pages} pages; the first shown {said(first)} after the click (a new viewer), the next"
          f" {said(second)}", flush=True)
    return [f"{what} page did not come within 20 s" for what, t in (("the first", first), ("the next", second))
            if t is None]


def can_mount():
    """Whether a mount namespace of ours may mount a tmpfs (root, and a kernel and container that allow it)."""
    probe = "mount -t tmpfs probe /mnt"
    return subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c", probe],
                          capture_output=True).returncode == 0


def held_under(pid, folder):
    """What of the folder the process holds: its working directory and open files there."""
    held = []
    try:
        cwd = os.readlink(f"/proc/{pid}/cwd")
        if cwd == folder or cwd.startswith(folder + "/"):
            held.append(f"working directory {cwd}")
        for fd in os.listdir(f"/proc/{pid}/fd"):
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
            if target.startswith(folder + "/") or target == folder:
                held.append(f"descriptor {fd}: {target}")
    except OSError as e:
        held.append(f"cannot be read: {e}")
    return held


def case_medium(d):
    """The game from a medium: a tmpfs mounted in a mount namespace of the game's own, the data copied on it."""
    d.copy_data()
    medium = os.path.join(d.tmp, "medium")
    os.makedirs(medium)
    script = 'mount -t tmpfs medium "$0" && cp -a "$1"/. "$0" && cd "$0" && shift && exec "$@"'
    d.start_game_under(["unshare", "--mount", "--propagation", "private", "sh", "-c", script, medium, d.data])
    if open_and_time(d, "anleitung", "Spielanleitung", 15) is None:
        fail(f"no help page from the medium; the game printed {d.game_output()!r}")
    pid = viewer_pid(d)
    cwd = os.readlink(f"/proc/{pid}/cwd")
    # Its working directory is its root: "/" as the viewer sees it. (Read from here, across the namespace of
    # the game's own, the name may be the root's full name on the machine, as it is inside a chroot.)
    at_root = os.path.samefile(f"/proc/{pid}/cwd", f"/proc/{pid}/root")
    d.click(*BUTTONS["ende"])
    if not d.game_ended(10):
        fail("Ende did not end the game")
    held = held_under(pid, medium)
    # In the viewer's namespace and under its root, where the medium's name is the one the game mounted it by.
    unmount = subprocess.run(["nsenter", "--target", str(pid), "--mount", "--root", "umount", medium],
                             capture_output=True)
    alive = os.path.exists(f"/proc/{pid}")
    print(f"  medium: viewer's working directory {cwd!r}; holds {held or 'nothing'} of the medium; umount after"
          f" the end: exit {unmount.returncode} {unmount.stderr.decode().strip()!r}; viewer still open: {alive}",
          flush=True)
    problems = []
    if not at_root:
        problems.append(f"the viewer works in {cwd!r}")
    if held:
        problems.append(f"the viewer holds {held}")
    if unmount.returncode != 0:
        problems.append("the medium does not unmount")
    if not alive:
        problems.append("the viewer did not stay open")
    return problems


def case_depth8(d):
    d.start_game()
    first = open_and_time(d, "anleitung", "Spielanleitung", 15)
    if first is None:
        fail(f"no viewer on a screen of 8 bits a pixel; the game printed {d.game_output()!r}")
    pid = viewer_pid(d)
    viewer = d.windows_named(VIEWER)[0]
    d.focus(viewer)
    d.run(["xdotool", "key", "--window", viewer, "Down", "Down", "Right"])  # the caret moves: more paints
    second = open_and_time(d, "basic", "Basic Code", 10)
    d.game_log.flush()
    with open(d.game_log.name, errors="replace") as f:
        output = f.read()  # the viewer writes where the game does, after Qt's many words of the same
    alive = os.path.exists(f"/proc/{pid}") and d.pids_of("pirkolo-hilfe") == [pid]
    print(f"  depth8: first page {first:.2f} s, the next {'-' if second is None else f'{second:.2f} s'}; viewer "
          f"alive: {alive}; its words: {[l for l in output.splitlines() if l.startswith('pirkolo-hilfe')]}",
          flush=True)
    problems = []
    if not alive:
        problems.append("the viewer died")
    if second is None:
        problems.append("the next page did not come within 10 s")
    if "pirkolo-hilfe: this screen's pixels cannot be drawn into (8 bits a pixel)" not in output:
        problems.append("the viewer does not say that it cannot paint")
    return problems


CASES = {"pictures": (case_pictures, {}),
         "pictures_2x": (lambda d: case_pictures(d, 2), {"screen": "2048x1536"}), "many_pages": (case_many_pages, {}), "medium": (case_medium, {}),
         "depth8": (case_depth8, {"depth": 8})}


def main():
    cases = sys.argv[1:] or list(CASES)

    def skip_reason(case):
        if case == "medium" and not can_mount():
            return "this machine allows no mount namespace to make a medium in"
        return None

    def run_case(case):
        function, options = CASES[case]
        with desktop.Desktop(**options) as d:
            return function(d)
    run_cases(cases, run_case, skip_reason, TALLY, "viewer cases")


if __name__ == "__main__":
    run(main, TALLY)
