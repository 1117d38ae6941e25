#!/usr/bin/env bash
# Benchmarks: per-call figures of the date services, tag expansion and the
# words each kind of voice is given, then the CPU time (user + system) of
# whole runs writing the default sentence as WAV against espeak-ng -v VOICE -w
# making the byte-identical file, in three locales (C.UTF-8, en_US, de_DE). The goal is a ratio of at most 1.05 against
# the voice named by its language, as people call espeak-ng; both programs
# then read the list of installed voices once. Named by its file (gmw/de),
# espeak-ng skips that list, while a quenvik run always walks it.
set -euo pipefail
cd "$(dirname "$0")/.."
QUENVIK_WITH_LOCALES=1 bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release >/dev/null
build/release/benchmarks/dates_benchmark --benchmark_min_time=0.2
build/release/benchmarks/spoken_benchmark --benchmark_min_time=0.2

bin=build/release/start/quenvik
rounds=${QUENVIK_BENCH_ROUNDS:-20}
per_round=5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL= QUENVIK_VOICE= QUENVIK_OUTPUT= DONT_FAKE_MONOTONIC=1

# CPU milliseconds that N runs of a command take, from the shell's own account
# of its children ("0m0.123s 0m0.045s" is user and system time).
cpu_ms() {
  local n=$1
  shift
  (
    for ((k = 0; k < n; k++)); do "$@"; done
    times >"$work/times"  # in this shell: a pipe would ask a subshell with no children
  )
  # bash writes the decimal point of the locale
  sed -n 2p "$work/times" | sed 's/[ms]/ /g; s/,/./g' |
    LC_ALL=C awk '{ print int(($1 * 60 + $2 + $3 * 60 + $4) * 1000 + 0.5) }'
}

printf '%-12s %-11s %10s %10s %6s\n' locale voice quenvik espeak-ng ratio
template="It's <h:mm am/pm> on <dddd, m/d/yyyy>."  # the default sentence
while read -r locale voice; do
  export LANG=$locale
  # The words the voice this locale gets is given, in its language.
  language=$("$bin" --voices | sed -n 's/^[^\t]*\t\([^\t]*\)\tdefault$/\1/p')
  for attempt in 1 2; do  # once more when the minute turns in between
    QUENVIK_OUTPUT="wav:$work/q.wav" "$bin"
    words=$(build/release/benchmarks/spoken_form "$language" "$template")
    espeak-ng -v "$voice" -w "$work/e.wav" "$words"
    cmp -s "$work/q.wav" "$work/e.wav" && break
    if [ $attempt = 2 ]; then
      echo "$locale: the two WAV files differ; not comparing" >&2
      exit 1
    fi
  done
  q=0
  e=0
  for ((r = 0; r < rounds; r++)); do
    q=$((q + $(QUENVIK_OUTPUT="wav:$work/q.wav" cpu_ms $per_round "$bin")))
    e=$((e + $(cpu_ms $per_round espeak-ng -v "$voice" -w "$work/e.wav" "$words")))
  done
  runs=$((rounds * per_round))
  LC_ALL=C awk -v l="$locale" -v v="$voice" -v q=$q -v e=$e -v n=$runs \
    'BEGIN { printf "%-12s %-11s %8.1fms %8.1fms %6.3f\n", l, v, q / n, e / n, q / e }'
done <<'LOCALES'
C.UTF-8 en
en_US.UTF-8 en-us
de_DE.UTF-8 de
C.UTF-8 gmw/en
en_US.UTF-8 gmw/en-US
de_DE.UTF-8 gmw/de
LOCALES
echo "(CPU time per run, mean of $((rounds * per_round)) runs each, alternating in rounds of $per_round)"

# Instructions of default runs in the languages whose sentence comes from the
# CLDR data, against espeak-ng making the same file; and no ICU in C.UTF-8,
# en_US and de_DE runs.
QUENVIK_WITH_CALLGRIND=1 bash scripts/deps.sh
bash benchmarks/cldr_languages.sh "$bin"

# First sound at a real PulseAudio sink, against espeak-ng (needs root).
if [ "$(id -u)" = 0 ]; then
  bash benchmarks/first_sound.sh "$bin" "${QUENVIK_BENCH_SOUND_ROUNDS:-10}"
else
  echo "first sound: needs root for the sound server's user; skipped"
fi
