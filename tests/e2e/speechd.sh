#!/usr/bin/env bash
# QUENVIK_OUTPUT=speech-dispatcher against a real daemon (Debian's
# speech-dispatcher with its espeak-ng module), with a private configuration,
# speaking into a private PulseAudio whose sink captures the samples
# (pulse_server.sh). The sentence is heard; it waits behind another client's
# text and is still heard, and behind a text that lasts past the time limit
# it is withdrawn, status 2, never heard late; an absent daemon gives one line and status 2 at
# once; a stopped daemon ends the run with status 2 within 10 seconds, and
# the sentence is not spoken once the daemon goes on.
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
chmod 755 "$work/quenvik"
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
session=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8
  SPEECHD_ADDRESS="unix_socket:$socket" QUENVIK_OUTPUT=speech-dispatcher)
# A sanitizer build's options reach the runs as the test user, with a copy
# of the suppressions that user can read.
if [ -n "${ASAN_OPTIONS:-}" ]; then session+=(ASAN_OPTIONS="$ASAN_OPTIONS"); fi
if [ -n "${LSAN_OPTIONS:-}" ]; then
  supp=${LSAN_OPTIONS##*suppressions=}
  supp=${supp%%:*}
  if [ -f "$supp" ]; then
    cp "$supp" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
    session+=(LSAN_OPTIONS="${LSAN_OPTIONS/"$supp"/$work/lsan.supp}")
  else
    session+=(LSAN_OPTIONS="$LSAN_OPTIONS")
  fi
fi
# The daemon leaves its starter: its number comes from its pid file. Its
# module processes end with it.
as_user PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
  speech-dispatcher -s -t 0 -C "$conf" -S "$socket" -L "$home" -P "$home/speechd.pid" \
  >"$home/speechd.out" 2>&1 &
for _ in $(seq 100); do [ -S "$socket" ] && [ -s "$home/speechd.pid" ] && break; sleep 0.1; done
[ -S "$socket" ] && [ -s "$home/speechd.pid" ] ||
  fail "speech-dispatcher did not start: $(tail -n 5 "$home/speechd.out")"
sd_pid=$(cat "$home/speechd.pid")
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

# Behind a long text of another client, past the time limit: status 2, and
# the sentence is withdrawn: nothing is heard once that text has ended.
long="This is a long announcement from another program. "
long="$long$long$long"
as_user "${session[@]}" spd-say -w -r -60 -P message "$long" >/dev/null 2>&1 &
other=$!
sleep 0.5
as_user "${session[@]}" timeout 30 "$work/quenvik" about >"$work/out" 2>&1
result "behind a text that lasts too long" 2 \
  "quenvik: speech-dispatcher did not speak the sentence in time" $?
wait $other
before=$(stat -c %s "$work/heard.raw")
if heard_since "$before"; then
  echo "FAIL: behind a text that lasts too long: the sentence was spoken late"
  failed=1
else
  echo "ok: behind a text that lasts too long: nothing spoken late"
fi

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
