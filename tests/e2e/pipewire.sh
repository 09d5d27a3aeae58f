#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One-time check that Pirkolo's sound cues play on PipeWire's PulseAudio service (pipewire-pulse, the default
# sound server of a Debian 12 desktop), not only on PulseAudio itself.
#
# It builds the Debian package from a clean clone of a checkout, installs it with apt into a fresh Debian 12
# root that has PipeWire, WirePlumber and pipewire-pulse but no PulseAudio daemon, starts those three servers
# there (as root, in a D-Bus session of their own, without systemd) with a null sink as the default sink,
# runs the installed game as its menu entry starts it on an Xvfb of this machine, clicks "10 Versuche",
# "Neues Spiel", a cell of the board and "Ende" with xdotool, and records at the null sink's monitor what
# each click sounded. It also measures the processor time the idle game uses over 10 seconds.
#
# Usage, as root:  tests/e2e/pipewire.sh [CHECKOUT | PACKAGE.deb]     (default: the checkout it is in)
# Environment:     PROBE_DIR   where the root and the build go, and the log (default: /tmp/pirkolo-pipewire)
#                  PROBE_SCREENSHOT=FILE.png keeps a picture of the game window after the cues
# Needs on this machine: mmdebstrap, xvfb, xdotool, python3, git and the package's build dependencies (for a
# checkout), imagemagick (only for PROBE_SCREENSHOT). Takes about 15 to 20 minutes on two cores.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi

here=$(cd "$(dirname "$0")" && pwd)
dir=${PROBE_DIR:-/tmp/pirkolo-pipewire}
source_arg=${1:-$(cd "$here/../.." && pwd)}
root=$dir/root
work=$dir/work
log=$dir/pipewire.log
runtime_in_root=/run/probe        # XDG_RUNTIME_DIR of the sound servers and the game, inside the root
state_in_root=/root/probe         # the servers' logs and pids and the recordings, inside the root
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
python=/usr/bin/python3
[ -x "$python" ] || python=python3

mkdir -p "$dir"
exec > >(tee "$log") 2>&1

started=$SECONDS
step() { echo "== [$(date -u +%T), $((SECONDS - started)) s] $*"; }

# --- what this run started, ended on exit by pid --------------------------------------------------------------
session_pid="" bus_daemon_pid="" xvfb_pid="" game_pid="" parec_pid="" game_status=""
declare -A server_pid=()

# alive PID: whether that process is there and has not ended (an ended child stays a zombie until reaped).
alive() {
    local state
    state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null || true)
    [ -n "$state" ] && [ "$state" != Z ]
}

# clients: what pipewire-pulse tells of its clients (read whole before grep looks at it, so that pipefail never
# sees pactl ended by a closed pipe).
clients() { in_root pactl list clients 2>/dev/null || true; }

game_output() {
    [ -n "$game_pid" ] || return 0
    local status
    if alive "$game_pid"; then status="still running"; else status="exit status ${game_status:-unknown}"; fi
    echo "-- the game ($status) printed on stderr:"
    if [ -s "$work/game.err" ]; then cat "$work/game.err"; else echo "(nothing)"; fi
    echo "-- and on stdout:"
    if [ -s "$work/game.out" ]; then cat "$work/game.out"; else echo "(nothing)"; fi
}

fail() {
    echo "FAILED: $*"
    game_output
    exit 1
}

# run LOG COMMAND...: runs the command with its output in LOG; on failure shows the end of LOG and stops.
run() {
    local out=$1; shift
    local status=0
    "$@" >"$out" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$out"
        fail "exit status $status: $*"
    fi
}

