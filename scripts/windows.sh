#!/usr/bin/env bash
# Cross-builds Quenvik.exe with Debian's mingw-w64: the 32-bit program in
# build/windows/i686/Quenvik.exe, and its x86-64 twin from the same sources in
# build/windows/x86_64/Quenvik.exe, with the SAPI and icu.dll test doubles beside it, for
# the tests under wine64, and the comparison of its date writing with
# Windows' own in every region (regions_check.exe). Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
QUENVIK_WITH_WINDOWS=1 bash scripts/deps.sh
for arch in i686 x86_64; do
  echo "== Quenvik.exe, $arch"
  cmake -S . -B "build/windows/$arch-build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$arch-w64-mingw32.cmake" \
    -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON --no-warn-unused-cli >/dev/null
  targets=(quenvik)
  if [ "$arch" = x86_64 ]; then targets+=(sapi_double icu_double regions_check); fi
  cmake --build "build/windows/$arch-build" -j "${QUENVIK_JOBS:-$(nproc)}" --target "${targets[@]}"
  mkdir -p "build/windows/$arch"
  cp "build/windows/$arch-build/start/Quenvik.exe" "build/windows/$arch/"
done
cp build/windows/x86_64-build/tests/windows/sapi_double.dll \
  build/windows/x86_64-build/tests/windows/icu_double.dll \
  build/windows/x86_64-build/tests/windows/regions_check.exe build/windows/x86_64/
