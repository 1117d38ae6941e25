#!/usr/bin/env bash
# Installs what is missing, builds Quenvik and speaks the time once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/run --target quenvik -- --quiet
exec build/run/start/quenvik "$@"
