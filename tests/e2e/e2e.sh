#!/usr/bin/env bash
# Whole-process tests of the quenvik binary: argument text, text and WAV
# output, the sound device through an ALSA file device, exit statuses.
# Usage: e2e.sh PATH/TO/quenvik
set -u
bin=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
tab=$'\t'

ok() { passed=$((passed + 1)); }
bad() { failed=$((failed + 1)); printf 'FAIL: %s\n' "$*"; }
expect_eq() {  # name actual expected
  if [ "$2" == "$3" ]; then ok; else bad "$1: got [$2], want [$3]"; fi
}

# What the cases below need from the machine. A case left out for want of a
# tool, a voice or a locale would pass over nothing, so each missing piece is
# a failure that names it.
need() {  # need WHAT INSTALL-STEP: WHAT is a command that must succeed
  eval "$1" >/dev/null 2>&1 || { bad "missing: $1 ($2)"; missing_needs=1; }
}
missing_needs=0
need "command -v faketime" "install faketime: scripts/deps.sh"
need "command -v espeak-ng" "install espeak-ng: scripts/deps.sh"
need "espeak-ng --voices=en | grep -q ' en-us '" "install espeak-ng-data: scripts/deps.sh"
need "id nobody" "the base-passwd user nobody"
# Every region named in this file.
for loc in $(grep -o '\b[a-z]\{2,3\}_[A-Z]\{2\}\b' "$0" | sort -u); do
  need "locale -a | grep -qix '$loc.utf-\?8'" "install Debian's locales-all: scripts/deps.sh"
done
# Every test that fixes the moment freezes the clock (faketime -f 'DATE'): a
# clock started at a second and left running moves on a busy machine before
# the program reads it.
running=$(grep -rnE "faketime +([\"']|-f +[\"']@)" "$(dirname "$0")/.." --include='*.sh' \
  --include='*.cc' --include='*.txt')
expect_eq "no test lets faketime's clock run" "$running" ""
if [ $missing_needs = 1 ]; then
  echo "$passed passed, $failed failed"
  exit 1
fi

# The settings file of whoever runs the tests is not read: each case that
# wants one names its own folder.
export XDG_CONFIG_HOME="$work/no-settings"

# Quenvik at 15:05 on Monday 20 January 2003, printing its sentence.
at_moment() {
  env DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 TZ=UTC LC_ALL=C LANG=C \
    QUENVIK_OUTPUT=text faketime -f '2003-01-20 15:05:00' "$bin" "$@"
}

have_faketime=0
command -v faketime >/dev/null && have_faketime=1

# --- the sentence, through the text output ---
if [ $have_faketime = 1 ]; then
  expect_eq "default sentence" "$(at_moment)" "It's 3:05 pm on Monday, 1/20/2003."
  expect_eq "template argument" "$(at_moment now "It's <h:mm>")" "It's 15:05"
  expect_eq "blanks kept" "$(at_moment now "a  b <d>")" "a  b 20"
  expect_eq "empty quoted argument" "$(at_moment now "")" "\"It's 3:05 pm on Monday, 1/20/2003.\""
  expect_eq "one argument with its own quotes" "$(at_moment 'cus "<dddd>" "1/20/2003"')" "Monday"
  # A quote inside an argument is one of its characters: plain text outside a
  # tag, literal text inside one.
  expect_eq "argument holding a quote" "$(at_moment now 'say "<dddd>"')" 'say "Monday"'
  expect_eq "quote after a tag" "$(at_moment now 'It is <h:mm am/pm> "sharp"')" \
    'It is 3:05 pm "sharp"'
  expect_eq "quotes inside a tag" "$(at_moment now '<h" h "nn>')" "15 h 05"
  expect_eq "non-ASCII text" "$(at_moment cus "<dddd> – été" 1/20/2003)" "Monday – été"
  expect_eq "until" "$(at_moment until "<d> days to go" 12/25/2003)" "339 days to go"
  expect_eq "since" "$(at_moment since "<yyyy> years" 1/1/2000)" "3 years"
  at_moment abo >/dev/null; expect_eq "status spoken" $? 0
  at_moment Now >/dev/null; expect_eq "status failure sentence" $? 1
  expect_eq "failure sentence" "$(at_moment cus "<d>")" "The date and time cannot be spoken."
  # The settings file: the user's own sentence when the command line gives
  # none; the environment wins over it; a bad line is one line, and the run
  # goes on.
  mkdir -p "$work/text-settings/quenvik"
  printf 'QUENVIK_TEMPLATE="It'"'"'s <h:mm>"\nQUENVIK_OUTPUT=wav:/nonexistent/x.wav\nQUENVIK_LOUD=1\n' \
    >"$work/text-settings/quenvik/quenvik.conf"
  expect_eq "settings file: own sentence" \
    "$(XDG_CONFIG_HOME="$work/text-settings" at_moment 2>"$work/stderr")" "It's 15:05"
  expect_eq "settings file: a bad line" "$(cat "$work/stderr")" \
    "quenvik: $work/text-settings/quenvik/quenvik.conf:3: QUENVIK_LOUD is no setting of quenvik; left out"
  expect_eq "settings file: a command's template" \
    "$(XDG_CONFIG_HOME="$work/text-settings" at_moment now "<d>" 2>/dev/null)" "20"
  expect_eq "settings file: the environment wins" \
    "$(XDG_CONFIG_HOME="$work/text-settings" QUENVIK_TEMPLATE="<yyyy>" at_moment 2>/dev/null)" "2003"
else
  echo "faketime missing: skipping the fixed-moment cases"
fi

# --- exit statuses; status 2 says why on standard error, status 0 and 1 say nothing ---
# run_split NAME EXPECTED-STATUS ENV... -- ARGS...: runs quenvik with ENV added,
# keeping standard output and standard error apart.
run_split() {
  local name=$1 want=$2
  shift 2
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  env "${envs[@]}" "$bin" "$@" >"$work/stdout" 2>"$work/stderr"
  expect_eq "$name: status" $? "$want"
}
expect_said() {  # name line: standard error is that one line, standard output empty
  expect_eq "$1: standard error" "$(cat "$work/stderr")" "$2"
  expect_eq "$1: standard output" "$(cat "$work/stdout")" ""
}
run_split "unknown output" 2 QUENVIK_OUTPUT=Text --
expect_said "unknown output" \
  'quenvik: unknown QUENVIK_OUTPUT value "Text" (accepted: device, wav:PATH, wav:- for standard output, speech-dispatcher, text, words, ipa)'
