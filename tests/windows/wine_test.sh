#!/usr/bin/env bash
# Runs the x86-64 twin of Quenvik.exe under wine64, in fresh prefixes with
# Wine's null graphics driver (no X server), and checks what a user sees:
# the sentence, the exit status, that a run without a voice ends quickly, and
# what it writes to a console, to redirected output and with nowhere to write.
#
#   wine_test.sh PROGRAM [SAPI_DOUBLE_DLL]   (with the double: the voice walk too)
#
# regions_check.exe beside PROGRAM compares, in every region Wine knows, our
# date and time writing with GetDateFormatEx and GetTimeFormatEx, and reads
# back the dates and times Windows writes there for a user to type.
#
# Wine rebuilds the command line of a program started with an argument list,
# so each run goes through a batch file under `wine64 cmd /c`: the program then
# gets its command line exactly as typed, and `exit /b` carries the status.
set -euo pipefail
program=$(realpath "$1")
regions_check=$(dirname "$program")/regions_check.exe
if [ ! -f "$regions_check" ]; then
  echo "FAIL  $regions_check is missing (bash scripts/windows.sh builds it)"
  exit 1
fi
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
  next_error_file
}

# run_console PREFIX LANG LINE CODEPAGE: as run, but in a console (a
# pseudo-terminal, which Wine's console shows in the Unix locale's
# characters) whose code page is set to CODEPAGE first.
run_console() {
  printf '@chcp %s >nul\r\n@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$4" "$3" \
    | iconv -f UTF-8 -t "CP$4" >"$work/run.bat"
  status=0
  out=$(WINEPREFIX="$1" LANG="$2" timeout 60 script -qec \
    "wine64 cmd /c '$(windows_path "$work/run.bat")'" /dev/null \
    | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r') || status=$?
}

# run_closed PREFIX LANG LINE: as run, with standard output closed (and
# standard error thrown away: Wine loses track of its own pipes when both are
# closed).
run_closed() {
  printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$3" >"$work/run.bat"
  status=0 out=
  WINEPREFIX="$1" LANG="$2" timeout 60 wine64 cmd /c "$(windows_path "$work/run.bat")" \
    >&- 2>/dev/null || status=$?
}

# The standard error of the next run goes to $err_file; errors prints what the
# last run wrote there. Each run gets a file of its own: a process that Wine
# starts for COM may still hold the last one open for a moment.
err_count=0
next_error_file() {
  err_count=$((err_count + 1))
  err_file=$(windows_path "$work/err$err_count.txt")
}
next_error_file
errors() { tr -d '\r' <"$work/err$((err_count - 1)).txt" 2>/dev/null || true; }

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
# Redirected output is UTF-8 with Windows line ends.
run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\" >$(windows_path "$work/out.txt")"
out=$(od -An -c "$work/out.txt" | tr -s ' ')
expect 'text output to a file: the line and CR LF' ' M o n d a y \r \n' 0
QUENVIK_VOICE=nobody run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\" 2>$err_file"
out="$out|$(errors)"
expect 'text output, a voice named but no voice list: the sentence and one line' \
  'Monday|quenvik: QUENVIK_VOICE "nobody" cannot be used (no voice list); the default voice speaks (Quenvik.exe --voices lists them)' 0

run "$work/en" en_US.UTF-8 "$exe --help"
usage=$out
out=$(head -n 1 <<<"$usage")
expect '--help: the usage' 'Usage: Quenvik.exe [COMMAND ["TEMPLATE" ["DATE"]]]' 0
out=$(grep -c -e '--voices' -e QUENVIK_OUTPUT -e QUENVIK_VOICE -e 'Exit status' <<<"$usage")
expect '--help names --voices, both variables and the exit statuses' 4 0
out=$(awk 'length > 79' <<<"$usage")
expect '--help: every line within 79 columns' '' 0
run "$work/en" en_US.UTF-8 "$exe --version $(printf '\t')"
expect '--version, blanks after it: the version as the about sentence says it' 'Quenvik 2.0.0' 0
# Values as "set NAME=value && ..." leaves them in cmd, with a blank at the
# end, and fixed words in any case.
for value in 'text' 'TEXT' 'Text'; do
  run "$work/en" en_US.UTF-8 "set QUENVIK_OUTPUT=$value && $exe cus \"<dddd>\" \"1/20/2003\""
  expect "set QUENVIK_OUTPUT=$value && ...: the blank after it and its case do not count" Monday 0
done
run "$work/en" en_US.UTF-8 "$exe --Help"
expect 'options are case-sensitive: --Help is an unknown command' \
  'The date and time cannot be spoken.' 1

unset QUENVIK_OUTPUT
# The settings file in the user's %APPDATA%, as Notepad writes it (a byte
# order mark, CR LF): its output and sentence are used, its unknown name is
# one line, and the environment wins over it.
app_data=$(WINEPREFIX="$work/en" wine64 cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
settings_dir=$work/en/drive_c/$(sed 's/^[Cc]://; s|\\|/|g' <<<"$app_data")/Quenvik
mkdir -p "$settings_dir"
printf '\xef\xbb\xbf# Quenvik\r\nQUENVIK_OUTPUT = Text\r\nQUENVIK_TEMPLATE="The file speaks"\r\nQUENVIK_NOISE=1\r\n' \
  >"$settings_dir/quenvik.conf"
run "$work/en" en_US.UTF-8 "$exe 2>$err_file"
out="$out|$(errors)"
expect 'the settings file in %APPDATA%: its output and sentence, one line for a bad one' \
  "The file speaks|quenvik: $app_data\\Quenvik\\quenvik.conf:4: QUENVIK_NOISE is no setting of quenvik; left out" 0
QUENVIK_TEMPLATE='The environment wins' run "$work/en" en_US.UTF-8 "$exe 2>$err_file"
expect 'the settings file in %APPDATA%: the environment wins' 'The environment wins' 0
rm -r "$settings_dir"
start=$(date +%s)
run "$work/en" en_US.UTF-8 "$exe 2>$err_file"
seconds=$(($(date +%s) - start))
# Wine's SAPI offers no voices and cannot speak: nothing is spoken, and the
# run ends at once, with the reason on redirected standard error.
out="$out|$(errors)"
expect "the sound device without a voice ends with status 2 (${seconds} s)" \
  '|quenvik: the text cannot be spoken' 2
if [ "$seconds" -gt 20 ]; then
  echo "FAIL  the run without a voice took ${seconds} s"
  failures=$((failures + 1))
fi
QUENVIK_OUTPUT=wav:x.wav run "$work/en" en_US.UTF-8 "$exe 2>$err_file"
out="$out|$(errors)"
expect 'no WAV files on Windows: status 2 and the reason' \
  '|quenvik: unknown QUENVIK_OUTPUT value "wav:x.wav" (accepted: device, text, words)' 2
run "$work/en" en_US.UTF-8 "$exe --voices 2>$err_file"
out="$out|$(errors)"
expect '--voices without a voice list: status 2 and the reason' '|quenvik: no voice list' 2

# With nowhere to write (standard output closed, no console), nothing waits
# for a reader; text output that cannot be written is nothing spoken.
run_closed "$work/en" en_US.UTF-8 "$exe --help"
expect '--help, standard output closed: status 0' '' 0
QUENVIK_OUTPUT=text run_closed "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
expect 'text output, standard output closed: status 2' '' 2

if [ -n "$double" ]; then
  echo "== wine64, en_US prefix, the SAPI test double as SpVoice"
  key='HKCR\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}\InprocServer32'
  WINEPREFIX="$work/en" wine64 reg add "$key" /ve /d "$(windows_path "$double")" /f >/dev/null 2>&1
  WINEPREFIX="$work/en" wine64 reg add "$key" /v ThreadingModel /d Both /f >/dev/null 2>&1
  export QUENVIK_SAPI_LOG
  QUENVIK_SAPI_LOG=$(windows_path "$work/sapi.log")
  # The double offers Anna, Mark, a broken registration, Mark, Zira (the
  # default), Elena, Olga and Yuki. One listing of the voices reads each
  # description; the broken one fails and is passed over.
  listing() {
    echo "GetVoices required='' optional=''"
    echo Count
    for i in 0 1 2 3 4 5 6 7; do printf 'Item %d\nGetDescription %d locale=0\n' "$i" "$i"; done
  }
  # The calls, without the questions about the voice's language and the
  # waits for the end of the sentence.
  calls() {
    grep -v -e '^get_Voice' -e '^GetAttribute' -e '^WaitUntilDone' "$work/sapi.log" || true
  }

  # Both voices named Mark match: each is selected by its place in a new
  # listing (the second Mark is the fourth token: the broken one keeps its
  # place), and the last one speaks. Text is never read as markup.
  : >"$work/sapi.log"
  QUENVIK_VOICE=Mark run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
  expect 'the double speaks: status 0, nothing printed' '' 0
  out=$(calls) status=0
  expect 'one voice created, voices walked in order, the last Mark selected, one Speak as text' \
    "$(echo create; listing; listing; printf 'Item 1\nputref_Voice 1\n'; listing
       printf 'Item 3\nputref_Voice 3\nSpeak flags=17 voice=3 text=Monday\n')" 0

  # No match (case counts): the default voice speaks, and standard error
  # says so.
  : >"$work/sapi.log"
  QUENVIK_VOICE=mark run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\" 2>$err_file"
  out="$(calls)|$(errors)"
  expect 'no exact match: nothing selected, the default voice speaks, one line on standard error' \
    "$(echo create; listing; echo 'Speak flags=17 voice=4 text=Monday')|quenvik: QUENVIK_VOICE \"mark\" names no installed voice; the default voice speaks (Quenvik.exe --voices lists them)" 0

  # A name with a blank after it, as cmd's "set ... && ..." leaves it, and a
  # volume too: the voice is Anna, at half the volume.
  : >"$work/sapi.log"
  run "$work/en" en_US.UTF-8 \
    "set QUENVIK_VOICE=Anna && set QUENVIK_VOLUME=50 && $exe cus \"<dddd>\" \"1/20/2003\""
  out="$(calls)" 
  expect 'set QUENVIK_VOICE=Anna && set QUENVIK_VOLUME=50 && ...: Anna speaks at 50' \
    "$(printf 'create\nput_Volume 50\n'; listing; listing
       printf 'Item 0\nputref_Voice 0\nSpeak flags=17 voice=0 text=Monday')" 0

  # The line quotes the name with its controls escaped, as on Linux.
  QUENVIK_VOICE=$'\u202eAnna\e' run "$work/en" en_US.UTF-8 \
    "$exe cus \"<dddd>\" \"1/20/2003\" 2>$err_file"
  out=$(errors)
  expect 'a name with a right-to-left mark and an escape: both escaped in the line' \
    'quenvik: QUENVIK_VOICE "\u202eAnna\x1b" names no installed voice; the default voice speaks (Quenvik.exe --voices lists them)' 0

  # The named voice cannot be selected, or the list cannot be read: the
  # default voice speaks, and one line says so.
  for mode in no-select no-list; do
    : >"$work/sapi.log"
    QUENVIK_SAPI_DOUBLE=$mode QUENVIK_VOICE=Mark run "$work/en" en_US.UTF-8 \
      "$exe cus \"<dddd>\" \"1/20/2003\" 2>$err_file"
    out="$(calls | grep '^Speak' || true)|$(errors)"
    reason=$([ $mode = no-select ] && echo 'the voice cannot be selected' || echo 'no voice list')
    expect "$mode: the default voice speaks, and one line says why" \
      "Speak flags=17 voice=4 text=Monday|quenvik: QUENVIK_VOICE \"Mark\" cannot be used ($reason); the default voice speaks (Quenvik.exe --voices lists them)" 0
  done

  # The voices after the default one in --voices.
  others=$(printf 'Elena\tes-es\nOlga\tru-ru\nYuki\tja-jp')
  # A voice with an empty description does not take the place of Windows'
  # default voice, in speaking and in the list.
  : >"$work/sapi.log"
  QUENVIK_SAPI_DOUBLE=unnamed run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\""
  out=$(calls | grep '^Speak' || true) status=0
  expect 'a voice without a description: the default voice speaks' \
    'Speak flags=17 voice=4 text=Monday' 0
  QUENVIK_SAPI_DOUBLE=unnamed run "$work/en" en_US.UTF-8 "$exe --voices"
  expect '--voices: the default voice marked, not the one without a description' \
    "$(printf '\ten-us\nMark\tde-de\nMark\tfr-fr\nZira\ten-gb\tdefault\n%s' "$others")" 0
  # No voice that can be read: a line and status 2.
  QUENVIK_SAPI_DOUBLE=all-broken run "$work/en" en_US.UTF-8 "$exe --voices 2>$err_file"
  out="$out|$(errors)"
  expect '--voices with no usable voice: status 2 and the reason' \
    '|quenvik: no usable voice is installed' 2

  # Every sentence is spoken as text (SVSFIsNotXML, 16), asynchronously
  # (SVSFlagsAsync, 1) while the run waits for it with a limit: the failure
  # sentence, the about sentence, and a template that looks like markup.
  : >"$work/sapi.log"
  run "$work/en" en_US.UTF-8 "$exe hello"
  run "$work/en" en_US.UTF-8 "$exe about"
  run "$work/en" en_US.UTF-8 "$exe now \"<3 you\""
  out=$(calls | grep '^Speak' || true) status=0
  expect 'each Speak with flags 17 (as text, asynchronously)' "Speak flags=17 voice=4 text=The date and time cannot be spoken.
