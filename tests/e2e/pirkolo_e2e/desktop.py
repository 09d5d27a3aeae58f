# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop for end-to-end tests: an X server, a sound server with a null sink, an accessibility bus,
and the game binary started in a copy of its data directory."""
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import wave

from . import accessible, processes
from .outcome import fail, wait_for

SOURCE = os.environ.get("PIRKOLO_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "../../..")))
GAME = os.environ.get("PIRKOLO_BINARY", os.path.join(SOURCE, "build/release/bin/pirkolo"))
# The cues and the help file the game is given (a copy of them): the checkout's, or an installed package's.
DATA = os.environ.get("PIRKOLO_DATA_DIR", os.path.join(SOURCE, "data"))
MAIN_TITLE = "^ Pirkolo - Version 1.0$"
VIEWER = "^Pirkolo-Hilfe"  # the titles of the help viewer's window


def channel_socket(env):
    """The name of the help viewer's socket in the runtime directory: one viewer a display."""
    return f"pirkolo-hilfe@{env['DISPLAY']}.socket"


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
    def __init__(self, data_files=None, locale=None, screen="1024x768", depth=24):
        self.locale = locale or {}
        self.screen = screen  # the X server's screen, width x height
        self.depth = depth  # its bits a pixel
        self.tmp = tempfile.mkdtemp(prefix="pirkolo-e2e-")
        self.procs = []
        self.data_files = data_files
        self.game = None
        self.window = None

    # --- servers -------------------------------------------------------------------------------------------
    def __enter__(self):
        self.env = dict(os.environ)
        # The game speaks the locale's language: German, as the tests read it, unless the test names a locale.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"
        self.env.update(self.locale)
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
        for pid in processes.running_with(self.env.get("XDG_RUNTIME_DIR"), processes.everyone()):
            if pid == os.getpid() or any(p.pid == pid for p in self.procs):
                continue
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass

    def pids_of(self, name):
        return processes.pids_of(name, self.env.get("XDG_RUNTIME_DIR"))

    def windows_named(self, pattern):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False).stdout.split()
        return [w.decode() for w in out]

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", window]).stdout.decode().rstrip("\n")

    def window_geometry(self, window):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout.decode()
        return {k: int(v) for k, v in (line.split("=") for line in out.split()) if k in ("X", "Y", "WIDTH", "HEIGHT")}

    def _spawn(self, args, env=None, **kw):
        p = subprocess.Popen(args, env=env or self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def _start_x(self):
        # Xvfb picks a free display itself and writes its number to the pipe, so that desktops started side
        # by side never share one server. Without -noreset the server resets whenever its last client leaves
        # (xdpyinfo below, a probe of a test) and drops a client whose connection came in meanwhile: the game
        # then fails to start with "could not connect to display".
        reading, writing = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{self.screen}x{self.depth}", "-nolisten", "tcp",
                     "-noreset"], pass_fds=(writing,))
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
        # A home of its own, for its cookie and state: the user's may not exist (a build daemon's, a test bed's).
        home = os.path.join(self.tmp, "pulse-home")
        os.makedirs(home, mode=0o700)
        server_env = {k: v for k, v in self.env.items() if k not in ("XDG_CONFIG_HOME", "XDG_STATE_HOME")}
        server_env["HOME"] = home
        self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "--load=module-null-sink sink_name=null norewinds=1", "--load=module-native-protocol-unix"],
                    env=server_env)
        if not wait_for(lambda: self.run(["pactl", "info"], check=False).returncode == 0, 15):
            fail("PulseAudio did not start")
        self.run(["pactl", "set-default-sink", "null"])

    def _start_accessibility(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            return  # run under dbus-run-session to read the window through AT-SPI
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")})
        # The launcher takes its name on the session bus once the accessibility bus it started runs. (Asking
        # the name itself would have the session bus start a second launcher.)
        ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
        if not wait_for(lambda: b"boolean true" in self.run(ask, check=False).stdout, 15):
            fail("the accessibility bus did not start")

    def run(self, args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True)

    # --- the game --------------------------------------------------------------------------------------------
    def start_game(self, remove=()):
        """Starts the game in a copy of its data directory and returns its main window."""
        self.copy_data(remove)
        self.launch([GAME], cwd=self.data)
        return self.await_window(["--pid", str(self.game.pid)], 20)

    def start_game_under(self, prefix, remove=(), env=None, cwd=None):
        """Starts the game with a command in front of it (strace, ulimit, ...), in a copy of its data directory
        (or in cwd), and returns its main window; the game's pid is not the started process's then, so the
        window is found by its title."""
        self.copy_data(remove)
        self.launch(list(prefix) + [GAME], env=env, cwd=cwd or self.data)
        return self.await_window(["--name", MAIN_TITLE], 30)

    def copy_data(self, remove=()):
        """The copy of the data directory the game runs in, made once, without the files named in remove."""
        self.data = os.path.join(self.tmp, "data")
        if not os.path.exists(self.data):
            shutil.copytree(DATA, self.data)
        for name in remove:
            os.remove(os.path.join(self.data, name))

    def launch(self, command, env=None, cwd=None, log="game.log"):
        """Starts command as the game, with what it prints kept in log in this desktop's directory."""
        self.game_log = open(os.path.join(self.tmp, log), "w")
        self.game = subprocess.Popen(command, cwd=cwd, env=env or self.env, stdout=self.game_log,
                                     stderr=subprocess.STDOUT)
        self.procs.append(self.game)
        return self.game

    def await_window(self, search, timeout):
        """The game's main window, once xdotool search finds it by search (its pid or its title)."""
        out = wait_for(lambda: self.run(["xdotool", "search", "--onlyvisible", *search], check=False).stdout.split(),
                       timeout)
        if not out:
            fail(f"the game window did not appear; the game printed: {self.game_output()!r}, exit {self.game.poll()}")
        self.window = out[0].decode()
        if not self.await_paint(self.window, timeout):
            fail(f"the game window was not painted; the game printed: {self.game_output()!r}, exit {self.game.poll()}")
        return self.window

    def await_paint(self, window, timeout=10):
        """Waits until the window shows what it paints: a picture that is not one colour throughout and holds
        still from one screenshot to the next (on a screen of fewer than 24 bits a pixel, where Qt may paint
        nothing, one that holds still). False if it did not within timeout."""
        last = [None]

        def painted():
            shot = self.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=False).stdout
            before, last[0] = last[0], shot
            if not shot or shot != before:
                return False
            if self.depth < 24:
                return True
            pixels = Image(shot).pixels
            return pixels != pixels[:3] * (len(pixels) // 3)
        return wait_for(painted, timeout)

    def game_output(self):
        """What the game printed so far."""
        try:
            self.game_log.flush()
            with open(self.game_log.name, errors="replace") as f:
                return f.read()[-3000:]
        except (OSError, AttributeError):
            return ""

    def game_pid(self):
        """The pid of the game itself where it was started under another command."""
        pids = wait_for(lambda: self.pids_of("pirkolo"), 10)
        if not pids:
            fail("no game process")
        return pids[0]

    def geometry(self):
        return self.window_geometry(self.window)

    def click(self, x, y, button=1, window=None):
        # There is no window manager: raise the window first, as a click-to-raise desktop would.
        window = window or self.window
        self.run(["xdotool", "windowraise", window])
        self.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", str(button)])

    def key(self, combo):
        self.run(["xdotool", "key", "--window", self.window, combo])

    def focus(self, window=None):
        """Gives the window the keyboard, as a click on it would."""
        self.run(["xdotool", "windowfocus", "--sync", window or self.window])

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

    def viewer_titled(self, title, timeout=8):
        """The help viewer's windows once there is one alone and it has the given title; None where that did
        not come within timeout."""
        def look():
            windows = self.windows_named(VIEWER)
            return windows if len(windows) == 1 and self.window_name(windows[0]) == title else None
        return wait_for(look, timeout)

    def viewer_text(self, page_name="Seite"):
        """The text of the page the one help viewer of this desktop shows, or None; the page is named in the
        viewer's language."""
        pids = self.pids_of("pirkolo-hilfe")
        if len(pids) != 1:
            return None
        viewer = accessible.Accessible(pids[0])
        page = next((node for node in viewer.descendants(viewer.app) if node.name == page_name), None)
        if page is None:
            return None
        text = page.queryText()
        return text.getText(0, text.characterCount)

    # --- sound -------------------------------------------------------------------------------------------------
    def record(self):
        path = os.path.join(self.tmp, f"rec{len(self.procs)}.wav")
        streams = len(self._recording_streams())
        p = subprocess.Popen(["parec", "-d", "null.monitor", "--file-format=wav", path], env=self.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: len(self._recording_streams()) > streams, 10):
            fail(f"the recording did not start (parec exit {p.poll()})")
        return Recording(p, path)

    def _recording_streams(self):
        """The streams that record from the sound server."""
        return self.run(["pactl", "list", "short", "source-outputs"], check=False).stdout.splitlines()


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
