#!/usr/bin/env bash
# QUENVIK_OUTPUT=speech-dispatcher against a real daemon (Debian's
# speech-dispatcher with its espeak-ng module), with a private configuration,
# speaking into a private PulseAudio whose sink captures the samples
# (pulse_server.sh). Another program (ssip_client.py) speaks long texts at
# message and at text priority, as a screen reader would: the sentence waits
# behind them, never cuts them off, and is heard; a stop by that program ends
# the run well; a run stopped by a signal, or whose minute passes in the
# queue, withdraws its sentence, never heard late; a daemon that goes away or
# stops answering, or none at all, gives one line and status 2; as root or
# outside a session no daemon is started.
# Usage: speechd.sh PATH/TO/quenvik
set -u
for need in /usr/bin/speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng \
  /usr/bin/spd-say; do
  [ -x "$need" ] || {
    echo "FAIL: $need missing: install speech-dispatcher and speech-dispatcher-espeak-ng (QUENVIK_WITH_FUZZERS=1 bash scripts/deps.sh)"
    exit 1
  }
done
. "$(dirname "$0")/pulse_server.sh"
cp "$1" "$work/quenvik"
cp "$(dirname "$0")/ssip_client.py" "$work/other.py"
chmod 755 "$work/quenvik" "$work/other.py"
cat "$home/sink" >"$work/heard.raw" &
reader=$!
pulse_cleanups+=('kill $reader 2>/dev/null')

conf=$home/speechd
mkdir -p "$conf/modules"
cat >"$conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$home"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
CONF
: >"$conf/modules/espeak-ng.conf"
chown -R "$user:" "$conf"
socket=$home/speechd.sock
# A sanitizer build's options reach the runs as the test user, with a copy
# of the suppressions that user can read.
sanitizer=()
if [ -n "${ASAN_OPTIONS:-}" ]; then sanitizer+=(ASAN_OPTIONS="$ASAN_OPTIONS"); fi
if [ -n "${LSAN_OPTIONS:-}" ]; then
  supp=${LSAN_OPTIONS##*suppressions=}
  supp=${supp%%:*}
  if [ -f "$supp" ]; then
    cp "$supp" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
    sanitizer+=(LSAN_OPTIONS="${LSAN_OPTIONS/"$supp"/$work/lsan.supp}")
  else
    sanitizer+=(LSAN_OPTIONS="$LSAN_OPTIONS")
  fi
fi
session=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
  SPEECHD_ADDRESS="unix_socket:$socket" QUENVIK_OUTPUT=speech-dispatcher "${sanitizer[@]}")
# Runs that wait for their turn read a frozen clock, from a file that the
# test may change: their minute passes only when the test moves the clock.
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1
[ -f "$faketime_lib" ] || fail "$faketime_lib missing: install faketime (scripts/deps.sh)"
echo "2026-01-20 09:00:00" >"$work/clock"
chmod 644 "$work/clock"
frozen=(LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$work/clock" FAKETIME_NO_CACHE=1
  DONT_FAKE_MONOTONIC=1)
# The daemon leaves its starter: its number comes from its pid file. Its
# module processes end with it.
start_speechd() {
  rm -f "$socket" "$home/speechd.pid"
  as_user PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    speech-dispatcher -s -t 0 -C "$conf" -S "$socket" -L "$home" -P "$home/speechd.pid" \
    >"$home/speechd.out" 2>&1 &
  for _ in $(seq 100); do [ -S "$socket" ] && [ -s "$home/speechd.pid" ] && break; sleep 0.1; done
  [ -S "$socket" ] && [ -s "$home/speechd.pid" ] ||
    fail "speech-dispatcher did not start: $(tail -n 5 "$home/speechd.out")"
  sd_pid=$(cat "$home/speechd.pid")
}
start_speechd
stop_speechd() {
  local p
  kill -CONT "$sd_pid" 2>/dev/null
  for p in $(pgrep -P "$sd_pid"); do kill "$p" 2>/dev/null; done
  kill "$sd_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$sd_pid" 2>/dev/null || break; sleep 0.1; done
}
pulse_cleanups=(stop_speechd "${pulse_cleanups[@]}")