Speak flags=17 voice=4 text=Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass it on freely.
Speak flags=17 voice=4 text=<3 you" 0

  # The run waits for the sentence up to 5 s plus its length, a fifth of a
  # second a character ("20": 5.4 s), longer at a slower rate (at 25 %, the
  # slowest, three times as long: 6.2 s). A voice that has not finished by
  # then (the slow one takes 40 s) is stopped, its queue purged, and the run
  # ends with status 2 and one line.
  : >"$work/sapi.log"
  QUENVIK_RATE=25 run "$work/en" en_US.UTF-8 "$exe cus \"<d>\" \"1/20/2003\" 2>$err_file"
  out="$(grep -e '^Speak' -e '^WaitUntilDone' "$work/sapi.log")|$(errors)"
  expect 'a slower rate waits longer' "Speak flags=17 voice=4 text=20
WaitUntilDone 6200|" 0
  : >"$work/sapi.log"
  QUENVIK_SAPI_DOUBLE=slow run "$work/en" en_US.UTF-8 "$exe cus \"<d>\" \"1/20/2003\" 2>$err_file"
  out="$(grep -e '^Speak' -e '^WaitUntilDone' "$work/sapi.log")|$(errors)"
  expect 'a voice that does not finish: stopped at the limit, status 2 and one line' \
    "Speak flags=17 voice=4 text=20