run_split "hostile output value" 2 QUENVIK_OUTPUT=$'a\nb\033' --
expect_eq "hostile output value: one line" "$(wc -l <"$work/stderr")" 1
run_split "wav in a missing folder" 2 QUENVIK_OUTPUT=wav:/nonexistent/dir/x.wav --
expect_said "wav in a missing folder" \
  "quenvik: cannot write /nonexistent/dir/x.wav: No such file or directory"
mkdir -p "$work/nodata/espeak-ng-data"
run_split "no voice data" 2 ESPEAK_DATA_PATH="$work/nodata" QUENVIK_OUTPUT=wav:"$work/x.wav" --
expect_said "no voice data" \
  "quenvik: espeak-ng voice data missing in $work/nodata/espeak-ng-data: No such file or directory"
# A folder named for the voice data that is none: said, not replaced by the
# data in HOME or the library's own.
: >"$work/nodata-file"
mkdir -p "$work/datahome"
ln -sfn "$(espeak-ng --version | sed -n 's/.*Data at: //p')" "$work/datahome/espeak-ng-data"
while IFS='|' read -r name folder why; do
  run_split "voice data: $name" 2 HOME="$work/datahome" ESPEAK_DATA_PATH="$folder" \
    QUENVIK_OUTPUT=wav:"$work/x.wav" --
  expect_said "voice data: $name" "quenvik: espeak-ng voice data missing in $folder: $why"
done <<ROWS
a missing folder|$work/none|No such file or directory
a file|$work/nodata-file|Not a directory
ROWS
run_split "text output" 0 QUENVIK_OUTPUT=text -- abo
expect_eq "text output: standard error" "$(cat "$work/stderr")" ""
run_split "failure sentence" 1 QUENVIK_OUTPUT=text -- Now
expect_eq "failure sentence: standard error" "$(cat "$work/stderr")" ""
# Text output prints the built-in sentences in the language of the voice that
# would speak.
run_split "voice on text output" 0 LANG=C QUENVIK_OUTPUT=text QUENVIK_VOICE=German -- abo
expect_eq "voice on text output: standard error" "$(cat "$work/stderr")" ""
expect_eq "voice on text output: its language" "$(cat "$work/stdout")" \
  "Quenvik, Version 2.0.0. Geschrieben vom Quenvik-Projekt. Sie dürfen es frei weitergeben."
"$bin" --version >"$work/out"; expect_eq "--version status" $? 0
expect_eq "--version" "$(cat "$work/out")" "Quenvik 2.0.0"
"$bin" --help >"$work/out"; expect_eq "--help status" $? 0
grep -q "QUENVIK_OUTPUT" "$work/out"; expect_eq "--help names the settings" $? 0
# It fits an 80-column terminal without wrapping.
expect_eq "--help lines within 79 columns" \
  "$(LC_ALL=C.UTF-8 awk 'length > 79 { print NR ": " length }' "$work/out")" ""

# --- WAV output equals espeak-ng's own file for the same words and voice ---
if command -v espeak-ng >/dev/null; then
  sentence="It's 3:05 pm on Monday, 1/20/2003."
  words="It's three oh five PM on Monday, January twentieth, two thousand three."
  LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/q.wav" "$bin" cus "$sentence" 1/1/2000 \
    >"$work/out" 2>&1
  expect_eq "wav status" $? 0
  expect_eq "wav run is quiet" "$(cat "$work/out")" ""
  espeak-ng -v gmw/en-US -w "$work/e.wav" "$words"
  if cmp -s "$work/q.wav" "$work/e.wav"; then ok; else bad "wav differs from espeak-ng -v gmw/en-US"; fi
  expect_eq "no temporary file left" "$(ls "$work" | grep -c 'q.wav.')" 0

  if [ $have_faketime = 1 ]; then
    env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/now.wav" \
      faketime -f '2003-01-20 15:05:00' "$bin"
    espeak-ng -v en-us -w "$work/e-now.wav" "$words"
    if cmp -s "$work/now.wav" "$work/e-now.wav"; then ok; else bad "default sentence not in words"; fi
  fi

  # Times and dates are given to English voices as words.
  while IFS='|' read -r text said; do
    LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/row.wav" "$bin" cus "$text" 1/1/2000
    espeak-ng -v en-us -w "$work/e-row.wav" "$said"
    if cmp -s "$work/row.wav" "$work/e-row.wav"; then ok; else bad "spoken form of [$text]"; fi
  done <<'ROWS'
