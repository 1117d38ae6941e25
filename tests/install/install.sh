#!/usr/bin/env bash
# The installed tree and the Debian package: what `cmake --install` puts in
# place, the manual page lint-clean, the desktop file valid, the package's
# dependencies found by dpkg-shlibdeps, and, as root, the package installed
# with apt-get, run, its systemd units verified, and removed again.
# Usage: install.sh BUILD-FOLDER (built already)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
installed=0
cleanup() {
  if [ $installed = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quenvik >"$work/remove.log" 2>&1 ||
      cat "$work/remove.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
bad() { echo "FAIL: $*"; failed=1; }
quiet() {  # NAME COMMAND...: passes when it succeeds and prints nothing
  local name=$1
  shift
  if out=$("$@" 2>&1) && [ -z "$out" ]; then echo "ok: $name"; else bad "$name: $out"; fi
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr/local >/dev/null
root=$work/stage/usr/local
for f in bin/quenvik share/man/man1/quenvik.1 share/applications/quenvik.desktop \
  share/icons/hicolor/scalable/apps/quenvik.svg lib/systemd/user/quenvik.service \
  lib/systemd/user/quenvik.timer lib/systemd/user/quenvik-30min.timer \
  lib/systemd/user/quenvik-15min.timer; do
  [ -f "$root/$f" ] || bad "not installed: $f"
done
# Each timer fires on its minutes by the wall clock, to the second, whatever
# the moment it was enabled (here 18:52:07).
fires() {  # fires TIMER: its next four times after 18:52:07
  local calendar
  calendar=$(sed -n 's/^OnCalendar=//p' "$root/lib/systemd/user/$1")
  grep -qx 'AccuracySec=1s' "$root/lib/systemd/user/$1" || echo "no AccuracySec=1s"
  grep -qx 'Unit=quenvik.service' "$root/lib/systemd/user/$1" || echo "not quenvik.service"
  TZ=UTC systemd-analyze calendar --iterations=4 --base-time='2026-12-13 18:52:07 UTC' \
    "$calendar" | sed -n 's/.*\(Next elapse\|Iter\. #[0-9]*\): ... [0-9-]* \([0-9:]*\) UTC$/\2/p' |
    tr '\n' ' '
}
for t in 'quenvik.timer|19:00:00 20:00:00 21:00:00 22:00:00 ' \
  'quenvik-30min.timer|19:00:00 19:30:00 20:00:00 20:30:00 ' \
  'quenvik-15min.timer|19:00:00 19:15:00 19:30:00 19:45:00 '; do
  got=$(fires "${t%%|*}")
  [ "$got" = "${t#*|}" ] || bad "${t%%|*} fires at $got, want ${t#*|}"
done
quiet "mandoc -T lint" mandoc -T lint "$root/share/man/man1/quenvik.1"
quiet "groff -man -ww -z" groff -man -ww -z "$root/share/man/man1/quenvik.1"
# Each command's heading, up to the last (--version), is one line as a
# terminal shows it.
headings=$(MANWIDTH=80 mandoc -T utf8 "$root/share/man/man1/quenvik.1" | col -b |
  sed -n '/^COMMANDS/,/^ \{7\}--version/p' | grep -E '^ {7}[a-z-]' | sed 's/^ *//')
[ "$headings" = 'now "template"
until "template" "date"
since "template" "date"
custom "template" "date"
about  The program'"'"'s name, version and credits.
--voices
--help A short usage text.
--version' ] || bad "the manual's command headings: $headings"
quiet "desktop-file-validate" desktop-file-validate "$root/share/applications/quenvik.desktop"
# The launcher and the timers' service run quenvik without arguments, so that
# the settings file's QUENVIK_TEMPLATE is their sentence too.
grep -q '^Exec=quenvik$' "$root/share/applications/quenvik.desktop" || bad "the launcher does not speak"
grep -q '^ExecStart=/usr/local/bin/quenvik$' "$root/lib/systemd/user/quenvik.service" ||
  bad "the timers' service gives quenvik arguments: QUENVIK_TEMPLATE would not apply"

# Long dates come from the CLDR data through a module the program loads when
# it first needs one, found in ../lib/quenvik beside the program.
[ -f "$root/lib/quenvik/libquenvik-cldr.so" ] || bad "not installed: lib/quenvik/libquenvik-cldr.so"
long_date_check() {  # long_date_check PROGRAM WHERE
  if ! locale -a 2>/dev/null | grep -i '^de_DE.utf-\?8$' >/dev/null; then
    bad "no de_DE.UTF-8 locale: install Debian's locales-all (scripts/deps.sh)"
    return
  fi
  local got
  got=$(env -i PATH=/usr/bin:/bin LC_ALL=de_DE.UTF-8 QUENVIK_OUTPUT=text \
    "$1" cus "<dddddd>" "20.01.2003") || true
  if [ "$got" = "Montag, 20. Januar 2003" ]; then
    echo "ok: a long date from the CLDR data, $2"
  else
    bad "long date $2: \"$got\""
  fi
}
long_date_check "$root/bin/quenvik" "installed tree"

(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$build/quenvik_2.0.0_amd64.deb
[ -f "$deb" ] || { bad "no $deb"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "package depends on: $depends"
for lib in libc6 libespeak-ng1 libicu; do
  [[ "$depends" == *"$lib"* ]] || bad "the package does not depend on $lib"
done
for t in quenvik.timer quenvik-30min.timer quenvik-15min.timer; do
  dpkg-deb -c "$deb" | grep " ./usr/lib/systemd/user/$t\$" >/dev/null || bad "no $t in the package"
done
dpkg-deb -c "$deb" | grep ' ./usr/lib/quenvik/libquenvik-cldr.so$' >/dev/null ||
  bad "no CLDR module in the package"

if [ "$(id -u)" != 0 ]; then
  echo "not root: not installing the package"
elif dpkg-query -W -f='${Status}' quenvik 2>/dev/null | grep -q "install ok installed"; then
  echo "quenvik is installed on this machine already: not installing the package"
else
  installed=1
  if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"
    bad "apt-get install $deb"
    exit 1
  fi
  version=$(env -i PATH=/usr/bin:/bin quenvik --version) || bad "quenvik --version failed"
  [ "$version" = "Quenvik 2.0.0" ] || bad "quenvik --version: $version"
  [ "$(command -v quenvik)" = /usr/bin/quenvik ] || bad "not /usr/bin/quenvik"
  long_date_check /usr/bin/quenvik "installed package"
  # A user manager needs a runtime folder to start from; --man=no: the units'
  # documentation line is checked by the lint above.
  XDG_RUNTIME_DIR="$work" quiet "systemd-analyze verify" systemd-analyze --user --man=no verify \
    /usr/lib/systemd/user/quenvik.service /usr/lib/systemd/user/quenvik.timer \
    /usr/lib/systemd/user/quenvik-30min.timer /usr/lib/systemd/user/quenvik-15min.timer
  [ -f /usr/share/man/man1/quenvik.1.gz ] || [ -f /usr/share/man/man1/quenvik.1 ] ||
    bad "no manual page in /usr/share/man"
fi
exit $failed
