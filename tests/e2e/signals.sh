#!/usr/bin/env bash
# A signal that ends the run, sent while the WAV file is being copied into
# place, waits until the file is whole: the run then ends by that signal, and
# the file holds the whole new sound, not its start followed by zeros or by
# the old bytes. A signal the run was started with ignored stays ignored.
# Usage: signals.sh PATH/TO/quenvik PATH/TO/signal_in_write.so
set -u
bin=$(readlink -f "$1")
shim=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
ok() { echo "ok: $1"; }
bad() { echo "FAIL: $*"; failed=1; }
command -v espeak-ng >/dev/null || { echo "FAIL: espeak-ng missing: run bash scripts/deps.sh"; exit 1; }
ulimit -c 0  # SIGQUIT's own action writes no core file here

say() { LANG=C.UTF-8 "$bin" about; }
QUENVIK_OUTPUT="wav:$work/whole.wav" say || { bad "the WAV without a signal"; exit 1; }
[ "$(stat -c %s "$work/whole.wav")" -gt 10000 ] || bad "the WAV without a signal is too short"

# run SIGNAL [ignored]: the old file, longer than the new one, is written over
# while SIGNAL is sent.
run() {
  local number
  number=$(kill -l "$1")
  head -c 400000 /dev/zero | tr '\0' 'o' >"$work/out.wav"
  # The shell cannot undo a signal it was itself started with ignored (a
  # runner under nohup), so env sets each disposition for the run.
  local disposition=--default-signal=TERM,INT,HUP,QUIT
  [ "${2:-}" = ignored ] && disposition="$disposition --ignore-signal=$1"
  # shellcheck disable=SC2086  # two options when the signal is ignored
  env $disposition LD_PRELOAD="$shim${LD_PRELOAD:+:$LD_PRELOAD}" QUENVIK_TEST_FILE="$work/out.wav" \
    QUENVIK_TEST_SIGNAL="$number" QUENVIK_OUTPUT="wav:$work/out.wav" LANG=C.UTF-8 "$bin" about \
    2>"$work/err"
  status=$?
}
for signal in TERM INT HUP QUIT; do
  run $signal
  number=$(kill -l $signal)
  [ $status = $((128 + number)) ] && ok "SIG$signal ends the run by itself" ||
    bad "SIG$signal: status $status, want $((128 + number)): $(cat "$work/err")"
  cmp -s "$work/out.wav" "$work/whole.wav" && ok "SIG$signal: the file is whole" ||
    bad "SIG$signal: the file is not the whole sound: $(cmp "$work/out.wav" "$work/whole.wav" 2>&1)"
done
run HUP ignored
[ $status = 0 ] && ok "SIGHUP ignored from the start stays ignored" ||
  bad "SIGHUP ignored from the start: status $status: $(cat "$work/err")"
cmp -s "$work/out.wav" "$work/whole.wav" && ok "SIGHUP ignored: the file is whole" ||
  bad "SIGHUP ignored: the file is not the whole sound"
exit $failed