failed=0
# Sound at the sink after its first BYTES bytes: some sample that is not silence.
heard_since() {
  for _ in $(seq 40); do
    sleep 0.25
    [ -n "$(tail -c +$(($1 + 1)) "$work/heard.raw" | od -An -v -w2 -td2 | awk '$1 > 300 || $1 < -300' | head -n 1)" ] &&
      return 0
  done
  return 1
}
result() {  # NAME WANT_STATUS WANT_LINE STATUS
  if [ "$4" = "$2" ] && [ "$(cat "$work/out")" = "$3" ]; then echo "ok: $1"; else
    echo "FAIL: $1: status $4: $(cat "$work/out")"
    failed=1
  fi
}

before=$(stat -c %s "$work/heard.raw")
as_user "${session[@]}" timeout 30 "$work/quenvik" about >"$work/out" 2>&1
result "spoken" 0 "" $?
heard_since "$before" && echo "ok: heard" || { echo "FAIL: nothing heard"; failed=1; }

# Another client's text first: the sentence waits behind it, then is spoken.
as_user "${session[@]}" spd-say -P text "one two three four five six" >/dev/null 2>&1
as_user "${session[@]}" timeout 30 "$work/quenvik" about >"$work/out" 2>&1
result "behind another client's text" 0 "" $?

# Another program's long speech, at message and at text priority (as a
# screen reader reads), lasting longer than the sentence's own time limit:
# the sentence waits behind it, is heard, and never cuts it off.
long="This is a long announcement from another program. "
long="$long$long$long"
for priority in message text; do
  as_user "${session[@]}" python3 "$work/other.py" "$socket" $priority -60 "$long" \
    >"$work/other" 2>&1 &
  other=$!
  sleep 0.5
  as_user "${session[@]}" "${frozen[@]}" timeout 60 "$work/quenvik" about >"$work/out" 2>&1
  result "behind another program's $priority" 0 "" $?
  wait $other
  if [ "$(tr '\n' ' ' <"$work/other")" = "queued begin end " ]; then
    echo "ok: behind another program's $priority: its speech was not cut off"
  else
    echo "FAIL: behind another program's $priority: it got: $(tr '\n' ' ' <"$work/other")"
    failed=1
  fi
done

# Waiting behind another program's speech, the run is stopped by a signal, or
# the minute the sentence tells passes (the clock is frozen at 09:00 and then
# moved to 09:01): the sentence is withdrawn; nothing is heard once that
# speech has ended.
for stop in TERM minute; do
  as_user "${session[@]}" python3 "$work/other.py" "$socket" message -60 "$long" \
    >"$work/other" 2>&1 &
  other=$!
  sleep 0.5
  if [ $stop = minute ]; then
    as_user "${session[@]}" "${frozen[@]}" timeout 60 "$work/quenvik" >"$work/out" 2>&1 &
  else
    # A background job's SIGINT is ignored unless it is set back, and so is
    # any signal the runner itself was started with ignored.
    as_user --default-signal=TERM,INT,HUP "${session[@]}" "${frozen[@]}" "$work/quenvik" about \
      >"$work/out" 2>&1 &
  fi
  run=$!
  sleep 2  # connected and queued, behind the other program's speech
  if [ $stop = minute ]; then
    echo "2026-01-20 09:01:00" >"$work/clock"
    wait $run
    status=$?
    echo "2026-01-20 09:00:00" >"$work/clock"
    result "the minute passed in the queue" 2 "quenvik: the sentence was withdrawn unspoken: it waited for speech-dispatcher until its minute had passed" $status
  else
    pkill -$stop -u "$uid" -f "^$work/quenvik about"
    wait $run
    status=$?
    if [ $status -gt 128 ] && ! grep -q quenvik "$work/out"; then
      echo "ok: SIG$stop in the queue: status $status"
    else
      echo "FAIL: SIG$stop in the queue: status $status: $(cat "$work/out")"
      failed=1
    fi
  fi
  wait $other
  sleep 0.5
  before=$(stat -c %s "$work/heard.raw")
  if heard_since "$before"; then
    echo "FAIL: $stop in the queue: the sentence was spoken late"
    failed=1
  else
    echo "ok: $stop in the queue: nothing spoken late"
  fi
done

# The chime goes through the sound server before the sentence is queued.
before=$(stat -c %s "$work/heard.raw")
as_user "${session[@]}" QUENVIK_CHIME=bell timeout 30 "$work/quenvik" >"$work/out" 2>&1
result "with the chime" 0 "" $?
heard_since "$before" && echo "ok: chime heard" || { echo "FAIL: chime: nothing heard"; failed=1; }

