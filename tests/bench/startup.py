"""Start-up time (process start to mapped window) and resident memory of the game beside a bare Qt window of
the same size, each started several times in one X server; prints medians and ratios."""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
import desktop  # noqa: E402

BUILD = os.environ.get("PIRKOLO_BUILD", os.path.join(desktop.SOURCE, "build/release"))
RUNS = 7


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def start_once(d, binary, cwd):
    begin = time.monotonic()
    p = subprocess.Popen([binary], cwd=cwd, env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Asked every few milliseconds: xdotool's own --sync only looks twice a second.
    desktop.wait_for(lambda: d.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid)],
                                   check=False).returncode == 0, 20, step=0.005)
    shown = time.monotonic() - begin
    time.sleep(1.0)  # settled: first paint done, sound device opened
    memory = rss_kib(p.pid)
    p.terminate()
    p.wait(5)
    return shown, memory


def main():
    with desktop.Desktop() as d:
        data = os.path.join(d.tmp, "data")
        subprocess.run(["cp", "-r", os.path.join(desktop.SOURCE, "data"), data], check=True)
        rows = {}
        for name, binary in [("bare Qt window", os.path.join(BUILD, "tests/bench/bare_window")),
                             ("Pirkolo", os.path.join(BUILD, "src/pirkolo"))]:
            start_once(d, binary, data)  # warm the file cache
            samples = [start_once(d, binary, data) for _ in range(RUNS)]
            rows[name] = (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))
        print(f"median of {RUNS} starts       start-up to mapped window   resident memory")
        for name, (t, m) in rows.items():
            print(f"{name:26s}  {t * 1000:8.0f} ms                 {m / 1024:7.1f} MiB")
        (tb, mb), (tg, mg) = rows["bare Qt window"], rows["Pirkolo"]
        print(f"ratio Pirkolo / bare window:   {tg / tb:5.2f} x time          {mg / mb:5.2f} x memory")


if __name__ == "__main__":
    main()
