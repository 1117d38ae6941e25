#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite: the
# release build (warnings are errors), the format check, the installed tree
# and the Debian package (installed and removed again when run as root), the
# address and undefined-behaviour sanitizer build, the libFuzzer targets for a
# short while each, and Quenvik.exe (static checks of the 32-bit program, wine64
# runs of its x86-64 twin).
set -euo pipefail
cd "$(dirname "$0")/.."
QUENVIK_WITH_FUZZERS=1 QUENVIK_WITH_LOCALES=1 QUENVIK_WITH_WINDOWS=1 bash scripts/deps.sh
jobs=$(nproc)

echo "== format check"
git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror

echo "== release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/release -j "$jobs"

echo "== scripts/deps.sh on an empty machine, against what the stages use"
bash tests/deps/deps_test.sh build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== installed tree and Debian package"
bash tests/install/install.sh build/release

echo "== address and undefined-behaviour sanitizers"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENVIK_SANITIZE=ON \
  -DQUENVIK_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== libFuzzer"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENVIK_LIBFUZZER=ON -DQUENVIK_BENCHMARKS=OFF -DBUILD_TESTING=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzzers
for target in format_fuzzer parse_fuzzer diff_fuzzer tags_fuzzer announce_fuzzer wav_chime_fuzzer \
  settings_fuzzer; do
  mkdir -p "build/fuzz/corpus/$target"
  "build/fuzz/fuzzers/$target" -max_total_time="${QUENVIK_FUZZ_SECONDS:-30}" -timeout=10 \
    -max_len=4096 "build/fuzz/corpus/$target" "fuzzers/corpus/$target" 2>&1 | tail -n 2
done
echo "== Quenvik.exe"
QUENVIK_JOBS=$jobs bash scripts/windows.sh
version=$(sed -n 's/^project(Quenvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
/usr/bin/python3 tests/windows/check_exe.py build/windows/i686/Quenvik.exe "$version"
python3 resources/make_icon.py resources/icon.txt --svg | diff -u resources/quenvik.svg - \
  || { echo "resources/quenvik.svg is not drawn from resources/icon.txt"; exit 1; }
bash tests/windows/wine_test.sh build/windows/x86_64/Quenvik.exe build/windows/x86_64/sapi_double.dll
echo "all test stages passed"
