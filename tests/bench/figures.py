# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's figures beside a bare Qt window and paplay, in one interleaved run on one X server and one sound
server (PulseAudio, null sink): start-up to mapped window and resident memory, shared libraries, processor
time per thread while idle (before and after a cue), processor time while a cue plays, click to first sound,
what the game writes to standard error without a sound server, and the help viewer's start-up ("Basic Code"
to its window, beside a bare window with a text browser showing the same page; and to its page in a viewer
that runs). Prints medians and ratios."""
import ctypes
import glob
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from pirkolo_e2e import desktop  # noqa: E402
from pirkolo_e2e.outcome import fail, wait_for  # noqa: E402

BUILD = os.environ.get("PIRKOLO_BUILD", os.path.join(desktop.SOURCE, "build/release"))
BARE = os.path.join(BUILD, "bin/bare_window")
GAME = os.path.join(BUILD, "bin/pirkolo")
BARE_VIEWER = os.path.join(BUILD, "bin/bare_viewer")
VIEWER = os.path.join(BUILD, "bin/pirkolo-hilfe")
BASIC_CODE = (432 + 50, 240 + 12)  # "&Basic Code"
ANLEITUNG = (432 + 50, 272 + 12)  # "&Anleitung"
RUNS = 7
CUE = "hiscore.wav"  # the longest cue, 1.1 s; the bench's data directory plays it for "1&0 Versuche"
TEN_TRIES = (16 + 50, 272 + 12)


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def libraries(pid):
    with open(f"/proc/{pid}/maps") as f:
        paths = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
    return sorted(os.path.basename(p) for p in paths if ".so" in os.path.basename(p))


def thread_times(pid):
    """Processor time per thread in ns, keyed by (thread id, name)."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                out[(int(tid), name)] = int(f.read().split()[0])
        except OSError:
            pass
    return out


def delta_ms(before, after):
    return {key: (ns - before.get(key, 0)) / 1e6 for key, ns in after.items()}


def per_thread(deltas):
    return ", ".join(f"{name} {ms:.2f}" for (tid, name), ms in sorted(deltas.items()))


class MapWatcher:
    """Notes every top-level window the X server maps, as it happens: one connection that listens, where
    asking with xdotool again and again would load the server while it starts the program measured."""

    def __init__(self, d):
        self.proc = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=d.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.maps = []  # (time, window id)
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.3)

    def _read(self):
        for line in self.proc.stdout:
            if line.startswith("MapNotify event"):
                now = time.monotonic()
                # The next line names the window: "    event 0x..., window 0x..., override NO"
                detail = next(self.proc.stdout, "")
                if "override NO" in detail:
                    with self.lock:
                        self.maps.append((now, detail.split("window ")[1].split(",")[0]))

    def first_since(self, since):
        with self.lock:
            return next(((t, w) for t, w in self.maps if t >= since), None)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)


class Program:
    watcher = None

    def __init__(self, d, binary, cwd, env=None, stderr=None):
        if Program.watcher is None:
            Program.watcher = MapWatcher(d)
        self.output = stderr or tempfile.TemporaryFile()
        self.begin = time.monotonic()
        self.proc = subprocess.Popen([binary], cwd=cwd, env=env or d.env, stdout=self.output, stderr=self.output)
        self.window = None
        found = wait_for(lambda: self.proc.poll() is not None or Program.watcher.first_since(self.begin),
                                 20, step=0.002)
        if not found or found is True:
            status = self.proc.poll()
            self.end()
            self.output.seek(0)
            fail(f"{binary} showed no window (exit status {status}); it printed:\n"
                         + self.output.read().decode(errors="replace"))
        mapped_at, self.window = found
        self.shown = mapped_at - self.begin

    def end(self):
        if self.proc.poll() is None:
            self.proc.terminate()
        self.proc.wait(5)


class Recorder:
    """Reads the null sink's monitor with little latency and notes when the first loud sample comes."""

    def __init__(self, env):
        self.proc = subprocess.Popen(["parec", "-d", "null.monitor", "--raw", "--format=s16le", "--channels=1",
                                      "--rate=44100", "--latency-msec=5"], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.armed_at = None
        self.heard_at = None
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.5)

    def _read(self):
        while True:
            chunk = self.proc.stdout.read(220)
            if not chunk:
                return
            now = time.monotonic()
            loud = any(abs(int.from_bytes(chunk[i:i + 2], "little", signed=True)) > 1000
                       for i in range(0, len(chunk) - 1, 2))
            with self.lock:
                if loud and self.armed_at is not None and self.heard_at is None:
                    self.heard_at = now

    def arm(self):
        with self.lock:
            self.armed_at, self.heard_at = time.monotonic(), None

    def onset_ms(self, since, timeout=3.0):
        wait_for(lambda: self.heard_at is not None, timeout, step=0.002)
        return None if self.heard_at is None else (self.heard_at - since) * 1000

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)


