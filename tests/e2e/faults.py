# SPDX-License-Identifier: GPL-3.0-or-later
"""Faults around the game: no sound server, one that accepts but never answers, one that goes away while a cue
plays, no D-Bus, a working directory deleted under the running game or read-only, HOME or XDG_RUNTIME_DIR
unset or hostile, a stale socket and a directory at the help channel's name, few descriptors, a working directory on a file
system that stops answering. In each the game starts, answers New Game and a help button, ends
on "Ende" with exit 0 and leaves no game process behind; where the player should know, it says so on
standard error. Prints per case how long the first answers took.

Usage: faults.py [case...]   (default: all)"""
import os
import shutil
import socket
import subprocess
import sys
import time

from pirkolo_e2e import desktop, processes
from pirkolo_e2e.board import BUTTONS
from pirkolo_e2e.outcome import Tally, fail, run, run_cases, wait_for

# The closing line counts the cases.
TALLY = Tally()


def prepare(d, case):
    """Sets the fault up; returns (command prefix, what stderr must say or None, a check after the run)."""
    env = d.env
    if case == "no_sound_server":
        env["PULSE_SERVER"] = "unix:" + os.path.join(d.tmp, "no-such-server")
    elif case == "never_answering_sound_server":
        path = os.path.join(d.tmp, "silent-server")
        d.silent = socket.socket(socket.AF_UNIX)
        d.silent.bind(path)
        d.silent.listen(64)  # takes connections into its queue and never says a word
        env["PULSE_SERVER"] = "unix:" + path
    elif case == "no_dbus":
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    elif case == "no_dbus_nothing_launched":
        # As a user of a desktop without a session bus: the game runs no dbus-launch, so no bus is left
        # running and nothing is written under the home.
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        d.home = env["HOME"] = os.path.join(d.tmp, "home")
        os.makedirs(d.home)
        d.trace = os.path.join(d.tmp, "execve.log")
        return ["strace", "-f", "-e", "trace=execve", "-o", d.trace], None, "no_bus"
    elif case == "home_unset":
        env.pop("HOME", None)
    elif case == "runtime_dir_unset":
        env.pop("XDG_RUNTIME_DIR", None)
    elif case == "runtime_dir_hostile":
        hostile = os.path.join(d.tmp, "shared")
        os.makedirs(hostile)
        os.chmod(hostile, 0o1777)
        env["PULSE_SERVER"] = "unix:" + os.path.join(env["XDG_RUNTIME_DIR"], "pulse", "native")
        env["XDG_RUNTIME_DIR"] = hostile
        return [], "is not a private directory", None
    elif case == "stale_socket":
        s = socket.socket(socket.AF_UNIX)
        s.bind(os.path.join(env["XDG_RUNTIME_DIR"], desktop.channel_socket(env)))
        s.close()  # the file stays, nobody listens
    elif case == "directory_at_channel":
        os.makedirs(os.path.join(env["XDG_RUNTIME_DIR"], desktop.channel_socket(env)))
    elif case == "few_descriptors":
        return ["prlimit", "--nofile=48:48", "--"], None, None
    elif case == "working_dir_deleted":
        return [], None, "delete"
    elif case == "working_dir_read_only":
        # The data directory mounted read-only over itself, in a mount namespace of the game's own.
        script = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && cd "$0" && exec "$@"'
        data = os.path.join(d.tmp, "data")  # where start_game_under puts the copy of the data
        return ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, data], None, "read_only"
    elif case == "sound_server_gone_mid_cue":
        return [], None, "kill_sound"
    elif case == "cue_reader_stopped":
        return [], None, "stop_reader"
    elif case == "stalled_file_system":
        mount_stalling(d)
        return [], None, "stall"
    return [], None, None


STALLING_FS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stalling_fs.py")