# While the sentence is heard (slowly): another program stops all speech,
# the user's choice, status 0 and a line; the run is stopped by a signal,
# and the sentence stops with it; the daemon is killed, and the run ends at
# once, saying so.
for end in stopped TERM INT HUP killed; do
  before=$(stat -c %s "$work/heard.raw")
  as_user --default-signal=TERM,INT,HUP "${session[@]}" QUENVIK_RATE=25 "$work/quenvik" about \
    >"$work/out" 2>&1 &
  run=$!
  heard_since "$before" || echo "FAIL: $end: the sentence did not begin"
  case $end in
    stopped)
      as_user "${session[@]}" spd-say -C
      wait $run
      result "stopped by another program" 0 \
        "quenvik: the sentence was stopped in speech-dispatcher by another program" $?
      ;;
    killed)
      for p in $(pgrep -P "$sd_pid"); do kill -9 "$p"; done
      kill -9 "$sd_pid"
      wait $run
      result "daemon killed while speaking" 2 \
        "quenvik: speech-dispatcher went away (its connection was closed)" $?
      start_speechd
      ;;
    *)
      pkill -$end -u "$uid" -f "^$work/quenvik about"
      wait $run
      status=$?
      sleep 1
      before=$(stat -c %s "$work/heard.raw")
      if [ $status -gt 128 ] && ! grep -q quenvik "$work/out" && ! heard_since "$before"; then
        echo "ok: SIG$end while speaking: status $status, and the sentence stopped"
      else
        echo "FAIL: SIG$end while speaking: status $status: $(cat "$work/out")"
        failed=1
      fi
      ;;
  esac
done

# Outside a session (no runtime folder of the user's) and as root, no
# daemon is started, whatever HOME's configuration says: one line says why.
mkdir -p "$home/.config/speech-dispatcher/modules"
cat >"$home/.config/speech-dispatcher/speechd.conf" <<CONF
AddModule "planted" "$work/planted" "planted.conf"
DefaultModule planted
CONF
printf '#!/bin/sh\ntouch %s/planted-ran\n' "$work" >"$work/planted"
chmod 755 "$work/planted"
chown -R "$user:" "$home/.config/speech-dispatcher"
chmod 0750 "$runtime"  # no longer the user's private runtime folder
as_user PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QUENVIK_OUTPUT=speech-dispatcher \
  "${sanitizer[@]}" timeout 30 "$work/quenvik" about >"$work/out" 2>&1
status=$?
chmod 0700 "$runtime"
result "outside a session" 2 "quenvik: speech-dispatcher is not running; a run outside a session does not start it (there is no runtime folder of this user: XDG_RUNTIME_DIR is unset and /run/user/$uid is missing)" $status
env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QUENVIK_OUTPUT=speech-dispatcher \
  "${sanitizer[@]}" timeout 30 "$work/quenvik" about >"$work/out" 2>&1
result "as root" 2 "quenvik: speech-dispatcher is not running; a run as root does not start it, since its configuration could make root run other programs" $?
sleep 1
if [ -e "$work/planted-ran" ] || pgrep -f -- "speech-dispatcher.*--spawn" >/dev/null; then
  echo "FAIL: a daemon was started from HOME's configuration"
  failed=1
else
  echo "ok: no daemon started outside a session or as root"
fi
rm -rf "$home/.config/speech-dispatcher"

# No daemon at that address.
as_user "${session[@]}" SPEECHD_ADDRESS="unix_socket:$home/none.sock" timeout 30 \
  "$work/quenvik" about >"$work/out" 2>&1
status=$?
if [ $status = 2 ] && [ "$(wc -l <"$work/out")" = 1 ] &&
  grep -q '^quenvik: speech-dispatcher cannot be reached' "$work/out"; then
  echo "ok: absent daemon"
else
  echo "FAIL: absent daemon: status $status: $(cat "$work/out")"
  failed=1
fi

# A stopped daemon: status 2 within 10 s; once it goes on, the sentence is
# not spoken late.
kill -STOP $sd_pid
as_user "${session[@]}" timeout 10 "$work/quenvik" about >"$work/out" 2>&1
result "stopped daemon" 2 "quenvik: speech-dispatcher stopped responding" $?
sleep 0.5
before=$(stat -c %s "$work/heard.raw")
kill -CONT $sd_pid
if heard_since "$before"; then
  echo "FAIL: stopped daemon: the sentence was spoken once it went on"
  failed=1
else
  echo "ok: stopped daemon: nothing spoken late"
fi
exit $failed
