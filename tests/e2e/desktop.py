# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop for end-to-end tests: an X server, a sound server with a null sink, an accessibility bus,
and the game binary started in a copy of its data directory. Needs Debian's /usr/bin/python3 (pyatspi)."""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import wave

SOURCE = os.environ.get("PIRKOLO_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "../..")))
GAME = os.environ.get("PIRKOLO_BINARY", os.path.join(SOURCE, "build/release/bin/pirkolo"))


def fail(message):
    print("FAIL:", message, flush=True)
    raise SystemExit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message, flush=True)


def wait_for(predicate, timeout=10.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


class Image:
    """An RGB picture read from PPM, as imagemagick writes it."""

    def __init__(self, data):
        # The header is four whitespace-separated fields and exactly one whitespace byte before the pixels.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1 : pos + 1 + self.width * self.height * 3]

    @staticmethod
    def load(path):
        return Image(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i : i + 3])

    def region(self, x, y, w, h):
        return [[self.pixel(x + i, y + j) for i in range(w)] for j in range(h)]


class Desktop:
    def __init__(self, data_files=None):
        self.tmp = tempfile.mkdtemp(prefix="pirkolo-e2e-")
        self.procs = []
        self.data_files = data_files
        self.game = None
        self.window = None

    # --- servers -------------------------------------------------------------------------------------------
    def __enter__(self):
        self.env = dict(os.environ)
        self._start_x()
        self._start_sound()
        self._start_accessibility()
        return self

    def __exit__(self, *exc):
        self._end_strays()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _end_strays(self):
        """Ends what the game left running on this desktop, such as its help viewer."""
        mine = f"XDG_RUNTIME_DIR={self.env.get('XDG_RUNTIME_DIR')}".encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            if int(pid) == os.getpid() or any(p.pid == int(pid) for p in self.procs):
                continue
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if mine in f.read().split(b"\0"):
                        os.kill(int(pid), signal.SIGTERM)
            except OSError:
                pass

    def pids_of(self, name):
        out = subprocess.run(["pgrep", "-x", name], capture_output=True).stdout.split()
        mine = f"XDG_RUNTIME_DIR={self.env.get('XDG_RUNTIME_DIR')}".encode()
        result = []
        for pid in out:
            try:
                with open(f"/proc/{pid.decode()}/environ", "rb") as f:
                    if mine in f.read().split(b"\0"):
                        result.append(int(pid))
            except OSError:
                pass
        return result

    def windows_named(self, pattern):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False).stdout.split()
        return [w.decode() for w in out]

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", window]).stdout.decode().rstrip("\n")

    def window_geometry(self, window):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout.decode()
        return {k: int(v) for k, v in (line.split("=") for line in out.split()) if k in ("X", "Y", "WIDTH", "HEIGHT")}

    def _spawn(self, args, **kw):
        p = subprocess.Popen(args, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def _start_x(self):
        # Xvfb picks a free display itself and writes its number to the pipe, so that desktops started side
        # by side never share one server.
        reading, writing = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            fail("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        if not wait_for(lambda: self.run(["xdpyinfo"], check=False).returncode == 0, 15):
            fail("Xvfb did not start")

    def _start_sound(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.env["PULSE_RUNTIME_PATH"] = os.path.join(runtime, "pulse")
        # Without rewinds: the null sink's rewind drops the start of a short stream that arrives while it is
        # idle, before its monitor sees it (paplay's too); a sound card's does not.
        self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "--load=module-null-sink sink_name=null norewinds=1", "--load=module-native-protocol-unix"])
        if not wait_for(lambda: self.run(["pactl", "info"], check=False).returncode == 0, 15):
            fail("PulseAudio did not start")
        self.run(["pactl", "set-default-sink", "null"])

    def _start_accessibility(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            return  # run under dbus-run-session to read the window through AT-SPI
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")})
        time.sleep(0.5)

    def run(self, args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True)

    # --- the game --------------------------------------------------------------------------------------------
    def start_game(self, remove=()):
        self.data = os.path.join(self.tmp, "data")
        shutil.copytree(os.path.join(SOURCE, "data"), self.data)
        for name in remove:
            os.remove(os.path.join(self.data, name))
        self.game_log = open(os.path.join(self.tmp, "game.log"), "w")
        self.game = subprocess.Popen([GAME], cwd=self.data, env=self.env, stdout=self.game_log,
                                     stderr=subprocess.STDOUT)
        self.procs.append(self.game)
        out = wait_for(lambda: self.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                                        check=False).stdout.split(), 20)
        if not out:
            fail("the game window did not appear")
        self.window = out[0].decode()
        time.sleep(0.5)  # the first paint
        return self.window

    def geometry(self):
        return self.window_geometry(self.window)

    def click(self, x, y, button=1, window=None):
        # There is no window manager: raise the window first, as a click-to-raise desktop would.
        window = window or self.window
        self.run(["xdotool", "windowraise", window])
        self.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", str(button)])

    def key(self, combo):
        self.run(["xdotool", "key", "--window", self.window, combo])

    def screenshot(self, window=None):
        return Image(self.run(["import", "-window", window or self.window, "-depth", "8", "ppm:-"]).stdout)

    def keep_screenshot(self, name, window=None):
        """Saves a PNG of the window where PIRKOLO_SCREENSHOTS names a directory."""
        keep = os.environ.get("PIRKOLO_SCREENSHOTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            self.run(["import", "-window", window or self.window, os.path.join(keep, name)])

    def game_ended(self, timeout):
        try:
            self.game.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    # --- sound -------------------------------------------------------------------------------------------------
    def record(self):
        path = os.path.join(self.tmp, f"rec{len(self.procs)}.wav")
        p = subprocess.Popen(["parec", "-d", "null.monitor", "--file-format=wav", path], env=self.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)
        return Recording(p, path)


class Recording:
    def __init__(self, proc, path):
        self.proc, self.path = proc, path

    def stop(self):
        """Ends the recording; returns the peak sample, 0..1."""
        self.proc.send_signal(signal.SIGINT)
        self.proc.wait(5)
        with wave.open(self.path) as w:
            frames = w.readframes(w.getnframes())
            width = w.getsampwidth()
        if width != 2 or not frames:
            return 0.0
        samples = struct.unpack(f"<{len(frames) // 2}h", frames[: len(frames) // 2 * 2])
        return max(abs(s) for s in samples) / 32768.0


def run(test):
    """Runs test(desktop) and prints the closing line CTest and CI read."""
    start = time.monotonic()
    try:
        test()
    except SystemExit as e:
        if e.code:
            print("0 passed, 1 failed")
            raise
    print(f"wall time: {time.monotonic() - start:.1f} s")
    print("1 passed, 0 failed")


class Accessible:
    """The game's windows as AT-SPI shows them."""

    def __init__(self, pid):
        import pyatspi

        self.pyatspi = pyatspi
        self.pid = pid
        self.app = wait_for(self._find_app, 20)
        if not self.app:
            fail("the game does not show up on the accessibility bus")

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    @staticmethod
    def descendants(node):
        # Pictures that the game hides and shows come and go from the tree while it is read: skip the vanished.
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:  # noqa: BLE001 - pyatspi raises GLib errors for objects that went away
            return
        for child in children:
            if child is not None:
                yield child
                yield from Accessible.descendants(child)

    def status(self):
        try:
            for node in self.descendants(self.app):
                if node.name == "Statuszeile":
                    for label in self.descendants(node):
                        if label.getRoleName() == "label":
                            return label.name
        except Exception:  # noqa: BLE001 - read again at the next poll
            return None
        return None

    def wait_status(self, predicate, timeout=15.0):
        found = wait_for(lambda: (lambda s: s if s is not None and predicate(s) else None)(self.status()), timeout)
        if found is None:
            fail(f"status line never matched; it reads {self.status()!r}")
        return found

    def dialog(self, title):
        for window in self.windows():
            if window.name == title and window.getRoleName() in ("dialog", "alert", "frame", "window"):
                return window
        return None

    def texts(self, node):
        return [n.name for n in self.descendants(node) if n.getRoleName() == "label"]

    def press(self, node, name):
        for n in self.descendants(node):
            if n.getRoleName() == "push button" and n.name == name:
                action = n.queryAction()
                for i in range(action.nActions):
                    if action.getName(i) == "Press":
                        action.doAction(i)
                        return
        fail(f"no button {name!r} to press")


class Events:
    """AT-SPI events of the game, as a screen reader gets them: the names of the notifications that appear (the
    status bar's announcements) and of the table cells that take the focus, in the order they came, taken as
    pump() dispatches them from GLib's default main context.

    A notification's name is read back from the game after its event, and the status bar takes its
    notification objects in turn: a reader that falls behind by a whole round reads a later text. So the
    events are taken first and the names read afterwards, and a name is not trusted where the same object
    has been shown again by the time it is read, or by the time its answer is in: the program sends its
    events and its answers in order, so an event sent before the answer has come in with it. Such a text is
    kept as unread (None), and counted in overtaken. Whatever can be asked once (which program sent an
    event, an object's role) is asked once, so that taking an event costs no more than reading that name.

    pid may be set after the listener has registered: a program learns when it starts which events are
    listened to, while one that runs already sends a new listener's events only once it has heard of it."""

    def __init__(self, pyatspi, pid=None):
        from gi.repository import GLib

        self.context = GLib.MainContext.default()
        self.pid = pid
        self.notifications = []
        # Every notification in order, as (the object that announced it, its name or None where the name could
        # not be read): the object's path tells a skipped one, a None a text that went unread.
        self.announced = []
        self.focused = []
        self.slowest_read = 0.0  # seconds, of the notifications' names
        self.overtaken = 0  # names not trusted: their object was shown again before the read was answered
        self._shown = []  # the notifications that appeared and whose names are still to be read, as (path, object)
        self._pids = {}  # bus name -> pid
        self._roles = {}  # (bus name, path) -> role; an object keeps its role
        self.pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(self._showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")

    def _is(self, event, role):
        """Whether the event tells of an object of the game's that has the role; False where that cannot be
        read any more (pictures come and go while they are read)."""
        try:
            source = event.source
            bus = source.app.bus_name
            if bus not in self._pids:
                self._pids[bus] = source.get_process_id()
            if self._pids[bus] != self.pid:
                return False
            key = (bus, source.path)
            if key not in self._roles:
                self._roles[key] = source.getRole()
            return self._roles[key] == role
        except Exception:  # noqa: BLE001 - objects that went away
            return False

    @staticmethod
    def _name(source):
        """The object's name, or None where it could not be read: libatspi answers a call that the program did
        not answer within its timeout (0.8 s once the program has run for a while) with an empty name rather
        than an error, and the objects read here always have a name."""
        try:
            return source.name or None
        except Exception:  # noqa: BLE001 - the object went away, with the program that had it
            return None

    def _showing(self, event):
        if event.detail1 and self._is(event, self.pyatspi.ROLE_NOTIFICATION):
            self._shown.append((event.source.path, event.source))

    def _shown_again(self, path):
        return any(p == path for p, _ in self._shown)

    def _read_shown(self):
        """Reads the names of the notifications taken, in the order they appeared."""
        while self._shown:
            path, source = self._shown.pop(0)
            name = None
            if not self._shown_again(path):
                start = time.monotonic()
                name = self._name(source)
                self.slowest_read = max(self.slowest_read, time.monotonic() - start)
                self._dispatch()  # the events the program sent before its answer
            if self._shown_again(path):
                name = None
                self.overtaken += 1
            self.announced.append((path, name))
            if name is not None:
                self.notifications.append(name)

    def _focused(self, event):
        if event.detail1 and self._is(event, self.pyatspi.ROLE_TABLE_CELL):
            name = self._name(event.source)
            if name is not None:
                self.focused.append(name)

    def _dispatch(self):
        while self.context.pending():
            self.context.iteration(False)

    def pump(self):
        """Takes the events that have come, and reads the names of the notifications among them."""
        self._dispatch()
        self._read_shown()


# --- added for the reliability tests -------------------------------------------------------------------------
MAIN_TITLE = "^ Pirkolo - Version 1.0$"


def start_game_under(d, prefix, remove=(), env=None, cwd=None):
    """Starts the game with a command in front of it (strace, ulimit, ...), in a copy of its data directory
    (or in cwd), and returns its main window; the game's pid is not the started process's then, so the
    window is found by its title."""
    d.data = os.path.join(d.tmp, "data")
    if not os.path.exists(d.data):
        shutil.copytree(os.path.join(SOURCE, "data"), d.data)
    for name in remove:
        os.remove(os.path.join(d.data, name))
    d.game_log = open(os.path.join(d.tmp, "game.log"), "w")
    d.game = subprocess.Popen(list(prefix) + [GAME], cwd=cwd or d.data, env=env or d.env, stdout=d.game_log,
                              stderr=subprocess.STDOUT)
    d.procs.append(d.game)
    out = wait_for(lambda: d.run(["xdotool", "search", "--onlyvisible", "--name", MAIN_TITLE],
                                 check=False).stdout.split(), 30)
    if not out:
        fail(f"the game window did not appear; the game printed: {game_output(d)!r}, exit {d.game.poll()}")
    d.window = out[0].decode()
    time.sleep(0.5)
    return d.window


def game_output(d):
    """What the game printed so far."""
    try:
        d.game_log.flush()
        with open(d.game_log.name, errors="replace") as f:
            return f.read()[-3000:]
    except (OSError, AttributeError):
        return ""


def cell_point(cell):
    """The middle of a cell's press band, in client pixels of the main window."""
    x, y = cell
    return 152 + 25 * (x - 1) + 12, 80 + 230 - 23 * y + 12


# Client-area centres of the main window's buttons.
BUTTONS = {"neu": (66, 252), "10": (66, 284), "12": (66, 316), "15": (66, 348), "basic": (482, 252),
           "anleitung": (482, 284), "info": (482, 316), "ende": (482, 348), "cdrom": (276, 348)}



def game_pid(d):
    """The pid of the game itself where it was started under another command."""
    pids = wait_for(lambda: d.pids_of("pirkolo"), 10)
    if not pids:
        fail("no game process")
    return pids[0]