3:00 PM|three PM
12:00 pm|twelve noon
12:30 am|twelve thirty A.M.
11:59:07 p.m.|eleven fifty-nine PM and seven seconds
15:05|fifteen oh five
15:00|fifteen hundred
09:30|oh nine thirty
00:05|twelve oh five
12/31/1999|December thirty-first, nineteen ninety-nine
2026-12-25|December twenty-fifth, twenty twenty-six
Tuesday, January 06, 1998|Tuesday, January sixth, nineteen ninety-eight
06-Jan-98|the sixth of January, nineteen ninety-eight
1/2/1905|January second, nineteen oh five
2/29/2000|February twenty-ninth, two thousand
ROWS

  # Times and dates that tags write are said from their values, in the
  # voice's language; the text output keeps the sentence. The voice is the one
  # the locale chooses.
  have_locale() { locale -a 2>/dev/null | grep -qi "^$1.utf-\?8$"; }
  words_row() {  # name locale voice moment words -- arguments
    local name=$1 loc=$2 voice=$3 moment=$4 said=$5
    shift 6
    env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG="$loc.UTF-8" LC_ALL= QUENVIK_OUTPUT="wav:$work/w.wav" \
      faketime -f "$moment" "$bin" "$@"
    espeak-ng -v "$voice" -w "$work/e-w.wav" "$said"
    if cmp -s "$work/w.wav" "$work/e-w.wav"; then ok; else bad "words of $name"; fi
  }
  if [ $have_faketime = 1 ]; then
    if have_locale en_GB; then
      words_row "the default sentence in en_GB" en_GB en '2003-02-01 09:30:00' \
        "It's nine thirty A.M. on Saturday, the first of February, two thousand and three." --
    fi
    if have_locale de_DE; then
      words_row "a German time" de_DE de '2003-01-20 15:05:00' "Es ist fünfzehn Uhr fünf." -- \
        now "Es ist <h:mm> Uhr."
      expect_eq "German sentence unchanged" \
        "$(TZ=UTC LANG=de_DE.UTF-8 LC_ALL= QUENVIK_OUTPUT=text DONT_FAKE_MONOTONIC=1 \
          faketime -f '2003-01-20 15:05:00' "$bin" now "Es ist <h:mm> Uhr.")" "Es ist 15:05 Uhr."
    fi
    if have_locale fr_FR; then
      words_row "a French date" fr_FR fr '2003-01-20 15:05:00' \
        "samedi premier février deux mille trois" -- cus "<dddd d mmmm yyyy>" "2003-02-01"
    fi
  fi

  # Voices of other languages get the text as it stands.
  LANG=C QUENVIK_VOICE="German" QUENVIK_OUTPUT="wav:$work/de.wav" "$bin" cus "<dddd> 1/20/2003" 1/20/2003
  espeak-ng -v gmw/de -w "$work/e-de.wav" "Monday 1/20/2003"
  if cmp -s "$work/de.wav" "$work/e-de.wav"; then ok; else bad "QUENVIK_VOICE did not pick the voice"; fi

  # --- the sound device, captured by an ALSA file device ---
  mkdir -p "$work/home"
  cat >"$work/home/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/played.raw"
  format "raw"
  truncate false
}
ASOUND
  LANG=en_US.UTF-8 HOME="$work/home" PULSE_SERVER=unix:/nonexistent XDG_RUNTIME_DIR="$work/home" \
    timeout 60 "$bin" cus "$sentence" 1/1/2000 >"$work/out" 2>&1
  expect_eq "device status" $? 0
  expect_eq "device run is quiet" "$(cat "$work/out")" ""
  if tail -c +45 "$work/e.wav" | cmp -s - "$work/played.raw"; then ok; else
    bad "what was played differs from the WAV samples"
  fi

  mkdir -p "$work/empty"
  if [ -e /dev/snd ] && [ -n "$(ls /dev/snd 2>/dev/null)" ]; then
    echo "this machine has a sound card: not checking the no-device status"
  else
    run_split "no device" 2 HOME="$work/empty" PULSE_SERVER=unix:/nonexistent \
      XDG_RUNTIME_DIR="$work/empty" --
    expect_said "no device" \
      "quenvik: no sound server or sound device can be reached: no sound server socket at /nonexistent"
  fi

  # --- a chime before the sentence, at the start of the WAV file ---
  chimed() {  # chimed NAME CHIME: the WAV of the sentence with QUENVIK_CHIME=CHIME
    run_split "chime: $1" 0 LANG=en_US.UTF-8 QUENVIK_CHIME="$2" QUENVIK_OUTPUT="wav:$work/$1.wav" \
      -- cus "$sentence" 1/1/2000
  }
  chimed plain none
  chimed bell bell
  expect_said "chime: bell" ""
  # The sentence follows a second of bell (about 22050 samples) unchanged.
  extra=$((($(stat -c %s "$work/bell.wav") - $(stat -c %s "$work/plain.wav")) / 2))
  [ "$extra" -ge 22000 ] && [ "$extra" -le 22100 ] && ok ||
    bad "chime: the bell is $extra samples, not about a second's 22050"
  if tail -c +$((45 + extra * 2)) "$work/bell.wav" | cmp -s - <(tail -c +45 "$work/plain.wav"); then
    ok
  else
    bad "chime: the sentence after the bell differs from the sentence alone"
  fi
  [ "$(head -c $((44 + 4410)) "$work/bell.wav" | tail -c 4410 | tr -d '\0' | wc -c)" -gt 1000 ] &&
    ok || bad "chime: the WAV does not start with the bell"
  # Half a second of a stereo tone at 8 kHz becomes half a second at 22050 Hz, mono.
  /usr/bin/python3 - "$work/tone-8k.wav" <<'PY'
import math, struct, sys, wave
w = wave.open(sys.argv[1], "wb")
w.setnchannels(2); w.setsampwidth(2); w.setframerate(8000)
w.writeframes(b"".join(struct.pack("<hh", int(8000 * math.sin(i / 8000 * 2 * math.pi * 440)),
                                   int(8000 * math.sin(i / 8000 * 2 * math.pi * 440)))
                       for i in range(4000)))