class Pointer:
    """Clicks through the X server's test extension from this process: a click that starts no program, as a
    player's click starts none. Starting xdotool for each click costs 20 to 40 ms on a loaded machine, time
    that lies before the click reaches the X server, and that the bare window's figure does not include."""

    def __init__(self, d):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(d.env["DISPLAY"].encode())
        if not self.display:
            fail(f"cannot open the display {d.env['DISPLAY']} for the test extension")
        self.d = d

    def click(self, window, point):
        """Moves the pointer over point of window, then clicks; returns when the press was sent."""
        d = self.d
        d.run(["xdotool", "windowraise", window])
        at = d.window_geometry(window)
        self.xtst.XTestFakeMotionEvent(self.display, -1, at["X"] + point[0], at["Y"] + point[1], 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)
        begin = time.monotonic()
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XFlush(self.display)
        return begin

    def close(self):
        self.x11.XCloseDisplay(self.display)


def click(d, window, point):
    d.run(["xdotool", "windowraise", window])
    begin = time.monotonic()
    d.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"])
    return begin


def startup_and_memory(d, data):
    samples = {"bare Qt window": [], "Pirkolo": []}
    libs = {}
    for binary in (BARE, GAME):  # warm the file cache
        Program(d, binary, data).end()
    for _ in range(RUNS):
        for name, binary in (("bare Qt window", BARE), ("Pirkolo", GAME)):
            p = Program(d, binary, data)
            time.sleep(1.0)  # settled: first paint done, sound server connected
            samples[name].append((p.shown, rss_kib(p.proc.pid)))
            libs[name] = libraries(p.proc.pid)
            p.end()
    rows = {n: (statistics.median(s[0] for s in v), statistics.median(s[1] for s in v)) for n, v in samples.items()}
    print(f"== 3. start-up and memory, median of {RUNS} interleaved starts")
    print("program                     start-up to mapped window   resident memory")
    for name, (t, m) in rows.items():
        print(f"{name:26s}  {t * 1000:8.0f} ms                 {m / 1024:7.1f} MiB")
    (tb, mb), (tg, mg) = rows["bare Qt window"], rows["Pirkolo"]
    print(f"ratio Pirkolo / bare window:   {tg / tb:5.2f} x time          {mg / mb:5.2f} x memory")
    extra = [lib for lib in libs["Pirkolo"] if lib not in libs["bare Qt window"]]
    print(f"shared libraries: bare window {len(libs['bare Qt window'])}, Pirkolo {len(libs['Pirkolo'])}; "
          f"Pirkolo's beyond the bare window ({len(extra)}):")
    print("  " + " ".join(extra))
    print()