WaitUntilDone 5400
Speak flags=19 voice=4 text=|quenvik: the voice did not finish the sentence in time" 2

  # Quiet hours around the present minute: nothing spoken, status 0, no line.
  : >"$work/sapi.log"
  QUENVIK_QUIET="$(date -d '-1 min' +%H:%M)-$(date -d '+2 min' +%H:%M)" \
    run "$work/en" en_US.UTF-8 "$exe about 2>$err_file"
  out="$(grep -c '^Speak' "$work/sapi.log" || true)|$(errors)"
  expect 'quiet hours: no voice speaks, no line' '0|' 0
  # A chime is played (or, with Wine's null sound driver, tried) before the
  # voice speaks; one that cannot be read is one line, and the voice speaks.
  : >"$work/sapi.log"
  QUENVIK_CHIME=bell run "$work/en" en_US.UTF-8 "$exe about 2>$err_file"
  out="$(grep -c '^Speak' "$work/sapi.log" || true)|$(errors)"
  expect 'a bell chime: the voice still speaks' '1|' 0
  : >"$work/sapi.log"
  QUENVIK_CHIME='C:\none.wav' run "$work/en" en_US.UTF-8 "$exe about 2>$err_file"
  out="$(grep -c '^Speak' "$work/sapi.log" || true)|$(errors)"
  expect 'a chime file that is not there: one line, and the voice speaks' \
    '1|quenvik: QUENVIK_CHIME "C:\none.wav" cannot be played (it cannot be opened); the sentence is said without it' 0

  # --voices: the descriptions QUENVIK_VOICE takes, the broken voice left
  # out, the default one marked; the default is known by its identifier,
  # read before the walk.
  : >"$work/sapi.log"
  run "$work/en" en_US.UTF-8 "$exe --voices"
  expect '--voices: description, tab, language; the default marked' \
    "$(printf 'Anna\ten-us\nMark\tde-de\nMark\tfr-fr\nZira\ten-gb\tdefault\n%s' "$others")" 0
  out=$(cat "$work/sapi.log") status=0
  expect '--voices: the whole call log' "$(
    printf "create\nget_Voice\nget_Id 4\nGetVoices required='' optional=''\nCount\n"
    for i in 0 1 2 3 4 5 6 7; do
      printf 'Item %d\nGetDescription %d locale=0\n' "$i" "$i"
      [ "$i" = 2 ] || printf 'GetAttribute %d Language\nget_Id %d\n' "$i" "$i"
    done)" 0
  # Text output prints the built-in sentences in the language of the voice
  # that would speak (the last Mark speaks French), and speaks nothing.
  : >"$work/sapi.log"
  QUENVIK_OUTPUT=text QUENVIK_VOICE=Mark run "$work/en" en_US.UTF-8 "$exe about"
  expect 'text output: the about sentence in the language of the chosen voice' \
    'Quenvik, version 2.0.0. Écrit par le projet Quenvik. Vous pouvez le transmettre librement.' 0
  out=$(grep -c '^Speak' "$work/sapi.log" || true) status=0
  expect 'text output: no Speak' 0 0

  # Words output: the voice is chosen as for speaking (the last Mark speaks
  # French), and its words are printed instead of spoken.
  : >"$work/sapi.log"
  QUENVIK_OUTPUT=words QUENVIK_VOICE=Mark run "$work/en" en_US.UTF-8 \
    "$exe cus \"<d mmmm yyyy>\" \"1/20/2003\""
  expect 'words output: the words of the French voice, nothing spoken' \
    'vingt janvier deux mille trois' 0
  out=$(grep -c '^Speak' "$work/sapi.log" || true) status=0
  expect 'words output: no Speak' 0 0
  QUENVIK_OUTPUT=ipa run "$work/en" en_US.UTF-8 "$exe 2>$err_file"
  out=$(errors)
  expect 'ipa output: status 2 and why' \
    'quenvik: QUENVIK_OUTPUT=ipa needs the espeak-ng voice; this build speaks through SAPI' 2

  # The default sentence in the language of the voice that speaks it: where
  # the program has no sentence of that language, Windows' own words for it
  # (the time, then the long date); else the program's, with the names of the
  # voice's language in a region of another. Any moment: read at its form.
  while IFS=';' read -r voice region want; do
    QUENVIK_OUTPUT=text QUENVIK_VOICE=$voice run "$work/en" "$region" "$exe"
    if [[ $out =~ ^$want$ ]] && [ "$status" = 0 ]; then
      echo "ok    $voice under $region: the default sentence in the voice's language"
    else
      echo "FAIL  $voice under $region: got \"$out\" status $status, want /$want/ status 0"
      failures=$((failures + 1))
    fi
  done <<'ROWS'
