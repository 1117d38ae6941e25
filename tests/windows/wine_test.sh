#!/usr/bin/env bash
# Runs the x86-64 twin of Quenvik.exe under wine64, in fresh prefixes with
# Wine's null graphics driver (no X server), and checks what a user sees:
# the sentence, the exit status, and that a run without a voice ends quickly.
#
#   wine_test.sh PROGRAM [SAPI_DOUBLE_DLL]   (with the double: the voice walk too)
#
# Wine rebuilds the command line of a program started with an argument list,
# so each run goes through a batch file under `wine64 cmd /c`: the program then
# gets its command line exactly as typed, and `exit /b` carries the status.
set -euo pipefail
program=$(realpath "$1")
double=${2:+$(realpath "$2")}
export PATH="$PATH:/usr/lib/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
trap 'WINEPREFIX="$work/en" wineserver -k 2>/dev/null || true
      WINEPREFIX="$work/de" wineserver -k 2>/dev/null || true
      rm -rf "$work"' EXIT
failures=0
# The Windows name of a path: Wine's drive Z: is the Unix root.
windows_path() { local p="Z:$1"; echo "${p//\//\\}"; }

make_prefix() {  # make_prefix DIR LANG
  WINEPREFIX="$1" LANG="$2" wine64 wineboot -i >/dev/null 2>&1
  WINEPREFIX="$1" LANG="$2" wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
    >/dev/null 2>&1
  WINEPREFIX="$1" wineserver -w
}

# run PREFIX LANG LINE [CODEPAGE]: runs the command line LINE (a Windows path
# to the program, then the arguments, as typed) through a batch file, written
# in the console code page CODEPAGE (ASCII by default); sets $out to the
# printed text (carriage returns dropped) and $status.
run() {
  printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$3" | iconv -f UTF-8 -t "${4:-ASCII}" >"$work/run.bat"
  status=0
  out=$(WINEPREFIX="$1" LANG="$2" timeout 60 wine64 cmd /c "$(windows_path "$work/run.bat")" \
    | tr -d '\r') || status=$?
  # With pipefail the status is the batch file's (124: timeout, a hang).
}

expect() {  # expect WHAT WANT_OUT WANT_STATUS
  if [ "$out" = "$2" ] && [ "$status" = "$3" ]; then
    echo "ok    $1"
  else
    echo "FAIL  $1: got \"$out\" status $status, want \"$2\" status $3"
    failures=$((failures + 1))
  fi
}

echo "== wine64, en_US prefix"
make_prefix "$work/en" en_US.UTF-8
exe=$(windows_path "$program")
export QUENVIK_OUTPUT=text
run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
expect 'the weekday, text output' Monday 0
run "$work/en" en_US.UTF-8 "$exe hello \"<dddd>\""
expect 'an unknown command gives the failure sentence' 'The date and time cannot be spoken.' 1
run "$work/en" en_US.UTF-8 "$exe cus \"<dddd, mmmm d, yyyy> at <h:nn AM/PM>\" \"1/20/2003 3:05 PM\""
plain=$out
expect 'a date and time of our own' 'Monday, January 20, 2003 at 3:05 PM' 0
run "$work/en" en_US.UTF-8 "\"$exe\"$(printf '\t \t')cus \"<dddd, mmmm d, yyyy> at <h:nn AM/PM>\" \"1/20/2003 3:05 PM\""
expect 'program path in quotes, tabs before the arguments: the same sentence' "$plain" 0
run "$work/en" en_US.UTF-8 "$exe about"
expect 'about' 'Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass it on freely.' 0

unset QUENVIK_OUTPUT
start=$(date +%s)
run "$work/en" en_US.UTF-8 "$exe"
seconds=$(($(date +%s) - start))
# Wine's SAPI offers no voices and cannot speak: nothing is spoken, nothing
# shown, and the run ends at once.
expect "the sound device without a voice ends with status 2 (${seconds} s)" '' 2
if [ "$seconds" -gt 20 ]; then
  echo "FAIL  the run without a voice took ${seconds} s"
  failures=$((failures + 1))
fi