def mount_stalling(d):
    """The data seen through a FUSE file system that stops answering once d.stall exists; the game runs in
    it."""
    d.copy_data()
    d.game_dir = os.path.join(d.tmp, "stalling")
    d.stall = os.path.join(d.tmp, "stall")
    os.makedirs(d.game_dir)
    d.fuse = subprocess.Popen(["/usr/bin/python3", STALLING_FS, d.data, d.game_dir, d.stall],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if not wait_for(lambda: os.path.ismount(d.game_dir), 10):
        fail(f"the FUSE file system did not come up: {d.fuse.stderr.read1(2000)!r}")


def unmount_stalling(d):
    """Lets the file system answer again, so that what waits on it ends, and takes it away."""
    if getattr(d, "fuse", None) is None:
        return
    if os.path.exists(d.stall):
        os.remove(d.stall)
    subprocess.run(["fusermount3", "-u", "-z", d.game_dir], capture_output=True)
    try:
        d.fuse.wait(10)
    except subprocess.TimeoutExpired:
        d.fuse.kill()


def can_fuse():
    """Whether this machine lets us mount a FUSE file system (its device, the Debian packages fuse3 and
    python3-fusepy, and a kernel and container that allow the mount)."""
    if not os.path.exists("/dev/fuse") or not os.path.exists("/usr/lib/python3/dist-packages/fusepy.py"):
        return False
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        point = os.path.join(tmp, "mnt")
        os.makedirs(point)
        fs = subprocess.Popen(["/usr/bin/python3", STALLING_FS, tmp, point, os.path.join(tmp, "never")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mounted = wait_for(lambda: os.path.ismount(point), 5)
        subprocess.run(["fusermount3", "-u", "-z", point], capture_output=True)
        try:
            fs.wait(5)
        except subprocess.TimeoutExpired:
            fs.kill()
        return bool(mounted)


def can_mount():
    """Whether this machine lets a mount namespace of ours bind a directory read-only (root, and a kernel and
    container that allow it)."""
    probe = 'mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp /tmp && ! touch /tmp/.pirkolo-probe'
    return subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c", probe],
                          capture_output=True).returncode == 0


def kill_sound_server_mid_cue(d):
    """Plays the longest cue and kills the sound server while it sounds."""
    shutil.copy(os.path.join(d.data, "hiscore.wav"), os.path.join(d.data, "next.wav"))
    d.click(*BUTTONS["10"])
    playing = wait_for(lambda: d.run(["pactl", "list", "short", "sink-inputs"], check=False).stdout.strip(), 3)
    if not playing:
        fail("the cue did not reach the sound server")
    server = next(p for p in d.procs if p.args[0] == "pulseaudio")
    server.kill()
    server.wait(5)


def stop_cue_reader(d):
    """Stops the process that reads the cue files (as a stalled file system under it holds it); returns the
    server's event stream, which tells every stream a cue opens from here on."""
    reader = wait_for(lambda: d.pids_of("pirkolo-cuefiles"[:15]), 10)  # the kernel keeps 15 bytes of a name
    if not reader:
        fail("no cue reader runs beside the game")
    os.kill(reader[0], 19)  # SIGSTOP
    d.stopped_reader = reader[0]
    # Line-buffered: a block of events still in pactl's buffer would be lost when it is ended.
    cues = subprocess.Popen(["stdbuf", "-oL", "pactl", "subscribe"], env=d.env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    d.procs.append(cues)
    time.sleep(0.3)  # pactl's subscription made before the first click
    return cues


def cues_after_the_stop(d, cues):
    """New Game's cue sounds, as the default sound once the reader has not answered in time, and so does
    Ende's tune. (The help button's cue, asked for while New Game's waits, gives way to Ende's, as a cue cuts
    off the one before it.)"""
    time.sleep(0.5)
    try:
        os.kill(d.stopped_reader, 18)  # SIGCONT: where the game did not end it, it ends on its closed channel
    except OSError:
        pass
    cues.terminate()
    events = cues.communicate(timeout=5)[0].decode(errors="replace")
    streams = events.count("'new' on sink-input")
    print(f"  cue_reader_stopped: {streams} cues reached the sound server after the reader stopped", flush=True)
    return [] if streams >= 2 else [f"{streams} of 2 cues sounded after the cue reader stopped"]


def run_case(case):
    with desktop.Desktop() as d:
        try:
            return run_case_on(d, case)
        finally:
            unmount_stalling(d)


# Desktops whose density is beyond any screen's, by each of the factors Qt multiplies: the font DPI (as
# Xft.dpi: 9600 says, a hundred times the usual), the user's scale factor, a factor of each screen times the
# user's.
DENSITY_CASES = {
    "absurd_screen_density": {"QT_FONT_DPI": "9600"},
    "scale_factor_beyond_bound": {"QT_SCALE_FACTOR": "8"},
    "screen_factors_beyond_bound": {"QT_SCREEN_SCALE_FACTORS": "3", "QT_SCALE_FACTOR": "2"},
}


def run_density_case(d, case):
    """The game starts at a density within reason (at most 4 times the usual), says so, keeps its name
    through its new start, and Alt+E ends it."""
    env = dict(d.env, **DENSITY_CASES[case])
    start = time.monotonic()
    d.start_game_under([], env=env)
    shown = time.monotonic() - start
    pid = d.game.pid
    size = d.geometry()
    width, height = size["WIDTH"], size["HEIGHT"]
    name, memory = process_name_and_memory(pid)
    d.focus()
    t = time.monotonic()
    d.key("alt+e")
    ended = wait_for(lambda: d.game.poll() is not None, 20)
    end_took = time.monotonic() - t
    output = d.game_output()
    print(f"  {case}: window {width} x {height} after {shown:.1f} s, {memory} kB resident, named {name!r},"
          f" end after {end_took:.1f} s; stderr: {output.strip()[:300]!r}", flush=True)
    problems = []
    if width > 4 * 600 or height > 4 * 450:
        problems.append(f"the window is {width} x {height}")
    if name != "pirkolo":
        problems.append(f"the game started again is named {name!r}")
    if not ended:
        problems.append("Alt+E did not end the game within 20 s")
    elif d.game.returncode != 0:
        problems.append(f"exit {d.game.returncode}")
    if processes.alive(pid):
        problems.append("the game process is left behind")
    if "beyond any screen's" not in output:
        problems.append("stderr does not say that the density is bounded")
    return problems


def process_name_and_memory(pid):
    """The process's name as the kernel keeps it, and its resident memory in kB."""
    try:
        with open(f"/proc/{pid}/comm") as f:
            name = f.read().strip()
        with open(f"/proc/{pid}/status") as f:
            memory = next((line.split()[1] for line in f if line.startswith("VmRSS:")), "?")
    except OSError:
        return "(gone)", "?"
    return name, memory


# Help windows that cannot start: the program missing, or one that ends at once with a failure. Both games
# run on one desktop, as AT-SPI is read from one accessibility bus in this process.
VIEWERS_THAT_CANNOT_START = {
    "missing": lambda d: os.path.join(d.tmp, "no-such-viewer"),
    "failing at once": lambda d: "/bin/false",
}
CANNOT_START = "Die Hilfe kann nicht angezeigt werden"


def run_viewer_case(d):
    """A help button whose window cannot start says so in the status line (each press) and on standard error
    (once); the game plays on, and "Ende" ends it."""
    from pirkolo_e2e import accessible
    problems = []
    for how, viewer in VIEWERS_THAT_CANNOT_START.items():
        env = dict(d.env, PIRKOLO_HELP_VIEWER=viewer(d))
        d.start_game_under([], env=env)
        pid = d.game.pid
        a = accessible.Accessible(pid)
        t = time.monotonic()
        d.click(*BUTTONS["basic"])
        told = wait_for(lambda: (lambda s: s if s and s.startswith(CANNOT_START) else None)(a.status()), 15)
        told_after = time.monotonic() - t
        d.keep_screenshot(f"viewer_{how.replace(' ', '_')}.png")
        d.click(*BUTTONS["neu"])  # the game plays on: its banner replaces the text
        a.wait_status(lambda s: s.startswith("Pirkolo - finde"))
        d.click(*BUTTONS["anleitung"])  # and a second press is told again
        again = wait_for(lambda: (lambda s: s if s and s.startswith(CANNOT_START) else None)(a.status()), 15)
        d.click(*BUTTONS["ende"])
        ended = wait_for(lambda: d.game.poll() is not None, 20)
        output = d.game_output()
        print(f"  viewer_cannot_start, {how}: told after {told_after:.1f} s: {told!r};"
              f" stderr: {output.strip()[:300]!r}", flush=True)
        if not told or not again:
            problems.append(f"{how}: the status line does not tell it, it reads {a.status()!r}")
        if output.count("cannot start") != 1:
            problems.append(f"{how}: standard error does not say once that the help window cannot start")
        if d.windows_named("^Pirkolo-Hilfe"):
            problems.append(f"{how}: a help window after all")
        if not ended:
            problems.append(f"{how}: Ende did not end the game within 20 s")
        elif d.game.returncode != 0:
            problems.append(f"{how}: exit {d.game.returncode}")
        if processes.alive(pid):
            problems.append(f"{how}: the game process is left behind")
    return problems


# No help channel can be made, for a full file system where the socket would be (no inode left): the
# runtime directory, or the temporary directory where there is no runtime directory. Each runs in a mount
# namespace of the game's own, on a tmpfs filled to its last inode.
FULL_CASES = {
    "runtime_dir_full": "XDG_RUNTIME_DIR",
    "temporary_dir_full": "TMPDIR",
}
FILL_AND_RUN = ('mount -t tmpfs -o size=1m,nr_inodes=2,mode=0700 tmpfs "$0" && touch "$0/full" && '
                '! touch "$0/more" 2>/dev/null && exec "$@"')


def one_window_titled(d, title):
    """The help windows when there is one alone with that title; a window that goes while it is read (one
    that gives way to another) is none."""
    windows = d.windows_named("^Pirkolo-Hilfe")
    if len(windows) != 1:
        return None
    name = d.run(["xdotool", "getwindowname", windows[0]], check=False).stdout.decode().rstrip("\n")
    return windows if name == title else None


def run_full_case(d, case):
    """Help asked for three times: one help window at a time, showing the page asked for last, and one line
    of the game's on standard error; never one window a press."""
    full = os.path.join(d.tmp, "full")
    os.makedirs(full)
    env = dict(d.env, PULSE_SERVER="unix:" + os.path.join(d.env["XDG_RUNTIME_DIR"], "pulse", "native"))
    env[FULL_CASES[case]] = full
    if case == "temporary_dir_full":
        env.pop("XDG_RUNTIME_DIR")
    d.start_game_under(["unshare", "--mount", "--propagation", "private", "sh", "-c", FILL_AND_RUN, full],
                       env=env)
    found = wait_for(lambda: processes.mentioning("pirkolo", d.tmp), 10)  # unshare's child, by its environment
    if not found:
        fail("no game process")
    pid = found[0]
    most = 0
    last = None
    t = time.monotonic()
    for button, title in [("basic", "Basic Code"), ("anleitung", "Spielanleitung"),
                          ("cdrom", "Die gigantischen CD-ROM's")]:
        d.click(*BUTTONS[button])
        last = wait_for(lambda: one_window_titled(d, "Pirkolo-Hilfe - " + title), 15)
        most = max(most, len(d.windows_named("^Pirkolo-Hilfe")), len(processes.mentioning("pirkolo-hilfe", d.tmp)))
        if not last:
            break
    took = time.monotonic() - t
    time.sleep(0.5)  # a second viewer would be on screen by now
    windows = d.windows_named("^Pirkolo-Hilfe")
    viewers = processes.mentioning("pirkolo-hilfe", d.tmp)
    d.click(*BUTTONS["ende"])
    ended = wait_for(lambda: not processes.alive(pid), 20)
    output = d.game_output()
    print(f"  {case}: three pages in {took:.1f} s, at most {most} help windows or viewers at a time,"
          f" {len(windows)} window(s) and {len(viewers)} viewer(s) at the end; stderr: {output.strip()[:400]!r}",
          flush=True)
    problems = []
    if not last:
        problems.append(f"the page asked for last is not shown alone: {[d.window_name(w) for w in windows]}")
    if most > 1 or len(windows) > 1 or len(viewers) > 1:
        problems.append(f"more than one help window ({most} at most, {len(windows)} windows at the end)")
    if "cannot listen" not in output:
        problems.append("standard error does not say that the help window cannot listen")
    if output.count("pirkolo: the help window does not listen") != 1:
        problems.append("the game does not say once that its help window is not reached")
    if not ended:
        problems.append("Ende did not end the game within 20 s")
    end_viewers(d)
    return problems


def run_case_on(d, case):
    if case in DENSITY_CASES:
        return run_density_case(d, case)
    if case == "viewer_cannot_start":
        return run_viewer_case(d)
    if case in FULL_CASES:
        return run_full_case(d, case)
    prefix, says, after = prepare(d, case)
    start = time.monotonic()
    d.start_game_under(prefix, cwd=getattr(d, "game_dir", None))
    shown = time.monotonic() - start
    # Started directly (prlimit runs it in its own place), or as strace's child.
    pid = d.game_pid() if after == "no_bus" else d.game.pid
    if after == "delete":
        shutil.rmtree(d.data)
    if after == "read_only":
        written = subprocess.run(["sh", "-c", f'touch "/proc/{pid}/cwd/written"'], capture_output=True)
        if written.returncode == 0:
            fail("the working directory is not read-only for the game")
    if after == "kill_sound":
        kill_sound_server_mid_cue(d)
    if after == "stop_reader":
        cues = stop_cue_reader(d)
    # Responsive: New Game's cue and pause, then the help button; the window title answers throughout.
    t = time.monotonic()
    d.click(*BUTTONS["neu"])
    d.click(*BUTTONS["basic"])
    viewer = wait_for(lambda: d.windows_named("^Pirkolo-Hilfe"), 15)
    help_took = time.monotonic() - t
    if after == "stall":
        open(d.stall, "w").close()  # from here on every call into the working directory waits
    t = time.monotonic()
    d.click(*BUTTONS["ende"])
    under_pointer = window_under_pointer(d)
    # Under strace the game has ended when its process has; strace itself ends with the viewer.
    has_ended = (lambda: not processes.alive(pid)) if after == "no_bus" else (lambda: d.game.poll() is not None)
    ended = wait_for(has_ended, 20)
    end_took = time.monotonic() - t
    if not ended:
        print(f"  {case}: not ended after 20 s; the click went to window {under_pointer} (the game's is"
              f" {d.window}); the game's threads wait in: {waiting_in(pid)}", flush=True)
        late = wait_for(has_ended, 30)
        said = f"it ended late, {time.monotonic() - t:.1f} s after the click" if late else "not ended 50 s after"
        print(f"  {case}: {said}", flush=True)
    output = d.game_output()
    print(f"  {case}: window after {shown:.1f} s, viewer after {help_took:.1f} s, end after {end_took:.1f} s;"
          f" stderr: {output.strip()[:300]!r}", flush=True)
    problems = []
    if not viewer:
        problems.append("no help window")
    if not ended:
        problems.append(f"Ende did not end the game within 20 s (windows {d.windows_named('.')})")
    elif after != "no_bus" and d.game.returncode != 0:
        problems.append(f"exit {d.game.returncode}")
    if end_took > 1.5 + 3:
        problems.append(f"Ende took {end_took:.1f} s")
    if processes.alive(pid):
        problems.append("the game process is left behind")
    if says and says not in output:
        problems.append(f"stderr does not say {says!r}")
    if any(word in output for word in ("AddressSanitizer", "runtime error", "Segmentation")):
        problems.append("a crash or sanitizer report")
    if after == "stop_reader":
        problems += cues_after_the_stop(d, cues)
    end_viewers(d)
    if after == "no_bus":
        problems += what_a_bus_left(d)
    return problems


def what_a_bus_left(d):
    """What the game and its viewer did towards a session bus of their own: programs run, processes left,
    the bus's record under the home."""
    try:
        d.game.wait(10)  # strace, which ends with the viewer
    except subprocess.TimeoutExpired:
        return ["strace did not end after the viewer"]
    problems = [f"exit {d.game.returncode}"] if d.game.returncode != 0 else []  # strace's is the game's
    with open(d.trace, errors="replace") as f:
        # By name: libdbus looks for dbus-launch along the PATH.
        launched = sorted({os.path.basename(line.split('"')[1]) for line in f if "execve(" in line and "dbus" in line})
    left = [pid for pid in processes.named("dbus-daemon") if d.home.encode() in b"".join(processes.environment(pid))]
    bus_home = os.path.join(d.home, ".dbus")  # dbus-launch's record of the bus it started for the display
    written = [os.path.join(top, name) for top, dirs, files in os.walk(bus_home) for name in dirs + files]
    if os.path.exists(bus_home):
        written.insert(0, bus_home)
    print(f"  no_dbus_nothing_launched: run {launched}, bus processes left {left}, written {written}", flush=True)
    for pid in left:
        os.kill(pid, 15)
    if launched:
        problems.append(f"the game ran {launched}")
    if left:
        problems.append(f"a bus is left running ({left})")
    if written:
        problems.append(f"written under the home: {written}")
    return problems


def window_under_pointer(d):
    """The window the pointer stands over, as the X server says."""
    out = d.run(["xdotool", "getmouselocation", "--shell"], check=False).stdout.decode()
    return dict(line.split("=", 1) for line in out.split() if "=" in line).get("WINDOW", "?")


def waiting_in(pid):
    """Where each thread of the process waits (its name and kernel wait channel), to tell a game held up in a
    call from one that never got the click."""
    found = []
    try:
        for tid in sorted(os.listdir(f"/proc/{pid}/task")):
            try:
                with open(f"/proc/{pid}/task/{tid}/comm") as f:
                    name = f.read().strip()
                with open(f"/proc/{pid}/task/{tid}/wchan") as f:
                    wchan = f.read().strip()
            except OSError:
                continue
            found.append(f"{name}:{wchan}")
    except OSError:
        return "(gone)"
    return ", ".join(found)


def end_viewers(d):
    """Ends the viewers this desktop started, also those that run without XDG_RUNTIME_DIR."""
    for pid in processes.mentioning("pirkolo-hilfe", d.tmp):
        try:
            os.kill(pid, 15)
        except OSError:
            pass


def main():
    cases = sys.argv[1:] or ["no_sound_server", "never_answering_sound_server", "no_dbus",
                             "no_dbus_nothing_launched", "home_unset",
                             "runtime_dir_unset", "runtime_dir_hostile", "stale_socket", "directory_at_channel",
                             "few_descriptors", "working_dir_deleted", "working_dir_read_only",
                             "sound_server_gone_mid_cue", "cue_reader_stopped", "stalled_file_system",
                             *DENSITY_CASES, "viewer_cannot_start", *FULL_CASES]

    def skip_reason(case):
        if (case == "working_dir_read_only" or case in FULL_CASES) and not can_mount():
            return "this machine allows no mount namespace to make it"
        if case == "stalled_file_system" and not can_fuse():
            return ("this machine allows no FUSE file system (needs /dev/fuse, the packages fuse3 and"
                    " python3-fusepy, and a mount)")
        return None
    run_cases(cases, run_case, skip_reason, TALLY, "fault cases")


if __name__ == "__main__":
    run(main, TALLY)
