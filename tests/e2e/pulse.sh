#!/usr/bin/env bash
# A real sound server: Debian's pulseaudio, run as a throwaway user with a
# pipe sink, hears what quenvik speaks. The samples that reach the sink must
# equal those of the WAV file for the same sentence, first from a session's
# environment and then from a cron-like one (PATH, HOME, LOGNAME and SHELL
# only), which finds the server through the user's runtime folder.
# Needs root (to make the user and its /run/user folder); exits 77 (skipped)
# otherwise. Usage: pulse.sh PATH/TO/quenvik
set -u
if [ "$(id -u)" != 0 ]; then echo "not root: skipped"; exit 77; fi
for tool in pulseaudio useradd setpriv espeak-ng; do
  command -v $tool >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done

work=$(mktemp -d)
chmod 755 "$work"
user=qvk-pulse-$$
pa_pid=""
reader=""
made_run_user=""
made_runtime=""
cleanup() {
  [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null && wait "$pa_pid" 2>/dev/null
  [ -n "$reader" ] && kill "$reader" 2>/dev/null
  [ -n "$made_runtime" ] && rm -rf "$made_runtime"
  [ -n "$made_run_user" ] && rmdir "$made_run_user" 2>/dev/null
  id "$user" >/dev/null 2>&1 && userdel "$user"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/home/pa.log" ] && tail -n 20 "$work/home/pa.log"; exit 1; }

home=$work/home
useradd -M -d "$home" -s /bin/sh "$user" || fail "cannot add a test user"
uid=$(id -u "$user")
gid=$(id -g "$user")
mkdir -p "$home/.config/pulse"
echo "autospawn = no" >"$home/.config/pulse/client.conf"  # no stray servers
chown -R "$user:" "$home"
[ -d /run/user ] || { mkdir -p /run/user && made_run_user=/run/user; }
runtime=/run/user/$uid
[ -e "$runtime" ] && fail "$runtime exists already"
mkdir "$runtime" && made_runtime=$runtime
chown "$user:" "$runtime"
chmod 700 "$runtime"
cp "$1" "$work/quenvik"
chmod 755 "$work/quenvik"

as_user() { setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i "$@"; }

# The sink plays in real time into a FIFO at espeak-ng's own format, so that
# what arrives can be compared sample for sample.
cat >"$work/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1
load-module module-pipe-sink file=$home/sink format=s16le rate=22050 channels=1 sink_name=capture use_system_clock_for_timing=yes
set-default-sink capture
PA
setpriv --reuid="$uid" --regid="$gid" --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 --realtime=no \
  --high-priority=no --log-target=file:"$home/pa.log" &
pa_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/pulse/native" ] && [ -p "$home/sink" ] && break
  sleep 0.1
done
[ -S "$runtime/pulse/native" ] && [ -p "$home/sink" ] || fail "the sound server did not start"
cat "$home/sink" >"$work/heard.raw" &
reader=$!

# The sound samples of a stretch of 16-bit audio, one a line, in order. Zero
# samples are left out on both sides of a comparison: the sink plays silence
# before and after the sentence, and inserts some wherever a busy machine
# starves it for a moment; every sample of sound must still arrive, unchanged
# and in order.
samples() {
  od -An -v -w2 -td2 | awk '$1 != 0 { print $1 }'
}
LANG=C.UTF-8 QUENVIK_OUTPUT="wav:$work/about.wav" "$work/quenvik" about || fail "no WAV"
tail -c +45 "$work/about.wav" | samples >"$work/want"
[ -s "$work/want" ] || fail "the WAV holds only silence"

heard_since() {  # BYTES: whether the sink heard the WAV's samples after its first BYTES
  # The sink plays in real time, and later still on a busy machine: look
  # again for a while before giving up.
  for _ in $(seq 40); do
    sleep 0.5
    tail -c +$(($1 + 1)) "$work/heard.raw" | samples | cmp -s - "$work/want" && return 0
  done
  return 1
}
failed=0
check() {  # NAME ENV...: one run as the user with exactly ENV
  local name=$1 before status
  shift
  before=$(stat -c %s "$work/heard.raw")
  as_user "$@" "$work/quenvik" about >"$work/out" 2>&1
  status=$?
  if [ $status != 0 ]; then
    echo "FAIL: $name: status $status: $(cat "$work/out")"
    failed=1
  elif ! heard_since "$before"; then
    echo "FAIL: $name: the sink did not hear the WAV's samples"
    failed=1
  else
    echo "ok: $name"
  fi
}
check "session environment" PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
check "cron-like environment" PATH=/usr/bin:/bin HOME="$home" LOGNAME="$user" SHELL=/bin/sh
exit $failed
