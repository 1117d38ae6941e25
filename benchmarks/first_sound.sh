#!/usr/bin/env bash
# First sound: the time from starting a run to its first sample of sound at a
# real PulseAudio sink, for quenvik and for espeak-ng saying the same words
# with the same voice, in turns. The sink is the pipe sink of
# tests/e2e/pulse_server.sh, which plays in real time; the time is taken when
# its block holding the first sample that is not silence reaches the reader,
# so the sink's own latency is in both figures alike.
# Needs root (for the server's throwaway user) and python3.
# Usage: first_sound.sh PATH/TO/quenvik [ROUNDS]
set -u
bin=$(readlink -f "$1")
rounds=${2:-10}
command -v python3 >/dev/null || { echo "python3 missing: skipped"; exit 77; }
. "$(dirname "$0")/../tests/e2e/pulse_server.sh"
cp "$bin" "$work/quenvik"
chmod 755 "$work/quenvik"
session=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=en_US.UTF-8)
python3 - "$home/sink" "$rounds" \
  "setpriv --reuid=$uid --regid=$gid --clear-groups env -i ${session[*]}" "$work/quenvik" <<'PY'
import array, os, shlex, statistics, subprocess, sys, threading, time

fifo, rounds, as_user, quenvik = sys.argv[1], int(sys.argv[2]), shlex.split(sys.argv[3]), sys.argv[4]
sentence = "It's 3:05 pm on Monday, 1/20/2003."
words = "It's three oh five P M on Monday, January twentieth, two thousand three."
commands = {
    "quenvik": as_user + [quenvik, "cus", sentence, "1/1/2000"],
    "espeak-ng": as_user + ["espeak-ng", "-v", "gmw/en-US", words],
}

blocks = []  # (time, any sound in the block)
lock = threading.Lock()
def read():
    fd = os.open(fifo, os.O_RDONLY)
    while True:
        data = os.read(fd, 4096)
        if not data:
            return
        now = time.monotonic()
        samples = array.array("h", data[: len(data) // 2 * 2])
        with lock:
            blocks.append((now, any(samples)))
threading.Thread(target=read, daemon=True).start()

def quiet_for(seconds):
    while True:
        time.sleep(0.1)
        with lock:
            last_sound = max((t for t, s in blocks if s), default=0)
        if time.monotonic() - last_sound >= seconds:
            return

def first_sound(command):
    quiet_for(0.5)
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.wait()
    quiet_for(0.5)
    with lock:
        heard = [t for t, s in blocks if s and t >= start]
    if process.returncode != 0 or not heard:
        sys.exit(f"{command[-1]}: status {process.returncode}, heard {len(heard)} blocks")
    return (heard[0] - start) * 1000

times = {name: [] for name in commands}
for _ in range(rounds):
    for name, command in commands.items():
        times[name].append(first_sound(command))
print(f"first sound at the sink, ms over {rounds} runs each (median, mean, min, max):")
for name, t in times.items():
    print(f"  {name:10} {statistics.median(t):7.1f} {statistics.mean(t):7.1f} {min(t):7.1f} {max(t):7.1f}")
q, e = statistics.median(times["quenvik"]), statistics.median(times["espeak-ng"])
print(f"  quenvik - espeak-ng, medians: {q - e:+.1f} ms")
PY
