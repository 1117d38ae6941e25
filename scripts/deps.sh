#!/usr/bin/env bash
# Installs what building, running and testing Quenvik needs on Debian 12, and
# the locales the tests read. Skips apt when everything is there already.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libespeak-ng-dev espeak-ng
          libgtest-dev libgmock-dev libbenchmark-dev faketime locales clang-format)
if [ "${QUENVIK_WITH_FUZZERS:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
# Quenvik.exe: the cross compilers, and what its checks use.
if [ "${QUENVIK_WITH_WINDOWS:-0}" = 1 ]; then
  packages+=(g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 python3 python3-pefile icoutils wine64)
fi

sudo=""
if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ "${QUENVIK_WITH_LOCALES:-0}" = 1 ]; then
  for l in de_DE en_GB fr_FR en_US; do
    locale -a 2>/dev/null | grep -qi "^$l.utf-\?8$" || $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
  done
fi
