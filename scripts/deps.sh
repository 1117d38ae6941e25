#!/usr/bin/env bash
# Installs what building, running and testing Quenvik needs on Debian 12, and
# the locales the tests read. Skips apt when everything is there already.
# Runs as root, or through sudo.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libespeak-ng-dev espeak-ng libpulse-dev libasound2-dev
          libgtest-dev libgmock-dev libbenchmark-dev faketime locales clang-format git)
# Long dates from the CLDR data (the date services' ICU module).
packages+=(libicu-dev)
# QUENVIK_OUTPUT=speech-dispatcher: the client library.
packages+=(libspeechd-dev)
# QUENVIK_CHIME: a WAV chime converted to the voice's rate.
packages+=(libsamplerate0-dev)
if [ "${QUENVIK_WITH_FUZZERS:-0}" = 1 ]; then
  # Everything scripts/test.sh uses besides: the fuzzers' compiler, a real
  # sound server and a test user for it, the manual page linters, the desktop
  # file and systemd unit checks, the Debian package tools and lintian, and
  # the zone data of the New York run.
  packages+=(clang libclang-rt-14-dev pulseaudio passwd util-linux mandoc groff-base
             desktop-file-utils systemd dpkg-dev file tzdata bsdextrautils lintian)
  # The speech-dispatcher test: the daemon and its espeak-ng module; python3
  # plays the hostile servers of the sound tests.
  packages+=(speech-dispatcher speech-dispatcher-espeak-ng python3)
  # The C library's symbols: a leak suppression of the sanitizer stage names a
  # frame of it, which shows only with them.
  packages+=(libc6-dbg)
fi
# Quenvik.exe: the cross compilers, and what its checks use.
if [ "${QUENVIK_WITH_WINDOWS:-0}" = 1 ]; then
  packages+=(g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 python3 python3-pefile icoutils wine64)
fi

# The instruction counts of benchmarks/cldr_languages.sh.
if [ "${QUENVIK_WITH_CALLGRIND:-0}" = 1 ]; then
  packages+=(valgrind)
fi

# Every locale Debian has, for the round trip of dates in every region.
if [ "${QUENVIK_WITH_LOCALES:-0}" = 1 ]; then
  packages+=(locales-all)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
locales_missing=()
if [ "${QUENVIK_WITH_LOCALES:-0}" = 1 ]; then
  for l in de_DE en_GB fr_FR en_US; do
    locale -a 2>/dev/null | grep -qi "^$l.utf-\?8$" || locales_missing+=("$l")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#locales_missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" != 0 ]; then
  # sudo that may ask for a password needs someone to type it.
  if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    as_root=(sudo)
  else
    {
      echo "scripts/deps.sh: this needs root, and $(id -un) is neither root nor has sudo."
      [ ${#missing[@]} -gt 0 ] && echo "Debian packages to install: ${missing[*]}"
      [ ${#locales_missing[@]} -gt 0 ] && echo "locales to generate: ${locales_missing[*]}"
      echo "Run it as root (su -c 'bash scripts/deps.sh'), or give this user sudo."
    } >&2
    exit 1
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in "${locales_missing[@]}"; do
  "${as_root[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