Elena;en_US.UTF-8;[0-9]{1,2}:[0-9]{2}, (lunes|martes|miércoles|jueves|viernes|sábado|domingo), [0-9]{1,2} de (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) de 20[0-9]{2}
Olga;en_US.UTF-8;[0-9]{2}:[0-9]{2}, (понедельник|вторник|среда|четверг|пятница|суббота|воскресенье), [0-9]{1,2} (января|февраля|марта|апреля|мая|июня|июля|августа|сентября|октября|ноября|декабря) 20[0-9]{2}.{1,3}г\.
Yuki;en_US.UTF-8;[0-9]{1,2}:[0-9]{2}, 20[0-9]{2}年[0-9]{1,2}月[0-9]{1,2}日(月|火|水|木|金|土|日)曜日
Anna;de_DE.UTF-8;It's [0-9]{1,2}:[0-9]{2} (am|pm) on (Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday), [0-9.]+\.
Mark;en_US.UTF-8;Il est [0-9]{1,2} h [0-9]{2}, le (lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche) [0-9]{1,2} (janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) 20[0-9]{2}\.
ROWS
  # The voice of another language speaks it too; about and failure stay
  # English and go to an English voice (Windows' default, Zira, the fourth),
  # after which the chosen one is selected again; with no English voice, the
  # chosen voice says them.
  while IFS='|' read -r mode voice command want_status want; do
    : >"$work/sapi.log"
    QUENVIK_SAPI_DOUBLE=$mode QUENVIK_VOICE=$voice run "$work/en" en_US.UTF-8 "$exe $command"
    out=$(grep -e '^putref_Voice' -e '^Speak' "$work/sapi.log" | sed 's/ text=[0-9].*/ text=<sentence>/')
    expect "$voice ${mode:+($mode) }says \"$command\"" "$(printf '%b' "$want")" "$want_status"
  done <<'ROWS'
|Olga||0|putref_Voice 6\nSpeak flags=17 voice=6 text=<sentence>
|Elena|about|0|putref_Voice 5\nputref_Voice 4\nSpeak flags=17 voice=4 text=Quenvik, Version 2.0.0. Written by the Quenvik project. You may pass it on freely.\nputref_Voice 5
|Yuki|hello|1|putref_Voice 7\nputref_Voice 4\nSpeak flags=17 voice=4 text=The date and time cannot be spoken.\nputref_Voice 7
no-english|Elena|hello|1|putref_Voice 5\nSpeak flags=17 voice=5 text=The date and time cannot be spoken.
ROWS

  # Volume and rate become the voice's Volume and Rate (half the speed is
  # six of SAPI's steps down), 100 too; a bad value is said, and the default
  # it names is set.
  while IFS='|' read -r volume rate calls; do
    : >"$work/sapi.log"
    QUENVIK_VOLUME=$volume QUENVIK_RATE=$rate run "$work/en" en_US.UTF-8 \
      "$exe cus \"<dddd>\" \"1/20/2003\""
    out=$(calls) status=0
    expect "QUENVIK_VOLUME=$volume QUENVIK_RATE=$rate" \
      "$(printf 'create\n%b' "$calls"; listing; echo 'Speak flags=17 voice=4 text=Monday')" 0
  done <<'ROWS'