# end PID NAME: ends the process with that pid if it still is the one named NAME, and reaps it if it is ours.
end() {
    local pid=$1 name=$2
    [ -n "$pid" ] || return 0
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] || break
        grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null && break
        sleep 0.1
    done
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] && ! grep -q '^State:.*Z' "/proc/$pid/status"; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local status=$?
    set +e
    end "$parec_pid" parec
    end "$game_pid" pirkolo
    end "$xvfb_pid" Xvfb
    end "${server_pid[pipewire-pulse]:-}" pipewire-pulse
    end "${server_pid[wireplumber]:-}" wireplumber
    end "${server_pid[pipewire]:-}" pipewire
    # With its servers gone the session's script returns, and dbus-run-session ends its bus and itself.
    if [ -n "$session_pid" ]; then
        for _ in $(seq 50); do alive "$session_pid" || break; sleep 0.1; done
        end "$bus_daemon_pid" dbus-daemon
        end "$session_pid" dbus-run-sessio
    fi
    for m in tmp/.X11-unix sys dev proc; do
        if mountpoint -q "$root/$m" 2>/dev/null; then umount -R -l "$root/$m"; fi
    done
    if grep -q " $root/" /proc/self/mountinfo; then
        echo "pipewire probe: something is still mounted in $root; leaving it in place"
    else
        rm -rf --one-file-system "$root" "$work"
    fi
    if [ "$status" -ne 0 ]; then echo "pipewire probe: FAILED (see above; log in $log)"; fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

for tool in mmdebstrap Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing on this machine (apt-get install mmdebstrap xvfb xdotool)"
done
[ ! -e "$root" ] || fail "$root exists already (left from an earlier run?); remove it first"
rm -rf "$work"
mkdir -p "$work"

# --- the package ---------------------------------------------------------------------------------------------
if [[ $source_arg == *.deb ]]; then
    deb=$(cd "$(dirname "$source_arg")" && pwd)/$(basename "$source_arg")
    [ -f "$deb" ] || fail "no package $deb"
    step "using the package $deb"
else
    command -v dpkg-buildpackage >/dev/null || fail "dpkg-buildpackage is missing (apt-get install dpkg-dev)"
    commit=$(git -C "$source_arg" rev-parse HEAD) || fail "$source_arg is not a git checkout"
    step "clean clone of $source_arg at $(git -C "$source_arg" rev-parse --short HEAD)"
    run "$work/clone.log" git clone --quiet --no-hardlinks "$source_arg" "$work/build/pirkolo"
    run "$work/clone.log" git -C "$work/build/pirkolo" checkout --quiet --detach "$commit"
    step "dpkg-buildpackage -us -uc -b (nocheck, 2 jobs)"
    (cd "$work/build/pirkolo" && run "$work/build.log" env DEB_BUILD_OPTIONS="nocheck parallel=2" \
        dpkg-buildpackage -us -uc -b)
    deb=""
    for f in "$work"/build/pirkolo_*_*.deb; do [ -f "$f" ] && deb=$f && break; done
    [ -n "$deb" ] || fail "dpkg-buildpackage made no pirkolo package"
    echo "built $(basename "$deb")"
fi

# --- a fresh Debian 12 with PipeWire and without the PulseAudio daemon -------------------------------------
sources=/etc/apt/sources.list.d/debian.sources
if [ ! -f "$sources" ]; then
    sources=""
    for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && sources=$f && break; done
    [ -n "$sources" ] || sources=/etc/apt/sources.list
fi
step "mmdebstrap --variant=minbase bookworm ($sources)"
run "$work/mmdebstrap.log" mmdebstrap --variant=minbase --mode=root --skip=cleanup/apt/lists \
    bookworm "$root" "$sources"
cp /etc/resolv.conf "$root/etc/resolv.conf" # for apt inside the root

apt_in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "$@"
}
step "apt-get install pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon (no recommended packages)"
run "$work/apt-pipewire.log" apt_in_root pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon
step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/root/"
run "$work/apt-game.log" apt_in_root "/root/$(basename "$deb")"
rm "$root/root/$(basename "$deb")"
echo "$(grep -c '^Setting up' "$work/apt-game.log") packages set up for the game"

installed=$(chroot "$root" dpkg-query -W -f='${db:Status-Status} ${Package} ${Version}\n' \
    pipewire pipewire-bin pipewire-pulse wireplumber libpipewire-0.3-0 libwireplumber-0.4-0 \
    pulseaudio-utils libpulse0 pirkolo 2>/dev/null | awk '$1 == "installed" {print $2, $3}')