PY
  chimed tone "$work/tone-8k.wav"
  extra=$((($(stat -c %s "$work/tone.wav") - $(stat -c %s "$work/plain.wav")) / 2))
  [ "$extra" -ge 11000 ] && [ "$extra" -le 11050 ] && ok ||
    bad "chime: 4000 stereo samples at 8 kHz became $extra samples, not about 11025"
  if tail -c +$((45 + extra * 2)) "$work/tone.wav" | cmp -s - <(tail -c +45 "$work/plain.wav"); then
    ok
  else
    bad "chime: the sentence after the WAV chime differs from the sentence alone"
  fi
  chimed unreadable "$work/nonexistent.wav"
  expect_said "chime: unreadable" "quenvik: QUENVIK_CHIME \"$work/nonexistent.wav\" cannot be played (No such file or directory); the sentence is said without it"
  cmp -s "$work/unreadable.wav" "$work/plain.wav" && ok ||
    bad "chime: an unreadable chime changed the sentence"
  run_split "chime: text output ignores it" 0 QUENVIK_CHIME=/nonexistent QUENVIK_OUTPUT=text -- about
  expect_eq "chime: text output, no line" "$(cat "$work/stderr")" ""

  # --- quiet hours: a device run inside the window opens nothing and says nothing ---
  quiet_run() {  # quiet_run NAME STATUS MOMENT ENV... --
    local name=$1 status=$2 moment=$3 envs=()
    shift 3
    while [ $# -gt 0 ] && [ "$1" != -- ]; do envs+=("$1"); shift; done
    env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG=en_US.UTF-8 HOME="$work/home" \
      PULSE_SERVER=unix:/nonexistent XDG_RUNTIME_DIR="$work/home" "${envs[@]}" \
      timeout 60 faketime -f "$moment" "$bin" >"$work/stdout" 2>"$work/stderr"
    expect_eq "$name: status" $? "$status"
  }
  # The file device makes a new file for each run that plays (played.raw.0001, ...).
  played() { find "$work" -maxdepth 1 -name 'played.raw*' -size +0 | wc -l; }
  rm -f "$work"/played.raw*
  quiet_run "quiet at 23:30" 0 '2003-01-20 23:30:00' QUENVIK_QUIET=22:00-07:00 --
  expect_said "quiet at 23:30" ""
  quiet_run "quiet from its first minute, 22:00" 0 '2003-01-20 22:00:00' \
    QUENVIK_QUIET=22:00-07:00 HOME="$work/empty" --
  expect_said "quiet from its first minute, 22:00" ""
  expect_eq "quiet hours: nothing played" "$(played)" 0
  quiet_run "quiet hours: speech-dispatcher is not asked" 0 '2003-01-20 23:30:00' \
    QUENVIK_QUIET=22:00-07:00 QUENVIK_OUTPUT=speech-dispatcher \
    SPEECHD_ADDRESS=unix_socket:/nonexistent/speechd.sock --
  expect_said "quiet hours: speech-dispatcher is not asked" ""
  quiet_run "quiet hours end at 07:00" 0 '2003-01-21 07:00:00' QUENVIK_QUIET=22:00-07:00 --
  expect_said "quiet hours end at 07:00" ""
  expect_eq "at the end of the quiet hours the sentence is played" "$(played)" 1
  quiet_run "quiet hours: a WAV is still written" 0 '2003-01-20 23:30:00' \
    QUENVIK_QUIET=22:00-07:00 QUENVIK_OUTPUT="wav:$work/quiet.wav" --
  [ -s "$work/quiet.wav" ] && ok || bad "quiet hours stopped a WAV file"
  quiet_run "quiet hours: no window" 0 '2003-01-20 23:30:00' QUENVIK_QUIET=nightly --
  expect_said "quiet hours: no window" \
    'quenvik: QUENVIK_QUIET "nightly" is no window of the form HH:MM-HH:MM (as 22:00-07:00, 22-7 or 10pm-7am); no quiet hours'
  expect_eq "a bad QUENVIK_QUIET leaves the sentence played" "$(played)" 2
  # Quiet hours from the user's settings file, as a timer's run reads them
  # (from HOME, with XDG_CONFIG_HOME empty).
  mkdir -p "$work/home/.config/quenvik"
  printf '# nights\nQUENVIK_QUIET = 10pm - 7am\n' >"$work/home/.config/quenvik/quenvik.conf"
  quiet_run "quiet hours from the settings file" 0 '2003-01-20 23:30:00' XDG_CONFIG_HOME= --
  expect_said "quiet hours from the settings file" ""
  expect_eq "quiet hours from the settings file: nothing played" "$(played)" 2
  quiet_run "an empty variable wins over the file" 0 '2003-01-20 23:30:00' XDG_CONFIG_HOME= QUENVIK_QUIET= --
  expect_said "an empty variable wins over the file" ""
  expect_eq "an empty variable wins over the file: played" "$(played)" 3
  chmod 0666 "$work/home/.config/quenvik/quenvik.conf"
  quiet_run "a settings file others can change" 0 '2003-01-20 23:30:00' XDG_CONFIG_HOME= --
  expect_said "a settings file others can change" "quenvik: $work/home/.config/quenvik/quenvik.conf can be changed by others than its owner (chmod go-w); its settings are not used"
  expect_eq "a settings file others can change: played" "$(played)" 4
  rm -r "$work/home/.config/quenvik"

  # --- an unknown QUENVIK_VOICE: the default voice speaks, and one line says so ---
  run_split "unknown voice" 0 LANG=en_US.UTF-8 QUENVIK_VOICE=English_America \
    QUENVIK_OUTPUT="wav:$work/unknown.wav" -- cus "$sentence" 1/1/2000
  expect_said "unknown voice" 'quenvik: QUENVIK_VOICE "English_America" names no installed voice; the default voice speaks (quenvik --voices lists them)'
  if cmp -s "$work/unknown.wav" "$work/e.wav"; then ok; else bad "unknown voice: not the default"; fi

  # --- WAV output and the file system ---
  wav_run() {  # PATH: the default-voice sentence into wav:PATH
    LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$1" "$bin" cus "$sentence" 1/1/2000
  }
  mkdir -p "$work/fs/real"
  touch "$work/fs/real/target.wav"
  chmod 640 "$work/fs/real/target.wav"
  ln -s real/target.wav "$work/fs/link.wav"
  wav_run "$work/fs/link.wav"
  expect_eq "symlink: status" $? 0
  if [ -L "$work/fs/link.wav" ]; then ok; else bad "symlink: the link was replaced"; fi
  if cmp -s "$work/fs/real/target.wav" "$work/e.wav"; then ok; else bad "symlink: target not written"; fi
  expect_eq "symlink: the target keeps its mode" "$(stat -c %a "$work/fs/real/target.wav")" 640
  ln -s missing/x.wav "$work/fs/dangling.wav"
  run_split "link into a missing folder" 2 LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$work/fs/dangling.wav" --
  expect_said "link into a missing folder" \
    "quenvik: cannot write $work/fs/dangling.wav: No such file or directory"

  mkfifo "$work/fs/fifo"
  cat "$work/fs/fifo" >"$work/fs/from-fifo.wav" &
  reader=$!
  timeout 60 env LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$work/fs/fifo" "$bin" cus "$sentence" 1/1/2000
  expect_eq "fifo: status" $? 0
  wait $reader
  if [ -p "$work/fs/fifo" ]; then ok; else bad "fifo: replaced by a file"; fi
  if tail -c +45 "$work/fs/from-fifo.wav" | cmp -s - <(tail -c +45 "$work/e.wav"); then ok; else
    bad "fifo: samples differ"
  fi
  wav_run - >"$work/fs/stdout.wav"
  expect_eq "wav:-: status" $? 0
  if cmp -s "$work/fs/stdout.wav" "$work/e.wav"; then ok; else bad "wav:-: bytes differ"; fi
  wav_run /dev/stdout | cat >"$work/fs/dev-stdout.wav"
  if tail -c +45 "$work/fs/dev-stdout.wav" | cmp -s - <(tail -c +45 "$work/e.wav"); then ok; else
    bad "/dev/stdout: samples differ"
  fi
  (umask 077 && wav_run "$work/fs/private.wav")
  expect_eq "umask 077" "$(stat -c %a "$work/fs/private.wav")" 600
  (umask 022 && wav_run "$work/fs/public.wav")
  expect_eq "umask 022" "$(stat -c %a "$work/fs/public.wav")" 644
  expect_eq "no temporary files" "$(find "$work/fs" -name '*.wav.*' | wc -l)" 0
  # Root writes anywhere: the unwritable folder is tried as an ordinary user.
  as_user=()
  if [ "$(id -u)" = 0 ]; then
    if id nobody >/dev/null 2>&1; then as_user=(runuser -u nobody --); else as_user=(skip); fi
  fi
  if [ "${as_user[0]:-}" != skip ]; then
    mkdir -p "$work/ro/locked"
    cp "$bin" "$work/ro/quenvik"
    chmod 755 "$work" "$work/ro" "$work/ro/quenvik"
    chmod 555 "$work/ro/locked"
    "${as_user[@]}" env LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$work/ro/locked/x.wav" \
      "$work/ro/quenvik" >"$work/stdout" 2>"$work/stderr"
    expect_eq "unwritable folder: status" $? 2
    expect_said "unwritable folder" \
      "quenvik: cannot write $work/ro/locked/x.wav: Permission denied (the folder refused a new file)"
    expect_eq "unwritable folder: nothing left" "$(ls -A "$work/ro/locked")" ""
    chmod 700 "$work"
  else
    echo "no ordinary user to try an unwritable folder as: skipped"
  fi

  # --- WAV output as the shell's `>` writes it ---
  # The samples of a WAV file, and its header's two sizes ("RIFF DATA").
  wav_sizes() { od -An -j4 -N4 -tu4 "$1" | tr -d ' '; od -An -j40 -N4 -tu4 "$1" | tr -d ' '; }
  same_wav() {  # name file: the file is the sentence's WAV
    if cmp -s "$2" "$work/e.wav"; then ok; else bad "$1: not the sentence's WAV"; fi
  }
  say_into() {  # OUTPUT: the sentence into QUENVIK_OUTPUT=wav:OUTPUT, quietly unless failing
    LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$1" "$bin" cus "$sentence" 1/1/2000
  }
  mkdir -p "$work/sh"
  say_into /dev/stderr 2>"$work/sh/stderr.wav"
  expect_eq "/dev/stderr: status" $? 0
  same_wav "/dev/stderr" "$work/sh/stderr.wav"
  say_into /proc/self/fd/2 2>"$work/sh/proc.wav"
  same_wav "/proc/self/fd/2" "$work/sh/proc.wav"
  say_into /dev/fd/3 3>"$work/sh/fd3.wav"
  expect_eq "/dev/fd/3: status" $? 0
  same_wav "/dev/fd/3" "$work/sh/fd3.wav"
  say_into - | cat >"$work/sh/pipe.wav"
  if tail -c +45 "$work/sh/pipe.wav" | cmp -s - <(tail -c +45 "$work/e.wav"); then ok; else
    bad "wav:- through a pipe: samples differ"
  fi
  expect_eq "wav:- through a pipe: sizes unknown" "$(wav_sizes "$work/sh/pipe.wav" | tr '\n' ' ')" \
    "4294967295 4294967295 "
  # Failures: status 2 and the line, whatever the output is.
  while IFS='|' read -r name output redirect line; do
    eval "say_into \"$output\" $redirect" >/dev/null 2>"$work/stderr"
    expect_eq "$name: status" $? 2
    expect_eq "$name: line" "$(cat "$work/stderr")" "quenvik: $line"
  done <<'ROWS'
wav:- with standard output closed|-|>&-|cannot write standard output: Bad file descriptor
/dev/stdout closed|/dev/stdout|>&-|cannot write /dev/stdout: Bad file descriptor
/dev/fd/3 never opened|/dev/fd/3|3>&-|cannot write /dev/fd/3: Bad file descriptor
/dev/full|/dev/full||cannot write /dev/full: No space left on device
wav:- into /dev/full|-|>/dev/full|cannot write standard output: No space left on device
a folder|/tmp||cannot write /tmp: Is a directory
ROWS
  run_split "a path of 100 000 bytes" 2 QUENVIK_OUTPUT="wav:/$(printf 'x%.0s' $(seq 100000))" --
  expect_said "a path of 100 000 bytes" \
    "quenvik: cannot write /$(printf 'x%.0s' $(seq 199))…: File name too long"
  for option in --help --version --voices; do
    LANG=C "$bin" $option >/dev/full 2>"$work/stderr"
    expect_eq "$option into /dev/full: status" $? 2
    expect_eq "$option into /dev/full: line" "$(cat "$work/stderr")" \
      "quenvik: cannot write standard output: No space left on device"
    LANG=C "$bin" $option >&- 2>"$work/stderr"
    expect_eq "$option with standard output closed: status" $? 2
  done

  # The file itself is written, as `>` writes it: its other names see the new
  # sound, and its owner, group and mode stay.
  echo old >"$work/sh/linked.wav"
  ln "$work/sh/linked.wav" "$work/sh/second.wav"
  say_into "$work/sh/linked.wav"
  same_wav "hard link: the name written" "$work/sh/linked.wav"
  same_wav "hard link: the other name" "$work/sh/second.wav"
  if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    echo old >"$work/sh/users.wav"
    chown nobody:nogroup "$work/sh/users.wav"
    chmod 2664 "$work/sh/users.wav"
    before=$(stat -c '%U %G %a' "$work/sh/users.wav")
    say_into "$work/sh/users.wav"
    expect_eq "root writing a user's file: owner, group, mode" \
      "$(stat -c '%U %G %a' "$work/sh/users.wav")" "$before"
    same_wav "root writing a user's file" "$work/sh/users.wav"
    # A link planted in a shared sticky folder is the kernel's to refuse.
    if [ "$(cat /proc/sys/fs/protected_symlinks 2>/dev/null)" = 1 ]; then
      mkdir -p "$work/sticky" && chmod 1777 "$work/sticky" && chmod 755 "$work"
      echo secret >"$work/sh/root-only"
      runuser -u nobody -- ln -s "$work/sh/root-only" "$work/sticky/x.wav"
      say_into "$work/sticky/x.wav" 2>/dev/null
      expect_eq "planted link: status" $? 2
      expect_eq "planted link: the file it names" "$(cat "$work/sh/root-only")" secret
      chmod 700 "$work"
    else
      echo "fs.protected_symlinks is off: not checking a planted link"
    fi
  fi
  if [ "${as_user[0]:-}" != skip ]; then
    # A read-only file and a read-only folder, as a user who may not write them.
    mkdir -p "$work/ro2/locked"
    echo old >"$work/ro2/read-only.wav"
    chmod 444 "$work/ro2/read-only.wav"
    chmod 555 "$work/ro2/locked"
    cp "$bin" "$work/ro2/quenvik"
    chmod 755 "$work" "$work/ro2" "$work/ro2/quenvik"
    while IFS='|' read -r name path line; do
      "${as_user[@]}" env LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$work/ro2/$path" \
        "$work/ro2/quenvik" >"$work/stdout" 2>"$work/stderr"
      expect_eq "$name: status" $? 2
      expect_said "$name" "quenvik: cannot write $work/ro2/$path: Permission denied ($line)"
    done <<'ROWS'
read-only file|read-only.wav|the file refused
read-only folder|locked/x.wav|the folder refused a new file
ROWS
    expect_eq "read-only file: kept" "$(cat "$work/ro2/read-only.wav")" old
    expect_eq "read-only folder: nothing left" "$(ls -A "$work/ro2/locked")" ""
    chmod 700 "$work"
  fi

  # Past the size limit of files (ulimit -f): status 2 and the reason, not a
  # signal.
  (ulimit -f 16 && say_into "$work/sh/limited.wav" 2>"$work/stderr")
  expect_eq "ulimit -f: status" $? 2
  expect_eq "ulimit -f: line" "$(cat "$work/stderr")" \
    "quenvik: cannot write $work/sh/limited.wav: File too large"
  # The longest name a folder takes.
  name255=$(printf 'n%.0s' $(seq 251)).wav
  say_into "$work/sh/$name255"
  same_wav "a name of 255 bytes" "$work/sh/$name255"

  # A run stopped while the sound is made leaves the old file, and nothing else.
  mkdir -p "$work/term"
  echo old >"$work/term/x.wav"
  long=$(for _ in $(seq 6000); do printf 'Monday and Tuesday. '; done)
  env --default-signal=TERM LANG=C QUENVIK_OUTPUT="wav:$work/term/x.wav" "$bin" cus "$long" 1/1/2000 &
  victim=$!
  sleep 1
  kill -TERM $victim
  wait $victim
  expect_eq "SIGTERM while making the sound: status" $? 143
  expect_eq "SIGTERM: the old file" "$(cat "$work/term/x.wav")" old
  expect_eq "SIGTERM: nothing else in the folder" "$(ls -A "$work/term")" x.wav

  # --- volume and rate ---
  peak() { tail -c +45 "$1" | od -An -v -w2 -td2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }
  LANG=en_US.UTF-8 QUENVIK_VOLUME=50 QUENVIK_OUTPUT="wav:$work/soft.wav" "$bin" cus "$sentence" 1/1/2000
  full=$(peak "$work/e.wav")
  soft=$(peak "$work/soft.wav")
  if [ $((soft * 200)) -ge $((full * 95)) ] && [ $((soft * 200)) -le $((full * 105)) ]; then ok; else
    bad "volume 50: peak $soft against $full"
  fi
  LANG=en_US.UTF-8 QUENVIK_RATE=50 QUENVIK_OUTPUT="wav:$work/slow.wav" "$bin" cus "$sentence" 1/1/2000
  if [ $(($(stat -c %s "$work/slow.wav") * 10)) -ge $(($(stat -c %s "$work/e.wav") * 16)) ]; then ok; else
    bad "rate 50: $(stat -c %s "$work/slow.wav") bytes against $(stat -c %s "$work/e.wav")"
  fi
  LANG=en_US.UTF-8 QUENVIK_RATE=200 QUENVIK_OUTPUT="wav:$work/fast.wav" "$bin" cus "$sentence" 1/1/2000
  if [ $(($(stat -c %s "$work/fast.wav") * 10)) -le $(($(stat -c %s "$work/e.wav") * 7)) ]; then ok; else
    bad "rate 200: $(stat -c %s "$work/fast.wav") bytes against $(stat -c %s "$work/e.wav")"
  fi
  while IFS='|' read -r name volume rate line; do
    run_split "$name" 0 LANG=en_US.UTF-8 QUENVIK_VOLUME="$volume" QUENVIK_RATE="$rate" \
      QUENVIK_OUTPUT="wav:$work/bad.wav" -- cus "$sentence" 1/1/2000
    expect_said "$name" "quenvik: $line"
    same_wav "$name: the defaults" "$work/bad.wav"
  done <<'ROWS'
volume past 100|101||QUENVIK_VOLUME "101" is not a whole number from 0 to 100; 100 is used
volume with a sign|-5||QUENVIK_VOLUME "-5" is not a whole number from 0 to 100; 100 is used
rate below 25|100|24|QUENVIK_RATE "24" is not a whole number from 25 to 400; 100 is used
rate with a unit|100|50x|QUENVIK_RATE "50x" is not a whole number from 25 to 400; 100 is used
rate with a blank inside|| 5 0|QUENVIK_RATE "5 0" is not a whole number from 25 to 400; 100 is used
ROWS
  # Blanks around a value and a percent sign are forgiven.
  LANG=en_US.UTF-8 QUENVIK_RATE=" 50 % " QUENVIK_OUTPUT="wav:$work/slow2.wav" "$bin" cus "$sentence" \
    1/1/2000 2>"$work/stderr"
  expect_eq "rate 50 %: standard error" "$(cat "$work/stderr")" ""
  if cmp -s "$work/slow.wav" "$work/slow2.wav"; then ok; else bad "rate 50 %: not as rate 50"; fi

  # --- reason lines show hostile values escaped and cut ---
  run_split "escaped value" 2 QUENVIK_OUTPUT=$'\xc2\x9b\x9b\x7f\xe2\x80\xaex'"$(printf 'a%.0s' $(seq 300))" --
  expect_eq "escaped value: line" "$(cat "$work/stderr")" \
    "quenvik: unknown QUENVIK_OUTPUT value \"\\u009b\\x9b\\x7f\\u202ex$(printf 'a%.0s' $(seq 195))…\" (accepted: device, wav:PATH, wav:- for standard output, speech-dispatcher, text, words, ipa)"

  # --- text is text: [[...]] is not read as phoneme codes ---
  LANG=en_US.UTF-8 QUENVIK_OUTPUT="wav:$work/brackets.wav" "$bin" cus "[[h@l'oU]]" 1/1/2000
  espeak-ng -v gmw/en-US -w "$work/hello.wav" "hello"
  if [ -s "$work/brackets.wav" ] && ! cmp -s "$work/brackets.wav" "$work/hello.wav"; then ok; else
    bad "[[h@l'oU]] was read as phonemes"
  fi

  # --- every voice that --voices lists is selected by its description ---
  LANG=C "$bin" --voices >"$work/voices" 2>"$work/stderr"
  expect_eq "--voices: status" $? 0
  expect_eq "--voices: standard error" "$(cat "$work/stderr")" ""
  expect_eq "--voices: as many as espeak-ng lists" "$(wc -l <"$work/voices")" \
    "$(($(espeak-ng --voices | wc -l) - 1))"
  while IFS='|' read -r locale marked; do
    expect_eq "--voices: the one marked in $locale" \
      "$(LC_ALL= LANG=$locale "$bin" --voices | grep $'\tdefault$')" "$marked"$'\tdefault'
  done <<ROWS
de_DE.UTF-8|German${tab}de
en_US.UTF-8|English (America)${tab}en-us
C.UTF-8|English (Great Britain)${tab}en-gb
fr_FR.UTF-8|French (France)${tab}fr-fr
ROWS
  # espeak-ng's own list writes blanks as underscores and names each voice's file.
  declare -A identifier
  while read -r _ _ _ name file _; do identifier[$name]=$file; done < <(espeak-ng --voices | tail -n +2)
  voices_bad=0
  while IFS=$'\t' read -r description language _; do
    id=${identifier[${description// /_}]:-}
    if [ -z "$id" ]; then bad "--voices: $description is not espeak-ng's"; continue; fi
    LC_ALL=C QUENVIK_VOICE="$description" QUENVIK_OUTPUT="wav:$work/v.wav" "$bin" cus "<dddd>" 1/20/2003 \
      2>"$work/stderr"
    # The Japanese voice is given the weekday in kana, whatever the region.
    monday=Monday
    [ "$language" = ja ] && monday=げつようび
    espeak-ng -v "$id" -w "$work/ev.wav" "$monday" 2>/dev/null
    if cmp -s "$work/v.wav" "$work/ev.wav" && [ ! -s "$work/stderr" ]; then ok; else
      bad "QUENVIK_VOICE=\"$description\" ($language) is not espeak-ng -v $id"
      voices_bad=$((voices_bad + 1))
    fi
  done <"$work/voices"
  echo "$(wc -l <"$work/voices") voices tried, $voices_bad differ"

  # --- the real clock ---
  # The words a voice is given (QUENVIK_OUTPUT=words), chosen as for the
  # sound device; and the sound itself is espeak-ng saying the engine's text,
  # with the words it says wrongly respelt.
  words_out() {  # locale moment -- arguments
    local loc=$1 moment=$2
    shift 3
    # A frozen clock: rows that name the second must not see the next one on
    # a busy machine.
    env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG="$loc.UTF-8" LC_ALL= QUENVIK_OUTPUT=words \
      faketime -f "$moment" "$bin" "$@"
  }
  if [ $have_faketime = 1 ]; then
    while IFS='|' read -r loc moment want args; do
      have_locale "$loc" || { echo "no $loc locale: skipping [$want]"; continue; }
      eval "set -- $args"
      expect_eq "words in $loc: $*" "$(words_out "$loc" "$moment" -- "$@")" "$want"
    done <<'ROWS'
en_GB|2003-02-01 09:30:00|It's nine thirty AM on Saturday, the first of February, two thousand and three.|
en_US|2003-01-20 01:00:00|It's one o'clock.|now "It's <h:mm>."
en_US|2003-01-20 15:00:20|fifteen hundred hours and twenty seconds|now "<h:mm:ss>"
de_DE|2003-01-20 09:30:00|Es ist neun Uhr dreißig am Montag, dem zwanzigsten Januar zweitausenddrei.|
de_DE|2003-01-20 09:30:00|Am zwanzigsten Januar hat sie Geburtstag.|cus "Am <d. mmmm> hat sie Geburtstag." "2003-01-20"
de_DE|2003-01-20 15:05:00|Es ist fünfzehn Uhr fünf.|now "Es ist 15:05 Uhr."
fr_FR|2003-01-20 21:00:00|Il est vingt et une heures.|now "Il est <h> heures."
fr_FR|2003-01-20 15:05:00|Il est quinze heures cinq.|now "Il est 15h05."
fr_BE|2003-01-20 15:05:00|premier juillet mille neuf cent nonante|cus "<d mmmm yyyy>" "1990-07-01"
fr_FR|2026-03-05 09:05:00|Encore moins soixante-dix jours|until "Encore <d> jours" 25/12/2025
de_DE|2026-03-05 09:05:00|Noch minus siebzig Tage|until "Noch <d> Tage" 25.12.2025
en_US|2026-03-05 01:00:00|one AM|now "<h:mm AM/PM>"
en_US|2026-03-05 10:00:00|ten o'clock|now "<h:mm>"
en_GB|2026-03-05 11:00:00|eleven o'clock|now "<h:mm>"
en_US|2026-03-05 00:05:00|twelve oh five|now "<h:mm>"
en_US|2026-03-05 00:00:00|midnight|now "<h:mm>"
en_US|2026-03-05 09:05:00|twenty twenty-six, March twenty twenty-six, in nineteen eighty-four|now "<yyyy>, <mmmm yyyy>, in 1984"
en_US|2026-03-05 09:05:00|Thursday, March; Tuesday, September fifth|now "<ddd>, <mmm>; Tue, Sept. 5"
en_CA|2026-03-05 09:05:00|Thursday, March fifth, twenty twenty-six|now "<dddddd>"
de_AT|2026-01-05 09:05:00|am fünften Jänner|now "am <d. mmmm>"
de_DE|2026-03-05 09:05:00|Vom ersten bis fünften März, für Donnerstag, den fünften März|now "Vom 1. bis <d. mmmm>, für <dddd, d. mmmm>"
de_DE|2026-03-05 09:05:00|im Jahr neunzehnhundertneunundneunzig, ein Tag, eine Woche, hunderteins Tage|now "im Jahr 1999, 1 Tag, 1 Woche, 101 Tage"
de_CH|2026-03-05 13:05:00|dreizehn Uhr fünf, neun Uhr fünf|now "<h.nn> h, 9 Uhr 05"
de_DE|2026-03-05 09:05:00|am fünften März zweitausendsechsundzwanzig|now "am 2026-03-05"
fr_FR|2026-03-05 09:05:00|une heure, vingt et une semaines, neuf heures cinq|now "1 heure, 21 semaines, <h> heures <nn>"
fr_FR|2026-03-05 09:05:00|première, deuxième, premier, jeudi cinq mars deux mille vingt-six|now "1re, 2e, 1er, <ddd> 2026-03-05"
fr_CH|2026-03-05 09:05:00|huitante-deux, nonante et un|now "82, 91"
sl_SI|2026-06-13 15:30:00|Ura je petnajst in trideset minut, sobota, trinajstega junija dva tisoč šestindvajset|
lt_LT|2026-06-13 15:30:00|Dabar penkiolika valandų trisdešimt minučių, du tūkstančiai dvidešimt šeštųjų metų birželio tryliktoji, Šeštadienis|
lv_LV|2026-06-13 15:30:00|Pulkstenis ir piecpadsmit un trīsdesmit minūšu, sestdiena, divtūkstoš divdesmit sestā gada trīspadsmitais jūnijs|
mk_MK|2026-06-13 15:30:00|Сега е петнаесет часот и триесет минути, сабота, тринаесетти јуни две илјади дваесет и шест|
ru_RU|2026-06-13 15:30:00|в две тысячи двадцать шестом году|now "в <yyyy> году"
ROWS
    if have_locale de_DE; then
      words_row "a German year respelt" de_DE de '2026-12-13 20:05:00' \
        "Sonntag, dreizehnter Dezember zweitausend sechsundzwanzig" -- cus "<dddd, d. mmmm yyyy>" 2026-12-13
      expect_eq "German default sentence printed in German" \
        "$(TZ=UTC LANG=de_DE.UTF-8 LC_ALL= QUENVIK_OUTPUT=text DONT_FAKE_MONOTONIC=1 \
          faketime -f '2003-01-20 09:30:00' "$bin")" "Es ist 9:30 Uhr am Montag, dem 20. Januar 2003."
    fi
    if have_locale fr_FR; then
      words_row "a French evening respelt" fr_FR fr '2003-01-20 20:05:00' \
        "Il est vinte heures cinq." -- now "Il est <h:mm>."
      expect_eq "French failure sentence" \
        "$(LANG=fr_FR.UTF-8 LC_ALL= QUENVIK_OUTPUT=words "$bin" cus "<d>")" \
        "La date et l'heure ne peuvent pas être annoncées."
    fi
    # Weeks counted by <ww> start on the region's first day: Monday in
    # Germany, France and Britain, Sunday in the United States (12 December
    # 2026 is a Saturday).
    while IFS='|' read -r loc moment want args; do
      eval "set -- $args"
      expect_eq "weeks in $loc at $moment: $*" "$(words_out "$loc" "$moment" -- "$@")" "$want"
    done <<'ROWS'
de_DE|2026-12-12 12:00:00|Noch null Wochen|until "Noch <ww> Wochen" 13.12.2026
de_DE|2026-12-13 12:00:00|Noch eine Woche|until "Noch <ww> Wochen" 14.12.2026
fr_FR|2026-12-13 23:59:00|Encore une semaine|until "Encore <ww> semaines" 14/12/2026
fr_FR|2026-12-14 00:00:00|une semaine depuis dimanche|since "<ww> semaines depuis dimanche" 13/12/2026
en_GB|2026-12-13 12:00:00|1 week to go|until "<ww> weeks to go" 14/12/2026
en_US|2026-12-12 12:00:00|1 week to go|until "<ww> weeks to go" 12/13/2026
en_US|2026-12-13 12:00:00|0 weeks to go|until "<ww> weeks to go" 12/14/2026
ROWS
    # "г." after a year, as Russians write dates: said "года", once.
    expect_eq "words in ru_RU: a date and its year's abbreviation" \
      "$(words_out ru_RU '2026-12-13 12:00:00' -- cus "<d mmmm yyyy> г." 14.12.2026)" \
      "четырнадцатого декабря две тысячи двадцать шестого года"
    # The phonemes the voice says: the marker as the letters, not "uh em".
    expect_eq "ipa of a morning marker" "$(env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG=en_GB.UTF-8 LC_ALL= \
      QUENVIK_OUTPUT=ipa faketime -f '2003-02-01 09:30:00' "$bin" now "<h:mm am/pm>")" "nˈaɪn θˈɜːti ˌeɪˈɛm"
  fi
  for pair in fr_BE:French_\(Belgium\) fr_CH:French_\(Switzerland\) pt_BR:Portuguese_\(Brazil\) \
    es_MX:Spanish_\(Latin_America\) es_AR:Spanish_\(Latin_America\) en_GB:English_\(Great_Britain\) \
    en_US:English_\(America\) de_AT:German zh_CN:Chinese_\(Mandarin,_latin_as_Pinyin\); do
    loc=${pair%%:*} want=${pair#*:}
    expect_eq "the voice $loc gets by itself" \
      "$(LANG=$loc.UTF-8 LC_ALL= "$bin" --voices | awk -F'\t' '$3 == "default" { print $1 }')" "${want//_/ }"
  done

  # Other languages: the default sentence from the region's CLDR data, the
  # untranslated ones said by an English voice (no change of language in the
  # phonemes); Japanese written as the region writes it and said in kana.
  if [ $have_faketime = 1 ] && have_locale es_ES && have_locale ja_JP; then
    expect_eq "Spanish default sentence" "$(TZ=UTC LANG=es_ES.UTF-8 LC_ALL= QUENVIK_OUTPUT=words \
      DONT_FAKE_MONOTONIC=1 faketime -f '2003-01-20 15:05:00' "$bin")" \
      "Son las quince y cinco, lunes, veinte de enero de dos mil tres"
    expect_eq "Spanish about by an English voice" \
      "$(LANG=es_ES.UTF-8 LC_ALL= QUENVIK_OUTPUT=ipa "$bin" about | tr -d -c '(' | wc -c)" 0
    expect_eq "Japanese default sentence" "$(TZ=UTC LANG=ja_JP.UTF-8 LC_ALL= \
      QUENVIK_OUTPUT=text DONT_FAKE_MONOTONIC=1 faketime -f '2003-01-20 15:05:00' "$bin")" \
      "ただいま午後 3時5分です。2003年1月20日月曜日。"
    expect_eq "Japanese default sentence in kana" "$(TZ=UTC LANG=ja_JP.UTF-8 LC_ALL= \
      QUENVIK_OUTPUT=words DONT_FAKE_MONOTONIC=1 faketime -f '2003-01-20 15:05:00' "$bin")" \
      "ただいま ごご さんじ ごふん です。 にせんさんねん いちがつ はつか げつようび。"
    expect_eq "Japanese heard in Japanese only" "$(TZ=UTC LANG=ja_JP.UTF-8 LC_ALL= \
      QUENVIK_OUTPUT=ipa DONT_FAKE_MONOTONIC=1 faketime -f '2003-01-20 15:05:00' "$bin" \
      | tr -d -c '(' | wc -c)" 0
    expect_eq "Japanese about by an English voice" \
      "$(LANG=ja_JP.UTF-8 LC_ALL= QUENVIK_OUTPUT=ipa "$bin" about | tr -d -c '(' | wc -c)" 0
  fi

  if [ $have_faketime = 1 ]; then
    # 20:05 UTC on 4 July 2003, given as seconds so that faketime reads no zone.
    expect_eq "New York local time" "$(TZ=America/New_York FAKETIME_FMT=%s DONT_FAKE_MONOTONIC=1 \
      QUENVIK_OUTPUT=text LC_ALL=C faketime -f '1057349100' "$bin")" "It's 4:05 pm on Friday, 7/4/2003."
    # A clock that moves a second on every read: every tag shows one moment.
    expect_eq "one moment for every tag" "$(TZ=UTC DONT_FAKE_MONOTONIC=1 QUENVIK_OUTPUT=text LC_ALL=C \
      faketime -f '2003-01-20 15:05:59 i1.0' "$bin" now '<h:nn:ss> <s> <nn> <ss> <ttttt>')" \
      "15:05:59 59 05 59 3:05:59 PM"
  fi
else
  echo "espeak-ng missing: skipping the audio cases"
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]
