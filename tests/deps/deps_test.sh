#!/usr/bin/env bash
# scripts/deps.sh on a machine that has nothing installed: stand-ins for
# dpkg-query, apt-get, locale, localedef and id come first on PATH and record
# what would be installed. Every package that the test stages use must be in
# that list, be pulled in by something in it, or be part of a minimal Debian
# (Essential or Priority: required, which debootstrap --variant=minbase puts
# in place). What the stages use is read off this machine: the package of
# each command they run, of each system header the build compiled with, and
# of the data they read.
#
#   deps_test.sh BUILD_DIR     (a finished build with Ninja, for its headers)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
bad() { echo "FAIL: $*"; failed=$((failed + 1)); }

# --- the pretend empty machine ---
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat >"$work/bin/apt-get" <<SH
#!/bin/sh
echo "\$*" >>"$work/apt-get.log"
SH
cat >"$work/bin/locale" <<'SH'
#!/bin/sh
printf 'C\nC.utf8\nPOSIX\n'
SH
cat >"$work/bin/localedef" <<SH
#!/bin/sh
echo "\$*" >>"$work/localedef.log"
SH
cat >"$work/bin/id" <<'SH'
#!/bin/sh
[ "$1" = -u ] && { echo 0; exit 0; }
exec /usr/bin/id "$@"
SH
chmod +x "$work/bin/"*
PATH="$work/bin:$PATH" QUENVIK_WITH_FUZZERS=1 QUENVIK_WITH_LOCALES=1 QUENVIK_WITH_WINDOWS=1 \
  bash scripts/deps.sh >"$work/deps.out" 2>&1 || bad "deps.sh failed: $(cat "$work/deps.out")"
grep -q '^update' "$work/apt-get.log" 2>/dev/null || bad "deps.sh did not update the package lists"
installing=$(grep -E '(^| )install ' "$work/apt-get.log" 2>/dev/null |
  tr ' ' '\n' | grep -v -e '^-' -e '^install$' -e '^$' | sort -u || true)
[ -n "$installing" ] || bad "deps.sh installed nothing on an empty machine"
echo "deps.sh on an empty machine installs $(wc -w <<<"$installing") packages"

# What those packages bring with them.
# shellcheck disable=SC2086
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $installing 2>/dev/null | grep -v '^ ' | tr -d '<>' |
  sed 's/:.*//' | sort -u >"$work/brought"

# --- what the stages use ---
# The commands that scripts/test.sh and the tests it runs call.
tools=(
  git clang-format xargs cmake ctest cpack ninja g++ clang++ pkg-config   # building
  faketime espeak-ng timeout od cmp stat mkfifo truncate runuser iconv    # e2e
  pulseaudio useradd userdel setpriv /usr/bin/python3                     # the sound server
  speech-dispatcher spd-say /usr/lib/speech-dispatcher-modules/sd_espeak-ng  # speech-dispatcher
  mandoc groff col desktop-file-validate systemd-analyze dpkg-deb file    # installed tree, package
  lintian zcat                                                            # the package's checks
  i686-w64-mingw32-g++ x86_64-w64-mingw32-g++ i686-w64-mingw32-windres    # Quenvik.exe
  x86_64-w64-mingw32-windres wine64 wineserver script wrestool icotool
)
# Each path the stages use, then its package, looked up in one dpkg -S call:
# the paths and their /usr-less twins (packages may list a file under /bin or
# /lib that the merged /usr holds), each also with its links resolved.
paths=()   # "path<TAB>why"
export PATH="$PATH:/usr/lib/wine"
for t in "${tools[@]}"; do
  path=$(command -v "$t" || true)
  if [ -z "$path" ]; then bad "the command $t is not installed"; continue; fi
  paths+=("$path	the command $t")
done
# The system headers the build compiled with.
if ! ninja -C "$build" -t deps >"$work/deps" 2>/dev/null; then
  bad "no Ninja build in $build to read the headers from"
fi
headers=$(grep -E '^ +/usr/' "$work/deps" | sed 's/^ *//' | sort -u || true)
[ -n "$headers" ] || bad "the build in $build used no system header"
for h in $headers; do paths+=("$h	the header $h"); done
# Data the tests read.
for f in /usr/lib/locale/ru_RU.utf8/LC_TIME /usr/share/i18n/SUPPORTED \
  /usr/lib/x86_64-linux-gnu/espeak-ng-data/phontab /usr/share/zoneinfo/America/New_York \
  "$(/usr/bin/python3 -c 'import pefile; print(pefile.__file__)' 2>/dev/null || echo pefile)" \
  "$( (dpkg -L libc6-dbg 2>/dev/null || true) |
    awk '/\.debug$/ && !found { print; found = 1 } END { if (!found) print "libc6-dbg" }')"; do
  if [ -e "$f" ]; then paths+=("$f	the file $f"); else bad "$f is not installed"; fi
done
for entry in "${paths[@]}"; do
  p=${entry%%	*}
  real=$(readlink -f "$p")
  printf '%s\n' "$p" "$real" "${p#/usr}" "${real#/usr}"
done | sort -u >"$work/paths"
# "pkg[, pkg]: path" lines; a path a package does not list is left out.
xargs -a "$work/paths" -d '\n' dpkg -S 2>/dev/null | grep -v '^diversion' |
  sed -E 's|^([^:, ]+)[^/]*: /|\1\t/|' >"$work/owners" || true
package_of() {  # package_of PATH
  local p real
  real=$(readlink -f "$1")
  for p in "$1" "$real" "${1#/usr}" "${real#/usr}"; do
    awk -F'\t' -v p="$p" '$2 == p { print $1; found = 1; exit } END { exit !found }' \
      "$work/owners" && return 0
  done
  return 0
}
used=()
for entry in "${paths[@]}"; do
  pkg=$(package_of "${entry%%	*}")
  if [ -z "$pkg" ]; then bad "${entry#*	} (${entry%%	*}) belongs to no Debian package"; continue; fi
  used+=("$pkg	${entry#*	}")
done

minimal() {  # minimal PACKAGE: part of every Debian system
  dpkg-query -W -f='${Essential} ${Priority}' "$1" 2>/dev/null | grep -qE '^yes|required'
}
checked=0
while IFS=$'\t' read -r pkg why; do
  checked=$((checked + 1))
  grep -qx "$pkg" <<<"$installing" && continue
  grep -qx "$pkg" "$work/brought" && continue
  minimal "$pkg" && continue
  bad "$pkg ($why) is used by the tests, but scripts/deps.sh does not install it"
done < <(printf '%s\n' "${used[@]}" | sort -u -t$'\t' -k1,1)
echo "$checked packages used by the test stages checked"
[ "$checked" -gt 20 ] || bad "only $checked packages found to check"
[ "$failed" = 0 ] && echo "deps.sh installs everything the tests use"
exit $((failed > 0))