50|50|put_Volume 50\nput_Rate -6\n
0|400|put_Volume 0\nput_Rate 10\n
100|25|put_Volume 100\nput_Rate -10\n
100|100|put_Volume 100\nput_Rate 0\n
loud|fast|put_Volume 100\nput_Rate 0\n
ROWS
  QUENVIK_VOLUME=loud run "$work/en" en_US.UTF-8 "$exe cus \"<dddd>\" \"1/20/2003\" 2>$err_file"
  out=$(errors)
  expect 'a bad volume: the line names the value that is used' \
    'quenvik: QUENVIK_VOLUME "loud" is not a whole number from 0 to 100; 100 is used' 0

  # --- Counts, weeks and Windows' own long date, as the voice is given them ---
  # Windows' long date for the Russian voice: "г." after the year is said
  # "года", not as a letter.
  QUENVIK_OUTPUT=words QUENVIK_VOICE=Olga run "$work/en" en_US.UTF-8 "$exe"
  if [[ $out =~ ^[0-9]{2}:[0-9]{2},\ .+\ 20[0-9]{2}.{1,3}года$ ]] && [ "$status" = 0 ]; then
    echo "ok    Olga's words of Windows' long date: \"года\" after the year"
  else
    echo "FAIL  Olga's words of Windows' long date: got \"$out\" status $status, want \"… 2026 года\""
    failures=$((failures + 1))
  fi
  # Week numbers by the region's week: the German KW of 1 January 2027 is
  # 53, the American week 1.
  for row in 'de_DE|01.01.2027|KW 53' 'en_GB|01/01/2027|KW 53' 'en_US|1/1/2027|KW 1'; do
    IFS='|' read -r region date want <<<"$row"
    QUENVIK_OUTPUT=text run "$work/en" "$region.UTF-8" "$exe cus \"KW <ww>\" \"$date\""
    expect "KW <ww> on $date in $region" "$want" 0
  done
  # Counts from now: not across a midnight.
  left=$(($(date -d 'tomorrow 00:00' +%s) - $(date +%s)))
  if [ "$left" -lt 120 ]; then sleep $((left + 2)); fi
  # <ww> counts the first days of the region's week: the coming Sunday and
  # Monday (1 to 7 days on) under a German and an American region.
  weekday=$(date +%u) # 1 Monday .. 7 Sunday
  sunday=$(date -d "+$((weekday == 7 ? 7 : 7 - weekday)) days" +%F)
  monday=$(date -d "+$((8 - weekday)) days" +%F)
  while IFS='|' read -r region date want; do
    QUENVIK_OUTPUT=text run "$work/en" "$region.UTF-8" "$exe unt \"<ww>\" \"$date\""
    expect "<ww> from today (weekday $weekday) to $date in $region" "$want" 0
  done <<ROWS
de_DE|$sunday|$((weekday == 7 ? 1 : 0))
de_DE|$monday|1
en_US|$sunday|1
en_US|$monday|$((weekday == 7 ? 0 : 1))
ROWS
  # A count agrees with the noun after it in the voice's language: English
  # (Anna), German (the first Mark) and French (the last Mark), printed and
  # in the voice's words.
  tomorrow=$(date -d tomorrow +%F) yesterday=$(date -d yesterday +%F)
  while IFS='|' read -r mode voice output command want; do
    QUENVIK_SAPI_DOUBLE=$mode QUENVIK_VOICE=$voice QUENVIK_OUTPUT=$output \
      run "$work/en" en_US.UTF-8 "$exe $command"
    expect "$output of $command, ${voice:-$mode}" "$want" 0
  done <<ROWS
|Anna|text|unt "<d> days to go" "$tomorrow"|1 day to go
|Anna|words|unt "<d> days to go" "$tomorrow"|1 day to go
german-default||text|unt "Noch <d> Tage" "$tomorrow"|Noch 1 Tag
german-default||words|unt "Noch <d> Tage" "$tomorrow"|Noch ein Tag
german-default||words|sin "seit <d> Tagen" "$yesterday"|seit einem Tag
|Mark|text|unt "Encore <d> jours" "$tomorrow"|Encore 1 jour
|Mark|words|unt "Encore <d> jours" "$tomorrow"|Encore un jour
ROWS
  # Hours in real time across a change of the clock: from 0:00 to 4:00 on
  # the night it goes forward is 3 hours in New York (14 March 2027) and
  # Berlin (28 March 2027), 5 on the night New York's goes back (7 November
  # 2027), 4 in UTC. Each is told apart from now by two counts in one batch
  # (the first twice, so that a new hour between them shows).
  while IFS='|' read -r zone day want; do
    for try in 1 2; do
      lines=("$exe unt \"<h>\" \"$day\"" "$exe unt \"<h>\" \"$day 4:00\"" "$exe unt \"<h>\" \"$day\"")
      TZ=$zone QUENVIK_OUTPUT=text run "$work/en" en_US.UTF-8 "$(printf '%s\r\n@' "${lines[@]}")"
      mapfile -t counts <<<"$out"
      [ "${counts[0]:-}" != "${counts[2]:-x}" ] && [ $try = 1 ] || break
    done
    if [[ ${counts[0]:-} =~ ^-?[0-9]+$ && ${counts[1]:-} =~ ^-?[0-9]+$ ]] &&
      [ "${counts[0]}" = "${counts[2]:-}" ]; then
      out=$((counts[1] - counts[0]))
    fi
    expect "<h> from 0:00 to 4:00 on $day in $zone (TZ)" "$want" 0
  done <<'ROWS'
America/New_York|2027-03-14|3
America/New_York|2027-11-07|5
Europe/Berlin|2027-03-28|3
UTC|2027-03-14|4
ROWS
fi

# Numbers in words and counts that agree with their noun, through Windows'
# own icu.dll, for a language without tables of its own: the icu.dll test
# double (Spanish and Russian) goes into the prefix's system32, the only
# place icu.dll is loaded from, and logs each load. English, German and
# French never load it; without it, the numbers stay digits.
icu_double=$(dirname "$program")/icu_double.dll
if [ -n "$double" ]; then
  echo "== wine64: counts and numbers in words through icu.dll"
  if [ ! -f "$icu_double" ]; then
    echo "FAIL  $icu_double is missing (bash scripts/windows.sh builds it)"
    failures=$((failures + 1))
  else
    system32=$work/en/drive_c/windows/system32
    cp "$icu_double" "$system32/icu.dll"
    export QUENVIK_ICU_LOG
    QUENVIK_ICU_LOG=$(windows_path "$work/icu.log")
    # A day N days from today as the region writes it (en_US: m/d/yyyy,
    # ru_RU: dd.mm.yyyy).
    us_day() { date -d "$1 days" +%-m/%-d/%Y; }
    ru_day() { date -d "$1 days" +%d.%m.%Y; }
    # The hour ahead, to the minute: a little over one real hour.
    next_hour=$(date -d '+61 minutes' '+%-m/%-d/%Y %-I:%M %p')
    while IFS='|' read -r voice region codepage template date want loads; do
      : >"$work/icu.log"
      QUENVIK_OUTPUT=words QUENVIK_VOICE=$voice run "$work/en" "$region" \
        "$exe unt \"$template\" \"$date\"" "$codepage"
      expect "$voice under $region: unt \"$template\" \"$date\"" "$want" 0
      loaded=$(tr -d '\r' <"$work/icu.log")
      out=$(grep -ic '^loaded C:\\windows\\system32\\icu.dll$' <<<"$loaded" || true)
      out="$out|$(grep -vic -e '^loaded C:\\windows\\system32\\icu.dll$' -e '^$' <<<"$loaded" || true)"
      status=0
      expect "$voice: icu.dll from system32 loaded $loads time(s), no other copy" "$loads|0" 0
    done <<ROWS
