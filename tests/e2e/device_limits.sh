#!/usr/bin/env bash
# One time limit over the whole sound device phase: 5 seconds plus the length
# of the sound given so far. Setups that would hang a run, or make it speak
# the time late, end it with status 2 and one line on standard error:
# an ALSA default device that ~/.asoundrc points at a FIFO nobody reads, a
# device that takes the sound at a tenth of its speed, a server that takes the
# connection and never answers, and one whose listen queue is full. The runs
# go side by side; each must be over within 12 seconds.
# Usage: device_limits.sh PATH/TO/quenvik
set -u
bin=$1
command -v python3 >/dev/null ||
  { echo "FAIL: python3 missing: install it with QUENVIK_WITH_FUZZERS=1 bash scripts/deps.sh"; exit 1; }
work=$(mktemp -d)
helpers=()
trap 'for p in "${helpers[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# A home whose ALSA default device writes into the FIFO $1.
alsa_home() {
  mkdir -p "$work/$1"
  mkfifo "$work/$1/fifo"
  cat >"$work/$1/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/$1/fifo"
  format "raw"
}
ASOUND
}
alsa_home stuck
alsa_home slow
# A tenth of the speed: 2205 bytes (50 ms of sound) every half second.
python3 -c '
import sys, time
with open(sys.argv[1], "rb", buffering=0) as f:
    while f.read(2205):
        time.sleep(0.5)
' "$work/slow/fifo" &
helpers+=($!)

mkdir -p "$work/plain"
python3 -c '
import socket, sys, time
answerless = socket.socket(socket.AF_UNIX)
answerless.bind(sys.argv[1])
answerless.listen(8)
full = socket.socket(socket.AF_UNIX)
full.bind(sys.argv[2])
full.listen(0)
held = []
for _ in range(4):  # fill the queue of the second
    c = socket.socket(socket.AF_UNIX)
    c.setblocking(False)
    try:
        c.connect(sys.argv[2])
    except OSError:
        pass
    held.append(c)
while True:
    held.append(answerless.accept()[0])
' "$work/answerless.socket" "$work/full.socket" &
helpers+=($!)
for _ in $(seq 50); do [ -S "$work/full.socket" ] && break; sleep 0.1; done

# run NAME HOME PULSE_SERVER: the `about` sentence through the device, its
# status and standard error kept in $work/NAME.*
run() {
  mkdir -p "$work/$1.run" && chmod 700 "$work/$1.run"
  timeout 12 env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/$2" XDG_RUNTIME_DIR="$work/$1.run" \
    PULSE_SERVER="$3" "$bin" about >/dev/null 2>"$work/$1.err"
  echo $? >"$work/$1.status"
}
runs=()
run stuck stuck "unix:$work/none" &
runs+=($!)
run slow slow "unix:$work/none" &
runs+=($!)
run answerless plain "unix:$work/answerless.socket" &
runs+=($!)
run full plain "unix:$work/full.socket" &
runs+=($!)
wait "${runs[@]}"

failed=0
expect() {  # NAME LINE...: status 2 and one of the LINEs, alone
  local name=$1 status err line
  shift
  status=$(cat "$work/$name.status")
  err=$(cat "$work/$name.err")
  for line in "$@"; do
    if [ "$status" = 2 ] && [ "$err" = "$line" ]; then echo "ok: $name"; return; fi
  done
  echo "FAIL: $name: status $status (124: still running after 12 s): $err"
  failed=1
}
expect stuck "quenvik: the sound device stopped responding"
expect slow "quenvik: the sound device stopped responding"
expect answerless "quenvik: the sound server stopped responding"
# A full queue refuses at once, or takes the connection and never answers;
# without a server the machine's ALSA device is tried.
expect full "quenvik: the sound server stopped responding" \
  "quenvik: no sound server or sound device can be reached: the sound server at $work/full.socket refused the connection"
exit $failed
