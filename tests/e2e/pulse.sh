#!/usr/bin/env bash
# A real sound server (pulse_server.sh) hears what quenvik speaks. The samples
# that reach the sink must equal those of the WAV file for the same sentence,
# first from a session's environment and then from a cron-like one (PATH,
# HOME, LOGNAME and SHELL only), which finds the server through the user's
# runtime folder; then at half volume and half speed. A server that stalls
# mid-sentence, and one that never answers, end the run with status 2 and a
# line; WAV output and --voices do not wait on them.
# Usage: pulse.sh PATH/TO/quenvik
set -u
. "$(dirname "$0")/pulse_server.sh"
cp "$1" "$work/quenvik"
chmod 755 "$work/quenvik"
cat "$home/sink" >"$work/heard.raw" &
reader=$!
pulse_cleanups+=('kill $reader 2>/dev/null')

# The sound samples of a stretch of 16-bit audio, one a line, in order. Zero
# samples are left out on both sides of a comparison: the sink plays silence
# before and after the sentence, and inserts some wherever a busy machine
# starves it for a moment; every sample of sound must still arrive, unchanged
# and in order.
samples() {
  od -An -v -w2 -td2 | awk '$1 != 0 { print $1 }'
}
peak() { awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }' "$1"; }
wav_samples() {  # NAME ENV...: the samples of the WAV file of `about` with ENV, into $work/NAME
  env LANG=C.UTF-8 "${@:2}" QUENVIK_OUTPUT="wav:$work/$1.wav" "$work/quenvik" about || fail "no WAV"
  tail -c +45 "$work/$1.wav" | samples >"$work/$1"
  [ -s "$work/$1" ] || fail "the WAV holds only silence"
}
wav_samples want
wav_samples soft QUENVIK_VOLUME=50
wav_samples slow QUENVIK_RATE=50
wav_samples chimed QUENVIK_CHIME=bell

heard_since() {  # BYTES WANT: whether the sink heard WANT's samples after its first BYTES
  # The sink plays in real time, and later still on a busy machine: look
  # again for a while before giving up.
  for _ in $(seq 60); do
    sleep 0.5
    tail -c +$(($1 + 1)) "$work/heard.raw" | samples >"$work/heard"
    cmp -s "$work/heard" "$work/$2" && return 0
  done
  return 1
}
failed=0
check() {  # NAME WANT ENV...: one run as the user with exactly ENV hears WANT
  local name=$1 want=$2 before status
  shift 2
  before=$(stat -c %s "$work/heard.raw")
  as_user "$@" "$work/quenvik" about >"$work/out" 2>&1
  status=$?
  if [ $status != 0 ]; then
    echo "FAIL: $name: status $status: $(cat "$work/out")"
    failed=1
  elif ! heard_since "$before" "$want"; then
    echo "FAIL: $name: the sink did not hear the WAV's samples"
    failed=1
  else
    echo "ok: $name"
  fi
}
session=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8)
check "session environment" want "${session[@]}"
check "cron-like environment" want PATH=/usr/bin:/bin HOME="$home" LOGNAME="$user" SHELL=/bin/sh
check "half volume" soft "${session[@]}" QUENVIK_VOLUME=50
# Through the device as through the file: half the peak, twice as long.
if [ $(($(peak "$work/soft") * 200)) -lt $(($(peak "$work/want") * 95)) ] ||
  [ $(($(peak "$work/soft") * 200)) -gt $(($(peak "$work/want") * 105)) ]; then
  echo "FAIL: half volume: peak $(peak "$work/soft") against $(peak "$work/want")"
  failed=1
fi
check "a bell, then the sentence" chimed "${session[@]}" QUENVIK_CHIME=bell
check "half speed" slow "${session[@]}" QUENVIK_RATE=50
if [ $(($(wc -l <"$work/slow") * 10)) -lt $(($(wc -l <"$work/want") * 16)) ]; then
  echo "FAIL: half speed: $(wc -l <"$work/slow") samples against $(wc -l <"$work/want")"
  failed=1
fi

# What a run may leave behind, in the places a run must not leave anything:
# the user's home and runtime folder, root's home, and /tmp (entries of the
# test's users: others' programs share /tmp; a folder root's runs would make
# there comes with a link to it in root's home).
snapshot() {
  {
    find "$home" "$runtime" "$work/roothome" "$work/nobodyhome" -mindepth 1 \
      ! -path "$home/sink" ! -path "$home/pa.log" ! -path "$home/unhindered.wav" -printf '%p %u %m\n'
    find /tmp -mindepth 1 -maxdepth 1 \( -uid "$uid" -o -uid 65534 \) -printf '%p\n'
  } 2>/dev/null | sort
}
mkdir -p "$work/roothome" "$work/nobodyhome"
chown 65534 "$work/nobodyhome"
left_before=$(snapshot)