Elena|en_US.UTF-8|CP437|<d> días para la fiesta|$(us_day 1)|un día para la fiesta|1
Elena|en_US.UTF-8|CP437|<d> día para la fiesta|$(us_day 2)|dos días para la fiesta|1
Elena|en_US.UTF-8|CP437|<d> días para la fiesta|$(us_day -1)|menos un día para la fiesta|1
Elena|en_US.UTF-8|CP437|faltan <d> días|$(us_day 21)|faltan veintiún días|1
Elena|en_US.UTF-8|CP437|en <h> horas|$next_hour|en una hora|1
Olga|ru_RU.UTF-8|CP866|<d> дней|$(ru_day 1)|один день|1
Olga|ru_RU.UTF-8|CP866|<d> дней|$(ru_day 2)|два дня|1
Olga|ru_RU.UTF-8|CP866|осталось <d> день|$(ru_day 5)|осталось пять дней|1
Olga|ru_RU.UTF-8|CP866|через <d> дней|$(ru_day 21)|через двадцать один день|1
Anna|en_US.UTF-8|CP437|<d> days to go|$(us_day 1)|1 day to go|0
Mark|en_US.UTF-8|CP437|<d> jours|$(us_day 1)|un jour|0
ROWS

    # An icu.dll whose every call fails, or that answers with words longer
    # than any buffer and names with line breaks, tabs and an unpaired
    # surrogate in them: digits, the noun as written, and the run succeeds.
    for mode in failing hostile; do
      for days in 1 2; do
        QUENVIK_ICU_DOUBLE=$mode QUENVIK_OUTPUT=words QUENVIK_VOICE=Elena run "$work/en" \
          en_US.UTF-8 "$exe unt \"<d> días para la fiesta\" \"$(us_day $days)\"" CP437
        expect "icu.dll $mode: $days días in digits" "$days días para la fiesta" 0
      done
    done

    # Without icu.dll in system32, and with copies of it planted beside the
    # program, in the current folder and on PATH: none is loaded; the
    # numbers are digits for the voice to read, and the run succeeds.
    rm "$system32/icu.dll"
    mkdir -p "$work/planted/bin" "$work/planted/here" "$work/planted/path"
    cp "$program" "$work/planted/bin/"
    for folder in bin here path; do cp "$icu_double" "$work/planted/$folder/icu.dll"; done
    : >"$work/icu.log"
    QUENVIK_OUTPUT=words QUENVIK_VOICE=Elena run "$work/en" en_US.UTF-8 \
      "set PATH=$(windows_path "$work/planted/path");%PATH% && cd /d $(windows_path "$work/planted/here") && $(windows_path "$work/planted/bin/Quenvik.exe") unt \"<d> días para la fiesta\" \"$(us_day 2)\"" CP437
    out="$out|$(tr -d '\r' <"$work/icu.log")"
    expect 'no icu.dll in system32, copies beside the program, here and on PATH: none loaded, digits' \
      '2 días para la fiesta|' 0

    # Windows 10 before 1903 has ICU in two halves, icuuc.dll and icuin.dll:
    # each copy of the double plays its half only, so the words come only if
    # each function is taken from its own half.
    cp "$icu_double" "$system32/icuuc.dll"
    cp "$icu_double" "$system32/icuin.dll"
    for days in 1 2; do
      : >"$work/icu.log"
      QUENVIK_OUTPUT=words QUENVIK_VOICE=Elena run "$work/en" en_US.UTF-8 \
        "$exe unt \"<d> días para la fiesta\" \"$(us_day $days)\"" CP437
      out="$out|$(tr -d '\r' <"$work/icu.log" | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')"
      want=$([ "$days" = 1 ] && echo 'un día' || echo 'dos días')
      expect "icuuc.dll and icuin.dll, no icu.dll: $days día(s) in words" \
        "$want para la fiesta|loaded c:\\windows\\system32\\icuin.dll loaded c:\\windows\\system32\\icuuc.dll " 0
    done
    rm "$system32/icuuc.dll" "$system32/icuin.dll"
  fi
fi

# No SpVoice class at all: the voice cannot be created; nothing is spoken or
# shown, and the run ends at once.
WINEPREFIX="$work/en" wine64 reg delete 'HKCR\CLSID\{96749377-3391-11D2-9EE3-00C04F797396}' /f \
  >/dev/null 2>&1
run "$work/en" en_US.UTF-8 "$exe now \"<h:mm>\" 2>$err_file"
out=$(errors)
expect 'without the SAPI voice class: status 2, the reason on standard error' \
  'quenvik: no speech voice' 2

# Our short date, long date, time and month forms beside Windows' own, in
# every region, in one process. A difference passes only where it is a
# documented choice (eras left out; 12-hour pictures without a marker on the
# 24-hour clock); fewer than 500 regions fail too. Then Windows' long date and
# short date with the time without seconds, and its day and month, are read
# back in every region.
echo "== wine64: our date writing beside Windows' own, in every region"
status=0
out=$(WINEPREFIX="$work/en" LANG=en_US.UTF-8 timeout 300 wine64 "$regions_check" 2>/dev/null \
  | tr -d '\r') || status=$?