echo "installed in the root:"
sed 's/^/  /' <<<"$installed"
pulse_daemon=$(chroot "$root" dpkg-query -W -f='${db:Status-Status}' pulseaudio 2>/dev/null || true)
if [ "$pulse_daemon" = installed ] || [ -e "$root/usr/bin/pulseaudio" ]; then
    fail "the PulseAudio daemon got installed into the root (pulled in by: $(grep -m1 -o 'pulseaudio[^ ]*' "$work/apt-game.log"))"
fi
echo "the PulseAudio daemon is not installed in the root"
pw_version=$(awk '$1 == "pipewire" {print $2}' <<<"$installed")
wp_version=$(awk '$1 == "wireplumber" {print $2}' <<<"$installed")

# --- the sound servers --------------------------------------------------------------------------------------
step "pipewire, wireplumber, pipewire-pulse in a D-Bus session of their own (no systemd)"
for m in proc dev sys; do mount --bind "/$m" "$root/$m"; done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" # only the X server's sockets come from this machine
mkdir -m 0700 "$root$runtime_in_root"
mkdir -p "$root$state_in_root" "$root/root/.config/wireplumber/bluetooth.lua.d"
# This root has neither logind nor BlueZ: WirePlumber's Bluetooth monitor loads its logind module, which fails
# without logind and takes WirePlumber down with it ("disconnected from pipewire").
cat >"$root/root/.config/wireplumber/bluetooth.lua.d/51-no-bluetooth.lua" <<'EOF'
-- No logind and no Bluetooth here.
bluez_monitor.enabled = false
EOF
cat >"$root/root/pw-session.sh" <<EOF
#!/bin/sh
# Runs the PipeWire servers in this D-Bus session until they are ended; then the session ends.
state=$state_in_root
echo "\$DBUS_SESSION_BUS_ADDRESS" >"\$state/bus"
pipewire >"\$state/pipewire.log" 2>&1 &
echo \$! >"\$state/pipewire.pid"
i=0
while [ ! -S "\$XDG_RUNTIME_DIR/pipewire-0" ] && [ \$i -lt 100 ]; do sleep 0.1; i=\$((i + 1)); done
wireplumber >"\$state/wireplumber.log" 2>&1 &
echo \$! >"\$state/wireplumber.pid"
pipewire-pulse >"\$state/pipewire-pulse.log" 2>&1 &
echo \$! >"\$state/pipewire-pulse.pid"
wait
EOF
chmod +x "$root/root/pw-session.sh"
base_env=(HOME=/root "XDG_RUNTIME_DIR=$runtime_in_root" XDG_CONFIG_HOME=/root/.config "PATH=$user_path" LANG=C.UTF-8)
chroot "$root" env -i "${base_env[@]}" dbus-run-session -- /root/pw-session.sh >"$work/session.log" 2>&1 &
session_pid=$!

for name in pipewire wireplumber pipewire-pulse; do
    for _ in $(seq 100); do [ -s "$root$state_in_root/$name.pid" ] && break; sleep 0.1; done
    [ -s "$root$state_in_root/$name.pid" ] || fail "$name was not started; the session printed: $(cat "$work/session.log")"
    server_pid[$name]=$(cat "$root$state_in_root/$name.pid")