# Root speaks through the user's own server, found as the README's recipes
# find it: the user's runtime folder named, the socket named, or run as the
# user. The server lets in root with its user's cookie, which root reads with
# the user's rights.
root_env=(env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME="$work/roothome" LANG=C.UTF-8)
for row in "runtime folder|XDG_RUNTIME_DIR=$runtime" \
  "PULSE_SERVER|PULSE_SERVER=unix:$runtime/pulse/native" \
  "runuser|runuser -u $user --"; do
  before=$(stat -c %s "$work/heard.raw")
  # shellcheck disable=SC2086  # the row's words
  "${root_env[@]}" ${row#*|} "$work/quenvik" about >"$work/out" 2>&1
  status=$?
  if [ $status != 0 ]; then
    echo "FAIL: root, ${row%%|*}: status $status: $(cat "$work/out")"
    failed=1
  elif ! heard_since "$before" want; then
    echo "FAIL: root, ${row%%|*}: the sink did not hear it"
    failed=1
  else
    echo "ok: root through the user's server, ${row%%|*}"
  fi
done

# expect_line NAME LINE COMMAND...: the command ends with status 2 and LINE.
expect_line() {
  local name=$1 line=$2 status
  shift 2
  "$@" >"$work/out" 2>&1
  status=$?
  if [ $status = 2 ] && [ "$(cat "$work/out")" = "quenvik: no sound server or sound device can be reached: $line" ]; then
    echo "ok: the line names the cause: $name"
  else
    echo "FAIL: $name: status $status: $(cat "$work/out")"
    failed=1
  fi
}
if [ -n "$(ls /dev/snd 2>/dev/null)" ]; then
  echo "FAIL: this machine has a sound card, which the runs below would reach: run the test where there is none"
  failed=1
fi
cookie=$home/.config/pulse/cookie
[ -f "$cookie" ] || fail "the server made no cookie at $cookie"
# Root never reads the cookie with its own rights: a cookie that is a link to
# a file only root may read is not shown to the user's server.
mv "$cookie" "$cookie.kept"
head -c 256 /dev/urandom >"$work/secret"
chmod 600 "$work/secret"
ln -s "$work/secret" "$cookie"
expect_line "a cookie the user may not read" \
  "the sound server at $runtime/pulse/native refused access: $cookie cannot be read as $user: Permission denied" \
  "${root_env[@]}" XDG_RUNTIME_DIR="$runtime" timeout 20 "$work/quenvik" about
rm "$cookie"
expect_line "no cookie" \
  "the sound server at $runtime/pulse/native refused access: $user has no cookie in $home/.config/pulse" \
  "${root_env[@]}" XDG_RUNTIME_DIR="$runtime" timeout 20 "$work/quenvik" about
mv "$cookie.kept" "$cookie"
chmod 755 "$runtime"
expect_line "a runtime folder not private" \
  "the runtime folder $runtime is not used: its mode is 0755, not 0700" \
  as_user PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 timeout 20 "$work/quenvik" about
chmod 700 "$runtime"
expect_line "no session" "no session of this user (no runtime folder /run/user/65534)" \
  setpriv --reuid=65534 --regid=65534 --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$work/nobodyhome" LANG=C.UTF-8 timeout 20 "$work/quenvik" about
mkdir -m 700 "$home/other-runtime"
chown "$user:" "$home/other-runtime"
expect_line "no socket" "no sound server socket at $home/other-runtime/pulse/native" \
  as_user PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/other-runtime" LANG=C.UTF-8 \
  timeout 20 "$work/quenvik" about
rm -rf "$home/other-runtime"
# A socket left behind by a server that has gone.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/gone.socket"
expect_line "a server that has gone" "the sound server at $work/gone.socket refused the connection" \
  as_user "${session[@]}" PULSE_SERVER="unix:$work/gone.socket" timeout 20 "$work/quenvik" about
rm -f "$work/gone.socket"

# The system timers' service, which runs as its user, speaks only while that
# user has a session: its condition, as systemd runs it ($$ being a $), holds
# for the user here and not for one without a runtime folder.
unit=$(dirname "$0")/../../resources/quenvik@.service.in
condition=$(sed -n 's/^ExecCondition=//p' "$unit" | sed 's/\$\$/$/g')
eval "set -- $condition"
if [ -z "$condition" ]; then
  echo "FAIL: no ExecCondition in $unit"
  failed=1
elif as_user PATH=/usr/bin:/bin "$@" &&
  ! setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=/usr/bin:/bin "$@"; then
  echo "ok: the system service runs while its user has a session, and only then"
else
  echo "FAIL: the system service's condition ($condition) is wrong"
  failed=1
fi

left_after=$(snapshot)
if [ "$left_before" = "$left_after" ]; then
  echo "ok: nothing left in HOME, the runtime folder or /tmp"
else
  echo "FAIL: left behind: $(diff <(echo "$left_before") <(echo "$left_after") | grep '^[<>]')"
  failed=1
fi

# A runtime folder that others can write to (as /tmp is), holding another
# user's socket: root does not connect to it.
if command -v python3 >/dev/null; then
  mkdir -p "$work/shared/pulse"
  chmod 1777 "$work/shared"
  python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
s.accept()
open(sys.argv[2], "w").close()
' "$work/shared/pulse/native" "$work/shared-reached" &
  pulse_cleanups+=("kill $! 2>/dev/null")
  for _ in $(seq 50); do [ -S "$work/shared/pulse/native" ] && break; sleep 0.1; done
  env -i PATH=/usr/bin:/bin HOME="$work/roothome" XDG_RUNTIME_DIR="$work/shared" LANG=C.UTF-8 \
    timeout 15 "$work/quenvik" about >"$work/out" 2>&1
  sleep 0.2
  if [ -e "$work/shared-reached" ]; then
    echo "FAIL: a shared runtime folder: its socket was used"
    failed=1
  else
    echo "ok: a shared runtime folder is not used"
  fi
else
  echo "FAIL: python3 missing: install it with QUENVIK_WITH_FUZZERS=1 bash scripts/deps.sh"
  failed=1
fi

# expect_stalled NAME ENV...: a run that speaks into an unresponsive server
# ends within 15 s with status 2 and the line.
expect_stalled() {
  local name=$1 status
  shift
  as_user "$@" timeout 15 "$work/quenvik" about >"$work/out" 2>&1
  status=$?
  if [ $status = 2 ] && [ "$(cat "$work/out")" = "quenvik: the sound server stopped responding" ]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: status $status (124: still waiting after 15 s): $(cat "$work/out")"
    failed=1
  fi
}
# expect_unhindered NAME ENV...: WAV output and --voices, which never contact
# the server, finish at once (2 s is the bound) beside it.
expect_unhindered() {
  local name=$1 bad=0
  shift
  as_user "$@" QUENVIK_OUTPUT="wav:$home/unhindered.wav" timeout 2 "$work/quenvik" about \
    >"$work/out" 2>&1
  [ $? = 0 ] && [ ! -s "$work/out" ] || { echo "FAIL: $name: WAV: $(cat "$work/out")"; bad=1; }
  as_user "$@" timeout 2 "$work/quenvik" --voices >/dev/null 2>"$work/out"
  [ $? = 0 ] && [ ! -s "$work/out" ] || { echo "FAIL: $name: --voices: $(cat "$work/out")"; bad=1; }
  [ $bad = 0 ] && echo "ok: $name: WAV and --voices"
  [ $bad = 0 ] || failed=1
}

# The server stops (SIGSTOP) once the sentence can be heard.
before=$(stat -c %s "$work/heard.raw")
as_user "${session[@]}" timeout 15 "$work/quenvik" about >"$work/out" 2>&1 &
speaker=$!
for _ in $(seq 100); do
  [ -n "$(tail -c +$((before + 1)) "$work/heard.raw" | samples | head -n 1)" ] && break
  sleep 0.05
done
kill -STOP "$pa_pid"
wait $speaker
status=$?
if [ $status = 2 ] && [ "$(cat "$work/out")" = "quenvik: the sound server stopped responding" ]; then
  echo "ok: a server stopped mid-sentence"
else
  echo "FAIL: a server stopped mid-sentence: status $status (124: still waiting after 15 s): $(cat "$work/out")"
  failed=1
fi
expect_stalled "a stopped server, from the start" "${session[@]}"
expect_unhindered "a stopped server" "${session[@]}"
kill -CONT "$pa_pid"

# A socket that takes connections and never answers.
if command -v python3 >/dev/null; then
  silent=$work/silent.socket
  python3 -c '
import os, socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
os.chmod(sys.argv[1], 0o777)
s.listen(8)
held = []
while True:
    held.append(s.accept()[0])
' "$silent" &
  listener=$!
  pulse_cleanups+=('kill $listener 2>/dev/null')
  for _ in $(seq 50); do [ -S "$silent" ] && break; sleep 0.1; done
  expect_stalled "a server that never answers" "${session[@]}" PULSE_SERVER="unix:$silent"
  expect_unhindered "a server that never answers" "${session[@]}" PULSE_SERVER="unix:$silent"
else
  echo "python3 missing: not trying a server that never answers"
fi
exit $failed
