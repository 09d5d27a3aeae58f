# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed package in a fresh Debian root, played with this machine's X server, sound server and
accessibility bus: started as its menu entry starts it and as the `pirkolo` command typed in another
directory, then with a damaged install. Run by scripts/package-test.sh, under dbus-run-session, as root:
installed.py ROOT"""
import configparser
import os
import sys
import time

from pirkolo_e2e import accessible, desktop, processes
from pirkolo_e2e.board import BUTTONS
from pirkolo_e2e.desktop import VIEWER
from pirkolo_e2e.outcome import check, fail, run, wait_for

ROOT = sys.argv[1] if len(sys.argv) > 1 else None
ID = "io.github.pirkolo.Pirkolo"
DATA = "/usr/share/games/pirkolo"
VIEWER_BINARY = "/usr/libexec/pirkolo/pirkolo-hilfe"
# The PATH a player's login shell has on Debian.
USER_PATH = "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


def menu_entry():
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    with open(os.path.join(ROOT, "usr/share/applications", ID + ".desktop"), encoding="utf-8") as f:
        parser.read_file(f)
    entry = parser["Desktop Entry"]
    exec_line = entry["Exec"]
    check("%" not in exec_line and '"' not in exec_line, f"the menu entry's command is plain: Exec={exec_line}")
    return entry["Path"], exec_line.split(), entry["StartupWMClass"]


class Game:
    """The installed game, run inside the root by chroot."""

    def __init__(self, d, name):
        self.d, self.name = d, name
        self.home = os.path.join(d.tmp, "home")
        os.makedirs(self.home, exist_ok=True)

    def start(self, directory, command, as_nobody=False):
        d = self.d
        if as_nobody:
            # Another user: no way into this user's sound server and buses; a runtime directory of its own.
            runtime, home = nobody_dirs(d)
            env = [f"DISPLAY={d.env['DISPLAY']}", f"XDG_RUNTIME_DIR={runtime}", f"HOME={home}"]
            user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        else:
            env = [f"{k}={d.env[k]}" for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                                                "PULSE_RUNTIME_PATH", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")]
            user = []
            env.append(f"HOME={self.home}")
        env += [f"PATH={USER_PATH}", "LANG=C.UTF-8"]
        print(f"-- {self.name}: in {directory}: {' '.join(command)}", flush=True)
        d.launch(["chroot", ROOT, *user, "env", "-i", *env, "sh", "-c", 'cd "$1" && shift && exec "$@"',
                  "sh", directory, *command], log=f"{self.name}.log")
        self.log, self.log_path = d.game_log, d.game_log.name
        return d.await_window(["--pid", str(d.game.pid)], 20)

    def output(self):
        self.log.flush()
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def fail(self, message):
        status = self.d.game.poll()
        print(f"-- what the game printed ({'still running' if status is None else f'exit status {status}'}):")
        print(self.output() or "(nothing)", flush=True)
        fail(message)

    def check(self, condition, message):
        if not condition:
            self.fail(message)
        print("ok:", message, flush=True)

    def working_directory(self):
        return os.path.relpath(os.readlink(f"/proc/{self.d.game.pid}/cwd"), ROOT)

    def cue_on(self, x, y):
        recording = self.d.record()
        self.d.click(x, y)
        time.sleep(1.0)
        return recording.stop()

    def end(self):
        self.d.click(*BUTTONS["ende"])  # "&Ende"
        self.check(self.d.game_ended(6), "Ende ends the game")
        self.check(self.d.game.returncode == 0, "with exit status 0")


def nobody_dirs(d):
    """A runtime directory and a home for the user nobody, where that user can reach them."""
    base = os.path.join(d.tmp, "nobody")
    runtime, home = os.path.join(base, "runtime"), os.path.join(base, "home")
    for path in (runtime, home):
        os.makedirs(path, mode=0o700, exist_ok=True)
        os.chown(path, 65534, 65534)
    os.chmod(d.tmp, 0o711)
    os.chmod(base, 0o711)
    return runtime, home


def viewers(d, runtime=None):
    """The viewers started on this desktop: those that run with its runtime directory, or with runtime."""
    return processes.pids_of("pirkolo-hilfe", runtime or d.env["XDG_RUNTIME_DIR"])


def end_viewer(d, runtime=None):
    for pid in viewers(d, runtime):
        os.kill(pid, 15)
    wait_for(lambda: not viewers(d, runtime), 5)


def from_menu(d):
    path, command, wm_class = menu_entry()
    game = Game(d, "menu")
    window = game.start(path, command)
    check(True, "the main window appears")
    d.keep_screenshot("installed_from_menu.png")
    game.check(game.working_directory() == DATA.lstrip("/"), f"it runs in {DATA}")
    classes = d.run(["xprop", "-id", window, "WM_CLASS"]).stdout.decode()
    game.check(f'"{wm_class}"' in classes.split("=", 1)[1].split(",")[-1], f"its WM_CLASS ({classes.strip()}) "
               f"matches StartupWMClass={wm_class}")
    a = accessible.Accessible(d.game.pid)
    peak = game.cue_on(*BUTTONS["neu"])  # "&Neues Spiel"
    game.check(peak > 0.05, f"New Game's cue reached the null sink (peak {peak:.3f})")
    status = a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
    game.check(True, f"a game runs: {status!r}")
    d.click(*BUTTONS["anleitung"])  # "&Anleitung"
    viewer = d.viewer_titled("Pirkolo-Hilfe - Spielanleitung")
    game.check(viewer, "the viewer opens the instructions")
    text = wait_for(d.viewer_text, 10) or ""
    game.check("vier Mäuse" in text and "Neues Spiel" in text,
               f"and shows their text ({len(text)} characters: {text[:60]!r} ...)")
    d.keep_screenshot("installed_help.png", viewer[0])
    game.end()


def from_terminal(d):
    game = Game(d, "terminal")
    game.start("/root", ["pirkolo"])
    game.check(game.working_directory() == DATA.lstrip("/"), f"typed in /root, the game still runs in {DATA}")
    peak = game.cue_on(*BUTTONS["neu"])
    game.check(peak > 0.05, f"New Game's cue reached the null sink (peak {peak:.3f})")
    d.click(*BUTTONS["basic"])  # "&Basic Code"
    game.check(d.viewer_titled("Pirkolo-Hilfe - Basic Code"), "the help file is found: Basic Code shows")
    game.end()


def without_viewer(d):
    end_viewer(d)
    hidden = os.path.join(ROOT, VIEWER_BINARY.lstrip("/"))
    os.rename(hidden, hidden + ".away")
    try:
        path, command, _ = menu_entry()
        game = Game(d, "no-viewer")
        game.start(path, command)
        a = accessible.Accessible(d.game.pid)
        d.click(*BUTTONS["anleitung"])  # "&Anleitung"
        time.sleep(3)
        game.check(not d.windows_named(VIEWER), "with the viewer missing, no viewer window opens")
        game.check(d.game.poll() is None, "and the game plays on")
        d.click(*BUTTONS["neu"])
        status = a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
        game.check(True, f"New Game still works: {status!r}")
        game.end()
        print(f"-- the game printed: {game.output().strip() or '(nothing)'}")
    finally:
        os.rename(hidden + ".away", hidden)


def without_data(d):
    end_viewer(d)
    data = os.path.join(ROOT, DATA.lstrip("/"))
    os.rename(data, data + ".away")
    try:
        game = Game(d, "no-data")
        game.start("/root", ["pirkolo"])
        game.check(d.game.poll() is None, "with the data directory missing, the game starts")
        said = game.output().strip()
        game.check("cannot be opened" in said, f"and the command says why: {said!r}")
        peak = game.cue_on(*BUTTONS["neu"])
        game.check(peak > 0.05, f"New Game plays the built-in default sound (peak {peak:.3f})")
        d.click(*BUTTONS["basic"])  # "&Basic Code"
        game.check(d.viewer_titled("Pirkolo-Hilfe - Fehler"), "the viewer reports the missing help file")
        d.keep_screenshot("installed_no_data_help.png", d.windows_named(VIEWER)[0])
        game.end()
    finally:
        os.rename(data + ".away", data)


def unreadable_data(d):
    end_viewer(d)
    data = os.path.join(ROOT, DATA.lstrip("/"))
    os.chmod(data, 0)
    try:
        game = Game(d, "unreadable-data")
        game.start("/tmp", ["pirkolo"], as_nobody=True)
        game.check(d.game.poll() is None, "with the data directory unreadable, the game starts for another user")
        said = game.output().strip()
        game.check("cannot be opened" in said, f"and the command says why: {said.splitlines()[0]!r}")
        d.click(*BUTTONS["neu"])  # "&Neues Spiel", silent: this user has no sound server
        time.sleep(0.5)
        d.click(*BUTTONS["basic"])  # "&Basic Code"
        game.check(d.viewer_titled("Pirkolo-Hilfe - Fehler"), "the viewer reports the missing help file")
        game.end()
        print(f"-- the game printed: {game.output().strip()}")
    finally:
        os.chmod(data, 0o755)
        end_viewer(d, nobody_dirs(d)[0])


def test():
    with desktop.Desktop() as d:
        for part in (from_menu, from_terminal, without_viewer, without_data, unreadable_data):
            start = time.monotonic()
            part(d)
            print(f"-- {part.__name__}: {time.monotonic() - start:.1f} s", flush=True)
            time.sleep(0.3)
        end_viewer(d)


if __name__ == "__main__":
    if not ROOT or not os.path.isdir(ROOT):
        print("usage: installed.py ROOT", file=sys.stderr)
        raise SystemExit(2)
    run(test)