done
for p in /proc/[0-9]*; do
    if [ "$(awk '{print $4}' "$p/stat" 2>/dev/null)" = "$session_pid" ] \
        && [ "$(cat "$p/comm" 2>/dev/null)" = dbus-daemon ]; then bus_daemon_pid=${p#/proc/}; fi
done
bus=$(cat "$root$state_in_root/bus")
in_root_cmd=(chroot "$root" env -i "${base_env[@]}" "DBUS_SESSION_BUS_ADDRESS=$bus")
in_root() { "${in_root_cmd[@]}" "$@"; }

for _ in $(seq 150); do in_root pactl info >/dev/null 2>&1 && break; sleep 0.1; done
info=$(in_root pactl info 2>&1) || fail "pactl info: $info"
for _ in $(seq 100); do grep -q 'application.name = "WirePlumber"' <<<"$(clients)" && break; sleep 0.1; done
for name in pipewire wireplumber pipewire-pulse; do
    if [ "$(cat "/proc/${server_pid[$name]}/comm" 2>/dev/null)" != "$name" ]; then
        echo "-- $name printed:"; cat "$root$state_in_root/$name.log"
        fail "$name (pid ${server_pid[$name]}) ended by itself"
    fi
done
grep -q 'application.name = "WirePlumber"' <<<"$(clients)" || fail "WirePlumber never joined PipeWire"
server_name=$(sed -n 's/^Server Name: //p' <<<"$info")
server_version=$(sed -n 's/^Server Version: //p' <<<"$info")
echo "pipewire pid ${server_pid[pipewire]}, wireplumber pid ${server_pid[wireplumber]}, pipewire-pulse pid ${server_pid[pipewire-pulse]}"
echo "pactl info: Server Name: $server_name; Server Version: $server_version; $(grep '^Server String' <<<"$info")"
[[ $server_name == *"on PipeWire"* ]] || fail "the sound server is not PipeWire's: Server Name: $server_name"

module=$(in_root pactl load-module module-null-sink sink_name=null) || fail "pactl load-module module-null-sink failed"
in_root pactl set-default-sink null
[ "$(in_root pactl get-default-sink)" = null ] || fail "the null sink did not become the default sink"
echo "null sink loaded (module $module) and made the default sink: $(in_root pactl list short sinks | grep -w null)"

# --- the X server -----------------------------------------------------------------------------------------------
step "Xvfb on a free display"
display=""
for n in $(seq 77 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: a server that resets as its last client (the probe below) leaves drops the next one.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        alive "$xvfb_pid" || break
        DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && display=":$n" && break
        sleep 0.1
    done
    [ -n "$display" ] && break
    end "$xvfb_pid" Xvfb # another server took that display meanwhile
    xvfb_pid=""
done
[ -n "$display" ] || fail "no Xvfb could be started; it printed: $(cat "$work/xvfb.log")"
echo "Xvfb pid $xvfb_pid on $display"
export DISPLAY=$display

# --- the game, as its menu entry starts it --------------------------------------------------------------------
entry=$(ls "$root"/usr/share/applications/*.desktop | head -n 1)
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
path_line=$(sed -n 's/^Path=//p' "$entry" | head -n 1)
step "the installed game: in ${path_line:-/root}: $exec_line (PULSE_SERVER unset)"
chroot "$root" env -i "${base_env[@]}" DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$bus" \
    sh -c 'cd "$1" && shift && exec "$@"' sh "${path_line:-/root}" $exec_line \
    >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1 || true)
if [ -z "$window" ]; then
    if ! alive "$game_pid"; then game_status=0; wait "$game_pid" || game_status=$?; fi
    fail "the game window did not appear within 20 s"
fi
sleep 0.5 # the first paint
echo "game pid $game_pid ($(cat "/proc/$game_pid/comm")), window $window \"$(xdotool getwindowname "$window")\"," \
    "$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')"
libs=$(grep -oE '[^/ ]*(pirkolo-sound\.so|libpulse\.so[.0-9]*)$' "/proc/$game_pid/maps" | sort -u | tr '\n' ' ')
echo "loaded by the game: $libs"
for _ in $(seq 100); do grep -q "application.process.id = \"$game_pid\"" <<<"$(clients)" && break; sleep 0.1; done
game_client=$(clients | awk -v pid="$game_pid" '/^Client #/ {c = $2} /application.name = / {n = $0}
    $0 ~ "application.process.id = \"" pid "\"" {gsub(/^[ \t]+/, "", n); print c ", " n}')
[ -n "$game_client" ] || fail "the game did not connect to pipewire-pulse"
echo "the game is a client of pipewire-pulse: $game_client"

# --- the cues ------------------------------------------------------------------------------------------------------
# analyse WAV [CUE.wav]: prints "key=value" lines: length, format, bytes_per_second, peak (0..1), loud_from,
# loud_to (seconds; a sample is loud above 1 % of full scale); those of CUE.wav with "cue_" in front.
analyse() {
    "$python" - "$@" <<'EOF'
import struct, sys, wave
def measure(path, prefix):
    with wave.open(path) as w:
        n, ch, rate, width = w.getnframes(), w.getnchannels(), w.getframerate(), w.getsampwidth()
        frames = w.readframes(n)
    if width != 2:
        raise SystemExit(f"{path}: {8 * width}-bit samples, expected 16")
    s = struct.unpack(f"<{len(frames) // 2}h", frames[: len(frames) // 2 * 2])
    n = len(s) // ch
    loud = [i // ch for i, v in enumerate(s) if abs(v) > 327]
    print(f"{prefix}length={n / rate:.3f}")
    print(f"{prefix}format={rate}Hz/{ch}ch")
    print(f"{prefix}bytes_per_second={rate * ch * width}")
    print(f"{prefix}peak={max(map(abs, s), default=0) / 32768:.3f}")
    print(f"{prefix}loud_from={loud[0] / rate if loud else -1:.3f}")
    print(f"{prefix}loud_to={(loud[-1] + 1) / rate if loud else -1:.3f}")
measure(sys.argv[1], "")
if len(sys.argv) > 2:
    measure(sys.argv[2], "cue_")
EOF
}

declare -A figure=()
# cue NAME X Y SECONDS CUE_FILES: records the null sink's monitor while clicking the window at X,Y and for
# SECONDS after it, and checks that one of the CUE_FILES (names in the data directory, separated by |) sounded.
cue() {
    local name=$1 x=$2 y=$3 seconds=$4 cues=$5 wav_in_root=$state_in_root/$1.wav t_click t_stop t_data size_then
    # Started as chroot itself rather than through a function, which would run in a subshell of its own: the
    # job's pid is then parec's (chroot and env exec it).
    "${in_root_cmd[@]}" parec --latency-msec=20 -d null.monitor --file-format=wav "$wav_in_root" >"$work/parec-$name.log" 2>&1 &
    parec_pid=$!
    for _ in $(seq 100); do [ "$(stat -c %s "$root$wav_in_root" 2>/dev/null || echo 0)" -gt 4096 ] && break; sleep 0.05; done
    t_data=$(date +%s.%N)
    size_then=$(stat -c %s "$root$wav_in_root" 2>/dev/null || echo 0)
    [ "$size_then" -gt 4096 ] || fail "parec recorded nothing from null.monitor: $(cat "$work/parec-$name.log")"
    sleep 0.3
    xdotool windowraise "$window"
    t_click=$(date +%s.%N)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "$seconds"
    t_stop=$(date +%s.%N)
    kill -INT "$parec_pid"
    wait "$parec_pid" || true
    parec_pid=""
    alive "$game_pid" || [ "$name" = ende ] || fail "the game ended after the click on $name"

    local best="" result cue_file
    for cue_file in ${cues//|/ }; do
        result=$(analyse "$root$wav_in_root" "$root${path_line:-/usr/share/games/pirkolo}/$cue_file") \
            || fail "the recording of $name could not be read: $result"
        declare -A r=()
        while IFS='=' read -r k v; do r[$k]=$v; done <<<"$result"
        local rec_loud cue_loud latency latency_start
        rec_loud=$("$python" -c "print(f'{max(0, ${r[loud_to]} - ${r[loud_from]}):.3f}')")
        cue_loud=$("$python" -c "print(f'{${r[cue_loud_to]} - ${r[cue_loud_from]}:.3f}')")
        # The click's place in the recording, told two ways: the recording ends when parec is stopped, so the
        # click lies (t_stop - t_click) before its end; and the recording had size_then bytes at t_data. Each
        # is off by what parec and the server held back at that moment (some 20 ms).
        latency=$("$python" -c "print(round(1000 * (${r[loud_from]} - (${r[length]} - ($t_stop - $t_click)))))")
        latency_start=$("$python" -c "print(round(1000 * (${r[loud_from]} - (($size_then - 44) / ${r[bytes_per_second]} \
            + $t_click - $t_data))))")
        local line="$name: recorded ${r[length]} s (${r[format]}), peak ${r[peak]}, loud for ${rec_loud} s"
        line+=" from ${r[loud_from]} s; $cue_file itself: ${r[cue_length]} s (${r[cue_format]}), peak ${r[cue_peak]},"
        line+=" loud for ${cue_loud} s; click to first loud sample about ${latency} ms (${latency_start} ms told from"
        line+=" the recording's start)"
        if "$python" -c "import sys; sys.exit(not (${r[peak]} > 0.05 and ${r[peak]} > 0.5 * ${r[cue_peak]} \
                and ${r[peak]} < 1.5 * ${r[cue_peak]} + 0.05 and $rec_loud >= 0.5 * $cue_loud and $latency >= -50))"; then
            best=$line
            figure[$name]=$line
            break
        fi
        [ -n "$best" ] || best="$line (does not match)"
    done
    echo "$best"
    [ -n "${figure[$name]:-}" ] || fail "the cue of $name did not reach the null sink as it sounds in its file"
}

step "click \"10 Versuche\" and record the null sink"
cue versuche10 66 284 1.5 next.wav
step "click \"Neues Spiel\", then a cell of the board"
cue neues_spiel 66 252 1.5 hotclik.wav
cue feld 264 207 2.5 "laser.wav|maus.wav" # the cell (5,5): a miss sounds laser.wav, a mouse maus.wav
if [ -n "${PROBE_SCREENSHOT:-}" ] && command -v import >/dev/null; then
    import -window "$window" "$PROBE_SCREENSHOT" && echo "screenshot: $PROBE_SCREENSHOT"
fi

# --- the idle game's processor time ---------------------------------------------------------------------------
step "the game left idle for 10 s"
sleep 2 # past the cell's cue and any wait that follows it
idle=$("$python" - "$game_pid" 10 <<'EOF'
import os, sys, time
pid, seconds = sys.argv[1], float(sys.argv[2])
def threads():
    found = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            stat = open(f"/proc/{pid}/task/{tid}/stat").read()
            ns = int(open(f"/proc/{pid}/task/{tid}/schedstat").read().split()[0])
        except OSError:
            continue
        name = stat[stat.index("(") + 1 : stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2 :].split()
        found[tid] = (name, int(fields[11]) + int(fields[12]), ns)
    return found
hz = os.sysconf("SC_CLK_TCK")
before = threads()
time.sleep(seconds)
after = threads()
total_ms = total_ticks = 0
for tid, (name, ticks, ns) in sorted(after.items()):
    old = before.get(tid, (name, 0, 0))
    ms, t = (ns - old[2]) / 1e6, ticks - old[1]
    total_ms += ms
    total_ticks += t
    print(f"  thread {tid} {name}: {ms:.2f} ms on the processor ({t * 1000 // hz} ms of utime+stime)")
print(f"total={total_ms:.2f} {total_ticks * 1000 // hz}")
EOF
) || fail "the game's processor time could not be read"
grep -v '^total=' <<<"$idle"
read -r idle_ms idle_stat_ms <<<"$(sed -n 's/^total=//p' <<<"$idle")"
idle_figure="$idle_ms ms processor time in 10 s, all threads (utime+stime: $idle_stat_ms ms)"
echo "idle: $idle_figure"
"$python" -c "import sys; sys.exit(not $idle_ms <= 50)" || fail "the idle game used $idle_ms ms of processor time in 10 s"

# --- the end -------------------------------------------------------------------------------------------------------
step "click \"Ende\""
cue ende 482 348 2.5 exit.wav
for _ in $(seq 100); do alive "$game_pid" || break; sleep 0.1; done
alive "$game_pid" && fail "the game did not end within 12 s of Ende"
game_status=0
wait "$game_pid" || game_status=$?
echo "the game ended with exit status $game_status"
[ "$game_status" -eq 0 ] || fail "the game ended with exit status $game_status"
if [ -s "$work/game.err" ]; then fail "the game printed on stderr"; fi
stderr_figure="(nothing)"
stdout_figure=$(if [ -s "$work/game.out" ]; then cat "$work/game.out"; else echo "(nothing)"; fi)
for name in pipewire wireplumber pipewire-pulse; do
    [ "$(cat "/proc/${server_pid[$name]}/comm" 2>/dev/null)" = "$name" ] || fail "$name ended during the run"
done

step "figures"
echo "sound server:  $server_name, Server Version $server_version (pipewire $pw_version, wireplumber $wp_version)"
for name in versuche10 neues_spiel feld ende; do echo "  ${figure[$name]}"; done
echo "game stderr:   $stderr_figure; stdout: $stdout_figure; exit status $game_status"
echo "idle game:     $idle_figure"
echo "pipewire probe: OK"
