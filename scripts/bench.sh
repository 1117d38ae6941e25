#!/usr/bin/env bash
# Benchmarks: per-call figures of the date services and tag expansion, then
# the CPU time (user + system) of whole runs writing the default sentence as
# WAV against espeak-ng -v VOICE -w making the byte-identical file, in three
# locales (C.UTF-8, en_US, de_DE). The goal is a ratio of at most 1.05 against
# the voice named by its language, as people call espeak-ng; both programs
# then read the list of installed voices once. Named by its file (gmw/de),
# espeak-ng skips that list, while a quenvik run always walks it.
set -euo pipefail
cd "$(dirname "$0")/.."
QUENVIK_WITH_LOCALES=1 bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release >/dev/null
build/release/benchmarks/dates_benchmark --benchmark_min_time=0.2

bin=build/release/start/quenvik
rounds=${QUENVIK_BENCH_ROUNDS:-20}
per_round=5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL= QUENVIK_VOICE= QUENVIK_OUTPUT=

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
while read -r locale voice date; do
  export LANG=$locale
  template="It's <h:mm am/pm> on <dddd, m/d/yyyy>."
  sentence=$(QUENVIK_OUTPUT=text "$bin" cus "$template" "$date")
  # English voices are given the times and dates in words.
  case $voice in en* | gmw/en*) words=$(build/release/benchmarks/spoken_form "$sentence") ;;
    *) words=$sentence ;; esac
  QUENVIK_OUTPUT="wav:$work/q.wav" "$bin" cus "$template" "$date"
  espeak-ng -v "$voice" -w "$work/e.wav" "$words"
  if ! cmp -s "$work/q.wav" "$work/e.wav"; then
    echo "$locale: the two WAV files differ; not comparing" >&2
    exit 1
  fi
  q=0
  e=0
  for ((r = 0; r < rounds; r++)); do
    q=$((q + $(QUENVIK_OUTPUT="wav:$work/q.wav" cpu_ms $per_round "$bin" cus "$template" "$date")))
    e=$((e + $(cpu_ms $per_round espeak-ng -v "$voice" -w "$work/e.wav" "$words")))
  done
  runs=$((rounds * per_round))
  LC_ALL=C awk -v l="$locale" -v v="$voice" -v q=$q -v e=$e -v n=$runs \
    'BEGIN { printf "%-12s %-11s %8.1fms %8.1fms %6.3f\n", l, v, q / n, e / n, q / e }' 
done <<'LOCALES'
C.UTF-8 en 1/20/2003 3:05 PM
en_US.UTF-8 en-us 1/20/2003 3:05 PM
de_DE.UTF-8 de 20.01.2003 15:05
C.UTF-8 gmw/en 1/20/2003 3:05 PM
en_US.UTF-8 gmw/en-US 1/20/2003 3:05 PM
de_DE.UTF-8 gmw/de 20.01.2003 15:05
LOCALES
echo "(CPU time per run, mean of $((rounds * per_round)) runs each, alternating in rounds of $per_round)"