if [ -n "$double" ]; then
  echo "== wine64, en_US prefix, the SAPI test double as SpVoice"
  key='HKCR\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}\InprocServer32'
  WINEPREFIX="$work/en" wine64 reg add "$key" /ve /d "$(windows_path "$double")" /f >/dev/null 2>&1
  WINEPREFIX="$work/en" wine64 reg add "$key" /v ThreadingModel /d Both /f >/dev/null 2>&1
  export QUENVIK_SAPI_LOG
  QUENVIK_SAPI_LOG=$(windows_path "$work/sapi.log")
  # The double offers Anna, Mark, Mark, Zira. One listing of the voices:
  listing() {
    echo "GetVoices required='' optional=''"
    echo Count
    for i in 0 1 2 3; do printf 'Item %d\nGetDescription %d locale=0\n' "$i" "$i"; done
  }
  # The calls, without the questions about the voice's language.
  calls() { grep -v -e '^get_Voice' -e '^GetAttribute' "$work/sapi.log" || true; }

  # Both voices named Mark match: each is selected by its index in a new
  # listing, and the last one speaks.
  : >"$work/sapi.log"
  QUENVIK_VOICE=Mark run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
  expect 'the double speaks: status 0, nothing printed' '' 0
  out=$(calls) status=0
  expect 'one voice created, voices walked in order, the last Mark selected, one Speak' \
    "$(echo create; listing; listing; printf 'Item 1\nputref_Voice 1\n'; listing
       printf 'Item 2\nputref_Voice 2\nSpeak flags=0 voice=2 text=Monday\n')" 0

  # No match (case counts): the default voice speaks.
  : >"$work/sapi.log"
  QUENVIK_VOICE=mark run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
  out=$(calls) status=0
  expect 'no exact match: nothing selected, the default voice speaks' \
    "$(echo create; listing; echo 'Speak flags=0 voice=0 text=Monday')" 0

  # Volume and rate become the voice's Volume and Rate (half the speed is
  # six of SAPI's steps down); bad values leave the voice's own.
  while IFS='|' read -r volume rate calls; do
    : >"$work/sapi.log"
    QUENVIK_VOLUME=$volume QUENVIK_RATE=$rate run "$work/en" en_US.UTF-8 \
      "$exe cus \"<dddd>\" \"1/20/2003\""
    out=$(calls) status=0
    expect "QUENVIK_VOLUME=$volume QUENVIK_RATE=$rate" \
      "$(printf 'create\n%b' "$calls"; listing; echo 'Speak flags=0 voice=0 text=Monday')" 0
  done <<'ROWS'
50|50|put_Volume 50\nput_Rate -6\n
0|400|put_Volume 0\nput_Rate 10\n
100|25|put_Rate -10\n
loud|fast|
ROWS
fi

# No SpVoice class at all: the voice cannot be created; nothing is spoken or
# shown, and the run ends at once.
WINEPREFIX="$work/en" wine64 reg delete 'HKCR\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}' /f \
  >/dev/null 2>&1
run "$work/en" en_US.UTF-8 "$exe now \"<h:mm>\""
expect 'without the SAPI voice class: status 2' '' 2

echo "== wine64, de_DE prefix: names from Windows"
make_prefix "$work/de" de_DE.UTF-8
export QUENVIK_OUTPUT=text
run "$work/de" de_DE.UTF-8 "$exe cus \"<dddd>\" \"20.01.2003\""
expect 'the weekday in German' Montag 0
run "$work/de" de_DE.UTF-8 "$exe cus \"<dddd, d. mmmm yyyy>\" \"3 MAI 2003\""
expect 'a month name in capitals, long date' 'Samstag, 3. Mai 2003' 0
# Read in any case by Windows' own tables; UTF-16 in, UTF-8 out.
run "$work/de" de_DE.UTF-8 "$exe cus \"<dddd, d. mmmm yyyy>\" \"3 MÄRZ 2003\"" CP850
expect 'a month name outside ASCII in capitals' 'Montag, 3. März 2003' 0

if [ "$failures" -gt 0 ]; then
  echo "$failures wine run(s) failed"
  exit 1
fi
echo "all wine runs passed"
