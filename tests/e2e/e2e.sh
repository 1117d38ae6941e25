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

ok() { passed=$((passed + 1)); }
bad() { failed=$((failed + 1)); printf 'FAIL: %s\n' "$*"; }
expect_eq() {  # name actual expected
  if [ "$2" == "$3" ]; then ok; else bad "$1: got [$2], want [$3]"; fi
}

# Quenvik at 15:05 on Monday 20 January 2003, printing its sentence.
at_moment() {
  env DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 TZ=UTC LC_ALL=C LANG=C \
    QUENVIK_OUTPUT=text faketime '2003-01-20 15:05:00' "$bin" "$@"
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
  expect_eq "argument holding a quote" "$(at_moment cus 'say "<dddd>" "1/20/2003"')" "Monday"
  expect_eq "non-ASCII text" "$(at_moment cus "<dddd> – été" 1/20/2003)" "Monday – été"
  expect_eq "until" "$(at_moment until "<d> days to go" 12/25/2003)" "339 days to go"
  expect_eq "since" "$(at_moment since "<yyyy> years" 1/1/2000)" "3 years"
  at_moment abo >/dev/null; expect_eq "status spoken" $? 0
  at_moment Now >/dev/null; expect_eq "status failure sentence" $? 1
  expect_eq "failure sentence" "$(at_moment cus "<d>")" "The date and time cannot be spoken."
else
  echo "faketime missing: skipping the fixed-moment cases"
fi

# --- exit statuses and the two options ---
QUENVIK_OUTPUT=bogus "$bin" >"$work/out" 2>&1; expect_eq "unknown output" $? 2
expect_eq "unknown output is quiet" "$(cat "$work/out")" ""
QUENVIK_OUTPUT=wav:/nonexistent/dir/x.wav "$bin" >"$work/out" 2>&1
expect_eq "unwritable wav" $? 2
expect_eq "unwritable wav is quiet" "$(cat "$work/out")" ""
"$bin" --version >"$work/out"; expect_eq "--version status" $? 0
expect_eq "--version" "$(cat "$work/out")" "Quenvik 2.0.0.0"
"$bin" --help | grep -q "QUENVIK_OUTPUT"; expect_eq "--help" $? 0

# --- WAV output equals espeak-ng's own file for the same words and voice ---
if command -v espeak-ng >/dev/null; then
  sentence="It's 3:05 pm on Monday, 1/20/2003."
  words="It's three oh five P M on Monday, January twentieth, two thousand three."
  LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/q.wav" "$bin" cus "$sentence" 1/1/2000 \
    >"$work/out" 2>&1
  expect_eq "wav status" $? 0
  expect_eq "wav run is quiet" "$(cat "$work/out")" ""
  espeak-ng -v gmw/en-US -w "$work/e.wav" "$words"
  if cmp -s "$work/q.wav" "$work/e.wav"; then ok; else bad "wav differs from espeak-ng -v gmw/en-US"; fi
  expect_eq "no temporary file left" "$(ls "$work" | grep -c 'q.wav.')" 0

  if [ $have_faketime = 1 ]; then
    env DONT_FAKE_MONOTONIC=1 TZ=UTC LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/now.wav" \
      faketime '2003-01-20 15:05:00' "$bin"
    espeak-ng -v en-us -w "$work/e-now.wav" "$words"
    if cmp -s "$work/now.wav" "$work/e-now.wav"; then ok; else bad "default sentence not in words"; fi
  fi

  # Times and dates are given to English voices as words.
  while IFS='|' read -r text said; do
    LANG=en_US.UTF-8 LC_ALL= QUENVIK_OUTPUT="wav:$work/row.wav" "$bin" cus "$text" 1/1/2000
    espeak-ng -v en-us -w "$work/e-row.wav" "$said"
    if cmp -s "$work/row.wav" "$work/e-row.wav"; then ok; else bad "spoken form of [$text]"; fi
  done <<'ROWS'
3:00 PM|three o'clock P M
12:00 pm|twelve noon
12:30 am|twelve thirty A M
11:59:07 p.m.|eleven fifty-nine and seven seconds P M
15:05|fifteen oh five
15:00|fifteen hundred
09:30|oh nine thirty
00:05|zero oh five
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
      faketime "$moment" "$bin" "$@"
    espeak-ng -v "$voice" -w "$work/e-w.wav" "$said"
    if cmp -s "$work/w.wav" "$work/e-w.wav"; then ok; else bad "words of $name"; fi
  }
  if [ $have_faketime = 1 ]; then
    if have_locale en_GB; then
      words_row "the default sentence in en_GB" en_GB en '2003-02-01 09:30:00' \
        "It's nine thirty A M on Saturday, the first of February, two thousand and three." --
    fi
    if have_locale de_DE; then
      words_row "a German time" de_DE de '2003-01-20 15:05:00' "Es ist fünfzehn Uhr fünf." -- \
        now "Es ist <h:mm> Uhr."
      expect_eq "German sentence unchanged" \
        "$(TZ=UTC LANG=de_DE.UTF-8 LC_ALL= QUENVIK_OUTPUT=text DONT_FAKE_MONOTONIC=1 \
          faketime '2003-01-20 15:05:00' "$bin" now "Es ist <h:mm> Uhr.")" "Es ist 15:05 Uhr."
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
  HOME="$work/empty" PULSE_SERVER=unix:/nonexistent XDG_RUNTIME_DIR="$work/empty" \
    timeout 60 "$bin" >"$work/out" 2>&1
  status=$?
  if [ -e /dev/snd ] && [ -n "$(ls /dev/snd 2>/dev/null)" ]; then
    echo "this machine has a sound card: not checking the no-device status"
  else
    expect_eq "no device status" $status 2
  fi
  expect_eq "no device is quiet" "$(cat "$work/out")" ""
else
  echo "espeak-ng missing: skipping the audio cases"
fi

echo "$passed passed, $failed failed"
[ $failed = 0 ]