echo "$out"
compared=$(sed -n 's/^regions compared \([0-9]*\),.*/\1/p' <<<"$out")
if [ "$status" != 0 ] || [ "${compared:-0}" -lt 500 ]; then
  echo "FAIL  the comparison with Windows' own writing (status $status, ${compared:-no} regions)"
  failures=$((failures + 1))
else
  echo "ok    our date writing matches Windows' own in $compared regions, but for documented choices, and reads what Windows writes"
fi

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
# In a console, characters whatever its code page; bytes would show as
# "M├ñrz" in code page 850. To a file, UTF-8.
run_console "$work/de" de_DE.UTF-8 "$exe cus \"<mmmm>\" \"1.3.2003\"" 850
expect 'text output in a console with code page 850' 'März' 0
run "$work/de" de_DE.UTF-8 "$exe cus \"<mmmm>\" \"1.3.2003\" >$(windows_path "$work/out.txt")"
out=$(od -An -tx1 "$work/out.txt" | tr -d ' \n')
expect 'text output to a file: UTF-8, CR LF' 4dc3a4727a0d0a 0

# Dates written in a region's own forms read back as the same date and time.
# Wine takes the user's region from LANG at each start, so one prefix serves
# every region. The texts come back in UTF-8 and go into the batch file that
# reads them in the region's console code page (Wine's cmd has no UTF-8 one).
echo "== wine64: dates read back in the regions of Windows"
section_start=$(date +%s)
# A prefix whose region Wine does not have writes English, and English dates
# read back: so each region first shows that it writes its own January.
region_writes_its_own() {  # region_writes_its_own LANG JANUARY
  run "$work/en" "$1" "$exe cus \"<mmmm>\" \"20 Jan 2003\""
  [ "$out" = "$2" ] && [ "$status" = 0 ] && return 0
  echo "FAIL  $1 writes \"$out\" (status $status) for January, not \"$2\": the region is" \
    "missing (install Debian's locales-all: scripts/deps.sh)"
  failures=$((failures + 1))
  return 1
}
# round_trip LANG CODEPAGE JANUARY [N=WANT ...]: JANUARY is the region's own
# name of the month; N counts the written dates from 0 (three for each form,
# in the order of `forms`); WANT replaces what is read back there, where we
# read it otherwise by choice.
round_trip() {
  region_writes_its_own "$1" "$3" || return 0
  local forms=(ddddd c dddddd ttttt)
  # 31 and 1, midnight, noon, a day and month that could swap, 15:05:07; no
  # Monday, as ky-KG's "дүйшөмбү" has letters that no console code page has.
  local dates=("31 Jan 2003" "7 May 2003 12:00:00" "1 Dec 2004 15:05:07")
  local wants=("2003-01-31 00:00:00" "2003-05-07 12:00:00" "2004-12-01 15:05:07")
  local lines=() want=() f d
  for f in "${forms[@]}"; do
    for d in "${!dates[@]}"; do
      lines+=("$exe cus \"<$f>\" \"${dates[$d]}\"")
      case $f in
        ddddd | dddddd) want+=("${wants[$d]% *} 00:00:00") ;;
        ttttt) want+=("1899-12-30 ${wants[$d]#* }") ;;
        *) want+=("${wants[$d]}") ;;
      esac
    done
  done
  local change
  for change in "${@:4}"; do want[${change%%=*}]=${change#*=}; done
  run "$work/en" "$1" "$(printf '%s\r\n@' "${lines[@]}")"
  mapfile -t written <<<"$out"
  local reads=()
  for d in "${written[@]}"; do reads+=("$exe cus \"<yyyy\-mm\-dd hh\:nn\:ss>\" \"$d\""); done
  # A character the code page lacks (ru-RU's narrow no-break space before
  # "г.") is typed as the nearest it has.
  run "$work/en" "$1" "$(printf '%s\r\n@' "${reads[@]}")" "$2//TRANSLIT"
  mapfile -t read_back <<<"$out"
  local i ok=0
  for i in "${!want[@]}"; do
    if [ "${read_back[$i]:-}" = "${want[$i]}" ]; then
      ok=$((ok + 1))
    else
      echo "FAIL  $1 <${forms[$((i / ${#dates[@]}))]}> wrote \"${written[$i]:-}\", read \"${read_back[$i]:-}\", want ${want[$i]}"
      failures=$((failures + 1))
    fi
  done
  echo "ok    $1: $ok of ${#want[@]} written dates read back"
}
export QUENVIK_OUTPUT=text
round_trip ko_KR.UTF-8 CP949 1월
round_trip hu_HU.UTF-8 CP852 január
round_trip fi_FI.UTF-8 CP850 tammikuu
round_trip zh_TW.UTF-8 CP950 1月
round_trip ru_RU.UTF-8 CP866 январь
# ky-KG writes year-day-month with hyphens ("2003-07-05" for 7 May); a
# four-digit year and a hyphen are year-month-day in every region wherever
# that gives a date, so those read back as 5 July and 12 January.
round_trip ky_KG.UTF-8 CP866 Январь '1=2003-07-05 00:00:00' '2=2004-01-12 00:00:00' \
  '4=2003-07-05 12:00:00' '5=2004-01-12 15:05:07'

# Month names: the genitive written with a day, the nominative alone.
month_forms() {  # month_forms LANG WANT
  run "$work/en" "$1" "$exe cus \"<mmmm>|<d mmmm>\" \"20 Jan 2003\""
  expect "month alone and with a day, $1" "$2" 0
}
month_forms ru_RU.UTF-8 'январь|20 января'
month_forms pl_PL.UTF-8 'styczeń|20 stycznia'
month_forms cs_CZ.UTF-8 'leden|20 ledna'
month_forms el_GR.UTF-8 'Ιανουάριος|20 Ιανουαρίου'
month_forms fi_FI.UTF-8 'tammikuu|20 tammikuuta'
month_forms ca_ES.UTF-8 'gener|20 de gener'
# hy-AM's long date puts the day after the month, and Windows writes the
# month standing alone there; with the day first, the other form.
run "$work/en" hy_AM.UTF-8 "$exe cus \"<dddddd>|<d mmmm>\" \"20.01.2003\""
expect 'the long date of hy_AM: the month alone, as Windows writes it' \
  '2003 թ. հունվար 20, երկուշաբթի|20 հունվարի' 0

