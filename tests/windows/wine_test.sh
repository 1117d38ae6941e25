#!/usr/bin/env bash
# Runs the x86-64 twin of Quenvik.exe under wine64, in fresh prefixes with
# Wine's null graphics driver (no X server), and checks what a user sees:
# the sentence, the exit status, and that a run without a voice ends quickly.
#
#   wine_test.sh PROGRAM [SAPI_DOUBLE_DLL]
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

# run PREFIX LANG LINE: runs the command line LINE (a Windows path to the
# program, then the arguments, as typed) through a batch file; sets $out to
# the printed text (carriage returns dropped) and $status.
run() {
  printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$3" >"$work/run.bat"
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

echo "== wine64, de_DE prefix: names from Windows"
make_prefix "$work/de" de_DE.UTF-8
export QUENVIK_OUTPUT=text
run "$work/de" de_DE.UTF-8 "$exe cus \"<dddd>\" \"20.01.2003\""
expect 'the weekday in German' Montag 0
run "$work/de" de_DE.UTF-8 "$exe cus \"<dddd, d. mmmm yyyy>\" \"3 MAI 2003\""
expect 'a month name in capitals, long date' 'Samstag, 3. Mai 2003' 0

if [ "$failures" -gt 0 ]; then
  echo "$failures wine run(s) failed"
  exit 1
fi
echo "all wine runs passed"
