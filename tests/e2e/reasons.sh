#!/usr/bin/env bash
# Hostile machines and data get one line on standard error, naming the real
# cause, and status 2; never a crash: voice data in HOME is not used, damaged
# voice data named on purpose, too little memory, too few descriptors, a
# program copied away from its long-date module, and a WAV sent to standard
# error, which gets no line written into it.
# Usage: reasons.sh PATH/TO/quenvik
set -u
bin=$1
data=$(pkg-config --variable=libdir espeak-ng 2>/dev/null)/espeak-ng-data
[ -d "$data" ] || { echo "FAIL: no espeak-ng voice data: run bash scripts/deps.sh"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
ok() { echo "ok: $1"; }
bad() { echo "FAIL: $*"; failed=1; }
# expect NAME STATUS LINE: the last run ended with STATUS and said LINE alone
expect() {
  if [ "$status" = "$2" ] && [ "$(cat "$work/err")" = "$3" ]; then ok "$1"; else
    bad "$1: status $status: $(cat "$work/err")"
  fi
}
run() { env LANG=C.UTF-8 "$@" "$bin" about >"$work/out" 2>"$work/err"; status=$?; }

# Damaged voice data: random bytes in place of the phonemes and a dictionary.
mkdir -p "$work/damaged"
cp -r "$data" "$work/damaged/espeak-ng-data"
for f in phonindex en_dict; do
  head -c 40000 /dev/urandom >"$work/damaged/espeak-ng-data/$f"
done
run QUENVIK_OUTPUT="wav:$work/plain.wav"
run HOME="$work/damaged" QUENVIK_OUTPUT="wav:$work/home.wav"
expect "voice data in HOME is not used" 0 ""
cmp -s "$work/plain.wav" "$work/home.wav" || bad "voice data in HOME: another sound"
run ESPEAK_DATA_PATH="$work/damaged" QUENVIK_OUTPUT="wav:$work/x.wav"
expect "damaged voice data named on purpose" 2 \
  "quenvik: the espeak-ng voice data in $work/damaged/espeak-ng-data is damaged"

# Too few descriptors: the limit is named, not missing voice data.
(ulimit -n 6 && run QUENVIK_OUTPUT="wav:$work/x.wav" && echo "$status" >"$work/status")
status=$(cat "$work/status")
expect "too few descriptors" 2 "quenvik: the espeak-ng voice cannot be loaded: too many open files"

# Too little memory: the sanitizers' shadow memory does not fit under any such
# limit, and too small a limit stops the loader before the program runs.
if [ -z "${ASAN_OPTIONS:-}" ]; then
  said=0
  for kb in 18000 20000 22000 24000 26000 28000; do
    (ulimit -v $kb && run QUENVIK_OUTPUT="wav:$work/x.wav" && echo "$status" >"$work/status")
    status=$(cat "$work/status")
    case $status in
      127 | 0) ;;  # the loader failed, or it fitted
      2)
        if grep -q "out of memory" "$work/err" && [ "$(wc -l <"$work/err")" = 1 ]; then
          said=1
        else
          bad "under ulimit -v $kb: $(cat "$work/err")"
        fi
        ;;
      *) bad "under ulimit -v $kb: status $status: $(cat "$work/err")" ;;
    esac
  done
  [ $said = 1 ] && ok "too little memory" || bad "no limit gave the out-of-memory line"
fi

# A copy without the long-date module says so, and which long date it writes.
locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$' ||
  { bad "no de_DE.UTF-8 locale: run QUENVIK_WITH_LOCALES=1 bash scripts/deps.sh"; exit 1; }
mkdir -p "$work/copy"
cp "$bin" "$work/copy/quenvik"
env LANG=de_DE.UTF-8 QUENVIK_OUTPUT=text "$work/copy/quenvik" cus "<dddddd>" 20.01.2003 \
  >"$work/out" 2>"$work/err"
status=$?
if [ $status = 0 ] && [ "$(cat "$work/out")" = "Montag, 20 Januar 2003" ] &&
  grep -q '^quenvik: the long-date module cannot be loaded (.*); long dates are written as "dddd, d mmmm yyyy"$' "$work/err" &&
  [ "$(wc -l <"$work/err")" = 1 ]; then
  ok "a copy without the long-date module"
else
  bad "a copy without the long-date module: status $status: $(cat "$work/out") / $(cat "$work/err")"
fi

# A WAV on standard error gets no line, even with a line to say.
env LANG=C.UTF-8 QUENVIK_VOICE=nobody QUENVIK_VOLUME=loud QUENVIK_OUTPUT=wav:/dev/stderr \
  "$bin" about 2>"$work/err.wav"
cmp -s <(tail -c +45 "$work/err.wav") <(tail -c +45 "$work/plain.wav") &&
  ok "a WAV on standard error" || bad "a WAV on standard error holds more than the sound"
env LANG=C.UTF-8 QUENVIK_VOICE=nobody QUENVIK_OUTPUT=wav:- "$bin" about >"$work/both.wav" 2>&1
cmp -s "$work/both.wav" "$work/plain.wav" && ok "wav:- 2>&1" || bad "wav:- 2>&1 holds more than the sound"
exit $failed
