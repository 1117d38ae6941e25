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

bin=build/release/start/quenvik
runs=${QUENVIK_BENCH_RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LC_ALL= DONT_FAKE_MONOTONIC=1
sentence="$(QUENVIK_OUTPUT=text "$bin")"
now_ns() { date +%s%N; }
ratios=()
for ((i = 0; i < runs; i++)); do
  t0=$(now_ns); QUENVIK_OUTPUT="wav:$work/q.wav" "$bin"; t1=$(now_ns)
  espeak-ng -v gmw/en-US -w "$work/e.wav" "$sentence"; t2=$(now_ns)
  ratios+=("$(( (t1 - t0) * 1000 / (t2 - t1) ))")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
printf 'whole run (wav) / espeak-ng -w, median of %d paired runs: %d.%03d\n' \
  "$runs" $((median / 1000)) $((median % 1000))
