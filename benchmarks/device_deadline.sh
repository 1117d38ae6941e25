#!/usr/bin/env bash
# The device limit where the call cannot be bounded: an ALSA default device
# that ~/.asoundrc points at a FIFO nobody reads, so that opening the device
# blocks in the library. The limit is 5 seconds plus the sound given so far
# (none here); this prints, for each run, the wall time from start to exit,
# the status and the line, then the mean and the worst.
# Usage: device_deadline.sh PATH/TO/quenvik [ROUNDS]
set -u
bin=$(readlink -f "$1")
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
mkfifo "$work/home/fifo"
cat >"$work/home/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/home/fifo"
  format "raw"
}
ASOUND
for ((k = 1; k <= rounds; k++)); do
  start=$(date +%s.%N)
  timeout 30 env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    PULSE_SERVER="unix:$work/none" "$bin" about >/dev/null 2>"$work/err"
  status=$?
  end=$(date +%s.%N)
  LC_ALL=C awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }' >>"$work/times"
  echo >>"$work/times"
  printf 'run %d: %s s, status %d: %s\n' "$k" "$(tail -1 "$work/times")" "$status" "$(cat "$work/err")"
done
LC_ALL=C awk '{ sum += $1; if ($1 > worst) worst = $1 } END {
  printf "mean %.3f s, worst %.3f s over %d runs (limit 5.000 s)\n", sum / NR, worst, NR }' \
  "$work/times"