# Dates as people write them, read by each region's settings: a date that
# can only be one date, ordinal marks, the long date without its weekday,
# ISO with a T, and ISO in a year-day-month region.
reads() {  # reads LANG CODEPAGE TEXT WANT
  run "$work/en" "$1" "$exe cus \"<yyyy\-mm\-dd hh\:nn\:ss>\" \"$3\"" "$2"
  expect "$1 reads \"$3\"" "$4" 0
}
reads de_AT.UTF-8 CP850 '24.12.2026' '2026-12-24 00:00:00'
reads de_AT.UTF-8 CP850 '5. März 2026' '2026-03-05 00:00:00'
reads fr_FR.UTF-8 CP850 '1er mars 2026' '2026-03-01 00:00:00'
reads fr_CH.UTF-8 CP850 '1.2.2026 9:05' '2026-02-01 09:05:00'
reads tr_TR.UTF-8 CP857 '01.01.2027' '2027-01-01 00:00:00'
reads es_ES.UTF-8 CP850 '20 de enero de 2003' '2003-01-20 00:00:00'
reads pt_PT.UTF-8 CP850 '20 de janeiro de 2003' '2003-01-20 00:00:00'
reads ca_ES.UTF-8 CP850 '20 de gener de 2003' '2003-01-20 00:00:00'
reads ru_RU.UTF-8 CP866 '20 января 2003 г.' '2003-01-20 00:00:00'
reads en_US.UTF-8 ASCII '2003-01-20T15:05:07' '2003-01-20 15:05:07'
reads ky_KG.UTF-8 CP866 '2010-07-04' '2010-07-04 00:00:00'
# Typed as people write them: English abbreviations with their point, the
# French and Canadian hour mark, 24:00 as the end of the day, Finnish months
# with a day, and ISO with a zone in local time (Wine follows TZ).
reads en_US.UTF-8 ASCII 'Tues., Sept. 8, 2026' '2026-09-08 00:00:00'
reads fr_FR.UTF-8 CP850 '09/03/2026 14h30' '2026-03-09 14:30:00'
reads fr_CA.UTF-8 CP850 '2026-03-09 14 h 30' '2026-03-09 14:30:00'
reads de_DE.UTF-8 CP850 '31.12.2026 24:00' '2027-01-01 00:00:00'
reads fi_FI.UTF-8 CP850 '24. joulukuuta 2026' '2026-12-24 00:00:00'
TZ=Asia/Kolkata reads en_US.UTF-8 ASCII '2026-03-09T14:30:00Z' '2026-03-09 20:00:00'
TZ=UTC reads en_US.UTF-8 ASCII '2026-03-09T14:30:00.250-08:00' '2026-03-09 22:30:00'
run "$work/en" en_US.UTF-8 "$exe cus \"<yyyy>\" \"0001-01-01\""
expect 'the year 1 is out of range, not 2001' 'The date and time cannot be spoken.' 1
# As Windows writes them for a user to read (regions_check reads them in
# every region): the long date with the short time, the short date with it in
# the region's time separator, and the day and month without the year.
reads es_ES.UTF-8 CP850 'lunes, 20 de enero de 2003 15:05' '2003-01-20 15:05:00'
reads ja_JP.UTF-8 CP932 '2003年1月20日月曜日 15:05' '2003-01-20 15:05:00'
reads fi_FI.UTF-8 CP850 '5.3.2026 9.07' '2026-03-05 09:07:00'
reads da_DK.UTF-8 CP850 '20.1.2003 15.05' '2003-01-20 15:05:00'
reads hu_HU.UTF-8 CP852 '2003. 01. 20. 15:05' '2003-01-20 15:05:00'
day_and_month() {  # day_and_month LANG CODEPAGE TEXT: read as 20 January
  run "$work/en" "$1" "$exe cus \"<mm\-dd>\" \"$3\"" "$2"
  expect "$1 reads \"$3\" in the current year" '01-20' 0
}
day_and_month es_ES.UTF-8 CP850 '20 de enero'
day_and_month ja_JP.UTF-8 CP932 '1月20日'
# A month before its day takes the form Windows writes there; the quoted
# literals of fr-CA's and oc's time separators are written without quotes.
writes() {  # writes LANG TEMPLATE WANT
  run "$work/en" "$1" "$exe cus \"$2\" \"1/20/2003 15:05:07\""
  expect "$1 writes $2" "$3" 0
}
writes ca_ES.UTF-8 '<mmmm d>|<d mmmm>' 'gener 20|20 de gener'
writes ru_RU.UTF-8 '<mmmm d>|<d mmmm>' 'январь 20|20 января'
writes fr_CA.UTF-8 '<h:nn>|<ttttt>' '15 h 05|15 h 05 min 07 s'
writes oc_FR.UTF-8 '<h:nn>' '15h05'
echo "(regions: $(($(date +%s) - section_start)) s)"

# The user's own short date: <c> writes the year as it has it, and quoted
# angle brackets stay themselves. reg runs in the prefix's locale too: Wine
# drops the user's settings when a program starts in another one.
echo "== wine64, de_DE prefix: the user's own short date"
for picture in "dd'>'MM'>'yy|20>01>03 15:05:07" "yy'<'MM'<'dd|03<01<20 15:05:07"; do
  WINEPREFIX="$work/de" LANG=de_DE.UTF-8 wine64 reg add 'HKCU\Control Panel\International' \
    /v sShortDate /d "${picture%|*}" /f >/dev/null 2>&1
  run "$work/de" de_DE.UTF-8 "$exe cus \"<c>\" \"20.01.2003 15:05:07\""
  expect "<c> with the short date ${picture%|*}" "${picture#*|}" 0
done

if [ "$failures" -gt 0 ]; then
  echo "$failures wine run(s) failed"
  exit 1
fi
echo "all wine runs passed"