def idle_and_cues(d, data):
    bare = Program(d, BARE, data)
    game = Program(d, GAME, data)
    time.sleep(2.0)
    print("== 1. processor time over 10 s of idle, per thread (ms), both windows shown side by side")
    for label in ("nothing played yet", "after a cue has finished"):
        if label.startswith("after"):
            click(d, game.window, TEN_TRIES)
            time.sleep(3.0)  # the cue (1.1 s) has sounded and its stream is gone
        b0, g0 = thread_times(bare.proc.pid), thread_times(game.proc.pid)
        time.sleep(10.0)
        b, g = delta_ms(b0, thread_times(bare.proc.pid)), delta_ms(g0, thread_times(game.proc.pid))
        print(f"{label}:")
        print(f"  bare Qt window  total {sum(b.values()):7.2f} ms   ({per_thread(b)})")
        print(f"  Pirkolo         total {sum(g.values()):7.2f} ms   ({per_thread(g)})")
    print()

    recorder = Recorder(d.env)
    cue = os.path.join(data, "next.wav")
    game_onsets, paplay_onsets, game_cpu, sound_cpu, paplay_cpu = [], [], [], [], []
    # One warm-up of each, then interleaved: the game's click, paplay of the same file.
    for trial in range(RUNS + 1):
        before = thread_times(game.proc.pid)
        recorder.arm()
        begin = click(d, game.window, TEN_TRIES)
        onset = recorder.onset_ms(begin)
        time.sleep(2.5)
        spent = delta_ms(before, thread_times(game.proc.pid))
        recorder.arm()
        begin = time.monotonic()
        p = subprocess.Popen(["paplay", cue], env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        paplay_onset = recorder.onset_ms(begin)
        _, _, usage = os.wait4(p.pid, 0)
        time.sleep(1.0)
        if trial == 0:
            continue
        game_onsets.append(onset if onset is not None else float("nan"))
        paplay_onsets.append(paplay_onset if paplay_onset is not None else float("nan"))
        game_cpu.append(sum(spent.values()))
        sound_cpu.append(sum(ms for (tid, name), ms in spent.items() if name == "pirkolo-sound"))
        paplay_cpu.append((usage.ru_utime + usage.ru_stime) * 1000)
    recorder.stop()
    bare.end()
    game.end()

    med = statistics.median
    print(f"== 2. processor time while the {CUE} cue (1.1 s) plays, median of {RUNS} interleaved runs")
    print(f"  Pirkolo, click to 2.5 s later: whole process {med(game_cpu):6.2f} ms, of it its sound thread "
          f"{med(sound_cpu):5.2f} ms (the rest is the window: pressed button, repaint)")
    print(f"  paplay of the same file, whole process:      {med(paplay_cpu):6.2f} ms")
    print(f"  ratio Pirkolo's sound thread / paplay: {med(sound_cpu) / med(paplay_cpu):5.2f} x; "
          f"whole process / paplay: {med(game_cpu) / med(paplay_cpu):5.2f} x")
    print()
    print(f"== 4. first sound at the null sink, median of {RUNS} interleaved runs (ms)")
    print(f"  Pirkolo, xdotool click on \"1&0 Versuche\": {med(game_onsets):6.1f}   "
          f"(all: {' '.join(f'{x:.0f}' for x in game_onsets)})")
    print(f"  paplay, exec:                             {med(paplay_onsets):6.1f}   "
          f"(all: {' '.join(f'{x:.0f}' for x in paplay_onsets)})")
    print(f"  Pirkolo - paplay: {med(game_onsets) - med(paplay_onsets):+.1f} ms")
    print()


def without_sound_server(d, data):
    print("== 5. standard error without a sound server (a cue played, then \"&Ende\")")
    env = dict(d.env)
    nowhere = tempfile.mkdtemp(prefix="pirkolo-nosound-")
    env["XDG_RUNTIME_DIR"] = nowhere
    env.pop("PULSE_RUNTIME_PATH", None)
    env["PULSE_SERVER"] = "unix:" + os.path.join(nowhere, "no-server")
    for name, binary in (("bare Qt window", BARE), ("Pirkolo", GAME)):
        with tempfile.TemporaryFile() as err:
            p = Program(d, binary, data, env=env, stderr=err)
            time.sleep(0.5)
            if binary == GAME:
                click(d, p.window, TEN_TRIES)
                time.sleep(0.5)
                d.run(["xdotool", "mousemove", "--window", p.window, str(432 + 50), str(336 + 12), "click", "1"])
                try:
                    p.proc.wait(10)
                except subprocess.TimeoutExpired:
                    print("  Pirkolo did not end after \"&Ende\"")
            p.end()
            err.seek(0)
            said = err.read().decode(errors="replace")
        lines = said.splitlines()
        print(f"  {name:16s} {len(said):5d} bytes, {len(lines)} lines" + "".join(f"\n    | {l}" for l in lines[:10]))
    shutil.rmtree(nowhere, ignore_errors=True)

    # A server that takes the connection and never answers: the window must not wait for it.
    mute_dir = tempfile.mkdtemp(prefix="pirkolo-mute-")
    mute = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    mute.bind(os.path.join(mute_dir, "native"))
    mute.listen(8)
    held = []
    threading.Thread(target=lambda: [held.append(mute.accept()) for _ in iter(int, 1)], daemon=True).start()
    env = dict(d.env)
    env["PULSE_SERVER"] = "unix:" + os.path.join(mute_dir, "native")
    with tempfile.TemporaryFile() as err:
        p = Program(d, GAME, data, env=env, stderr=err)
        time.sleep(0.5)
        click(d, p.window, TEN_TRIES)
        time.sleep(0.5)
        begin = click(d, p.window, (432 + 50, 336 + 12))  # "&Ende": a 1500 ms pause, then the window closes
        try:
            p.proc.wait(60)
            print(f"  with a server that never answers: \"&Ende\" to exit {time.monotonic() - begin:.2f} s "
                  f"(its pause is 1.5 s), {len(held)} connection(s) tried, {len(err.read() if err.seek(0) == 0 else b'')}"
                  " bytes on standard error")
        except subprocess.TimeoutExpired:
            print("  with a server that never answers: the game did not end within 60 s of \"&Ende\"")
        p.end()
    mute.close()
    shutil.rmtree(mute_dir, ignore_errors=True)
    print()


class TitleWatcher:
    """Notes when a window's title changes, from one connection that listens to the window's properties."""

    def __init__(self, d, window):
        self.proc = subprocess.Popen(["xev", "-id", window, "-event", "property"], env=d.env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        self.changes = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        time.sleep(0.3)

    def _read(self):
        for line in self.proc.stdout:
            if "(_NET_WM_NAME)" in line:
                with self.lock:
                    self.changes.append(time.monotonic())

    def first_since(self, since):
        with self.lock:
            return next((t for t in self.changes if t >= since), None)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)


def basic_code_page(data):
    """The Markdown of the "Basic Code" page, as the help file holds it."""
    with open(os.path.join(data, "game.hlp"), encoding="utf-8") as f:
        text = f.read()
    page = text.split("@page 100 ")[1].split("\n", 1)[1]
    return page.split("\n@page ")[0]


VIEWER_RUNS = 15


def start_to_map(d, command, cwd):
    """Starts command; returns the time to its first mapped window and the processor time all its threads
    had spent by then (ms), and the process, still running."""
    begin = time.monotonic()
    p = subprocess.Popen(command, cwd=cwd, env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_for(lambda: Program.watcher.first_since(begin), 10, step=0.002)
    spent = sum(thread_times(p.pid).values()) / 1e6 if p.poll() is None else float("nan")
    if not mapped:
        p.kill()
        fail(f"{command[0]} showed no window (exit status {p.wait(5)})")
    return (mapped[0] - begin) * 1000, spent, p


def viewer_startup(d, data):
    page = os.path.join(d.tmp, "basic_code.md")
    with open(page, "w", encoding="utf-8") as f:
        f.write(basic_code_page(data))
    game = Program(d, GAME, data)
    pointer = Pointer(d)
    runs = {name: [] for name in ("bare", "bare cpu", "alone", "alone cpu", "cold", "cold xdotool", "warm")}

    def end_viewers():
        for pid in d.pids_of("pirkolo-hilfe"):
            os.kill(pid, 15)
        wait_for(lambda: not d.pids_of("pirkolo-hilfe"), 5)
        time.sleep(0.4)

    def open_cold(clicked):
        end_viewers()
        begin = clicked()
        mapped = wait_for(lambda: Program.watcher.first_since(begin), 10, step=0.002)
        if not mapped:
            fail("the help viewer showed no window after Basic Code")
        return (mapped[0] - begin) * 1000, mapped[1]

    def by_test_extension():
        return pointer.click(game.window, BASIC_CODE)

    def by_xdotool():
        return click(d, game.window, BASIC_CODE)

    # The request the game sends for "Basic Code", for the viewer started by hand.
    frame = d.window_geometry(game.window)
    request = json.dumps({"dir": data, "file": "game.HLP", "context": 100,
                          "frame": [frame["X"], frame["Y"], frame["WIDTH"], frame["HEIGHT"]]})
    open_cold(by_test_extension)  # warm the file cache
    for _ in range(VIEWER_RUNS):
        shown, spent, p = start_to_map(d, [BARE_VIEWER, page], data)
        runs["bare"].append(shown)
        runs["bare cpu"].append(spent)
        p.terminate()
        p.wait(5)
        end_viewers()
        shown, spent, p = start_to_map(d, [VIEWER, "--request", request], data)
        runs["alone"].append(shown)
        runs["alone cpu"].append(spent)
        p.terminate()
        p.wait(5)
        runs["cold xdotool"].append(open_cold(by_xdotool)[0])
        shown, viewer = open_cold(by_test_extension)
        runs["cold"].append(shown)
        time.sleep(0.5)
        titles = TitleWatcher(d, viewer)
        pointer.click(game.window, ANLEITUNG)
        time.sleep(0.8)
        begin = pointer.click(game.window, BASIC_CODE)
        changed = wait_for(lambda: titles.first_since(begin), 5, step=0.001)
        runs["warm"].append((changed - begin) * 1000 if changed else float("nan"))
        titles.stop()
    pointer.close()
    game.end()
    med = {name: statistics.median(v) for name, v in runs.items()}

    def spread(name):
        v = sorted(runs[name])
        return f"{v[len(v) // 4]:.0f}-{v[(3 * len(v)) // 4]:.0f}"

    print(f"== 6. the help viewer: \"Basic Code\" to its page, median of {VIEWER_RUNS} interleaved runs "
          "(quartiles in brackets)")
    b = med["bare"]
    print(f"bare window with a text browser, start to mapped window          {b:6.1f} ms ({spread('bare')})")
    for name, label in (("cold", "Basic Code, no viewer running, click to mapped window      "),
                        ("cold xdotool", "the same, clicked by starting xdotool, to mapped window   "),
                        ("alone", "the viewer started with the request, to mapped window     ")):
        print(f"{label}       {med[name]:6.1f} ms ({spread(name)})   {med[name] / b:5.2f} x the bare window")
    print(f"Basic Code, viewer running, click to its page's title             {med['warm']:6.1f} ms "
          f"({spread('warm')})")
    print(f"processor time to the mapped window: bare window {med['bare cpu']:.1f} ms, viewer "
          f"{med['alone cpu']:.1f} ms, {med['alone cpu'] / med['bare cpu']:.2f} x")
    print("all runs (ms): " + "; ".join(f"{name} " + " ".join(f"{x:.0f}" for x in v) for name, v in runs.items()))
    print()


def languages(d, data):
    """Start-up and memory of the game in each of its languages beside the German game, interleaved, and what
    each language adds to the program (its catalogue) and to the package (help file, manual page, desktop
    texts)."""
    found = sorted(os.path.basename(p)[len("pirkolo_"):-len(".ts")]
                   for p in glob.glob(os.path.join(desktop.SOURCE, "translations", "pirkolo_*.ts")))
    found = ["de"] + found

    def env(language):
        return dict(d.env, LANG="de_DE.UTF-8", **({} if language == "de" else {"LANGUAGE": language}))
    for language in found:  # warm the file cache, Qt's catalogues and the fonts
        Program(d, GAME, data, env(language)).end()
    samples = {language: [] for language in found}
    for _ in range(RUNS):
        for language in found:
            p = Program(d, GAME, data, env(language))
            time.sleep(1.0)  # settled: first paint done, sound server connected
            samples[language].append((p.shown, rss_kib(p.proc.pid)))
            p.end()
    print(f"== 5. the game in each language beside German, median of {RUNS} interleaved starts")
    print("language   start-up to mapped window   resident memory   ratio to German (time, memory)")
    german = (statistics.median(s[0] for s in samples["de"]), statistics.median(s[1] for s in samples["de"]))
    for language in found:
        t = statistics.median(s[0] for s in samples[language])
        m = statistics.median(s[1] for s in samples[language])
        print(f"{language:9s}  {t * 1000:8.0f} ms                 {m / 1024:7.1f} MiB        "
              f"{t / german[0]:5.2f} x   {m / german[1]:5.2f} x")
    print("what each language adds (bytes): catalogue .qm (in both programs), help file, manual page PO,"
          " desktop PO")
    qm_dir = os.path.join(BUILD, "translations")
    for language in found[1:]:
        sizes = [os.path.join(qm_dir, f"pirkolo_{language}.qm"),
                 os.path.join(desktop.SOURCE, "data", f"game.{language}.hlp"),
                 os.path.join(desktop.SOURCE, "dist", "man", f"{language}.po"),
                 os.path.join(desktop.SOURCE, "dist", "po", f"{language}.po")]
        print(f"{language:9s}  " + "  ".join(f"{os.path.getsize(f) if os.path.exists(f) else 0:7d}" for f in sizes))
    print()


SECTIONS = {"idle": idle_and_cues, "startup": startup_and_memory, "stderr": without_sound_server,
            "viewer": viewer_startup, "languages": languages}


def main():
    """figures.py [section ...]: all sections, or those named (idle, startup, stderr, viewer, languages)."""
    chosen = sys.argv[1:] or list(SECTIONS)
    unknown = [name for name in chosen if name not in SECTIONS]
    if unknown:
        sys.exit(f"unknown section {unknown[0]!r}; the sections are {', '.join(SECTIONS)}")
    with desktop.Desktop() as d:
        data = os.path.join(d.tmp, "data")
        shutil.copytree(os.path.join(desktop.SOURCE, "data"), data)
        shutil.copy(os.path.join(data, CUE), os.path.join(data, "next.wav"))
        for name in chosen:
            SECTIONS[name](d, data)


if __name__ == "__main__":
    main()
