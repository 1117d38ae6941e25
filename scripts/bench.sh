#!/usr/bin/env bash
# Benchmarks: per-call figures of the date services and tag expansion, then
# whole runs writing the default sentence as WAV against espeak-ng -w with the
# same sentence and voice (median ratio of paired runs; the goal is <= 1.0).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release >/dev/null
build/release/benchmarks/dates_benchmark --benchmark_min_time=0.2
build/release/benchmarks/spoken_benchmark --benchmark_min_time=0.2

bin=build/release/start/quenvik
runs=${QUENVIK_BENCH_RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LC_ALL= DONT_FAKE_MONOTONIC=1
sentence="$(QUENVIK_OUTPUT=text "$bin")"
# What the American English voice is given for it: the times and dates in words.
words="$(build/release/benchmarks/spoken_form en-us "It's <h:mm am/pm> on <dddd, m/d/yyyy>.")"
now_ns() { date +%s%N; }
median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
same_text=()
same_words=()
for ((i = 0; i < runs; i++)); do
  t0=$(now_ns); QUENVIK_OUTPUT="wav:$work/q.wav" "$bin"; t1=$(now_ns)
  espeak-ng -v gmw/en-US -w "$work/e.wav" "$sentence"; t2=$(now_ns)
  espeak-ng -v gmw/en-US -w "$work/w.wav" "$words"; t3=$(now_ns)
  same_text+=("$(( (t1 - t0) * 1000 / (t2 - t1) ))")
  same_words+=("$(( (t1 - t0) * 1000 / (t3 - t2) ))")
done
for name in same_text same_words; do
  declare -n list=$name
  m=$(printf '%s\n' "${list[@]}" | median)
  printf 'whole run (wav) / espeak-ng -w (%s), median of %d paired runs: %d.%03d\n' \
    "${name/_/ }" "$runs" $((m / 1000)) $((m % 1000))
done
