#!/usr/bin/env bash
# The installed tree and the Debian package: what `cmake --install` puts in
# place, the manual page lint-clean, the desktop file valid and its action
# saying the date, the package's dependencies found by dpkg-shlibdeps, no
# lintian error or warning, and, as root, the package installed with apt-get,
# run, its systemd units verified, and removed again.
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
for f in bin/quenvik share/man/man1/quenvik.1.gz share/applications/quenvik.desktop \
  share/icons/hicolor/scalable/apps/quenvik.svg share/doc/quenvik/copyright \
  share/doc/quenvik/changelog.gz lib/systemd/user/quenvik.service \
  lib/systemd/user/quenvik.timer lib/systemd/user/quenvik-30min.timer \
  lib/systemd/user/quenvik-15min.timer lib/systemd/system/quenvik@.service \
  lib/systemd/system/quenvik@.timer lib/systemd/system/quenvik-30min@.timer \
  lib/systemd/system/quenvik-15min@.timer; do
  [ -f "$root/$f" ] || bad "not installed: $f"
done
# Each timer fires on its minutes by the wall clock, to the second, whatever
# the moment it was enabled (here 18:52:07).
fires() {  # fires TIMER: its next four times after 18:52:07
  local calendar unit=user/$1 service=quenvik.service
  # The system timers fire the service of their instance, as that user.
  [[ $1 == *@.timer ]] && unit=system/$1 service='quenvik@%i.service'
  calendar=$(sed -n 's/^OnCalendar=//p' "$root/lib/systemd/$unit")
  grep -qx 'AccuracySec=1s' "$root/lib/systemd/$unit" || echo "no AccuracySec=1s"
  grep -qx "Unit=$service" "$root/lib/systemd/$unit" || echo "not $service"
  TZ=UTC systemd-analyze calendar --iterations=4 --base-time='2026-12-13 18:52:07 UTC' \
    "$calendar" | sed -n 's/.*\(Next elapse\|Iter\. #[0-9]*\): ... [0-9-]* \([0-9:]*\) UTC$/\2/p' |
    tr '\n' ' '
}
for t in 'quenvik.timer|19:00:00 20:00:00 21:00:00 22:00:00 ' \
  'quenvik-30min.timer|19:00:00 19:30:00 20:00:00 20:30:00 ' \
  'quenvik-15min.timer|19:00:00 19:15:00 19:30:00 19:45:00 ' \
  'quenvik@.timer|19:00:00 20:00:00 21:00:00 22:00:00 ' \
  'quenvik-30min@.timer|19:00:00 19:30:00 20:00:00 20:30:00 ' \
  'quenvik-15min@.timer|19:00:00 19:15:00 19:30:00 19:45:00 '; do
  got=$(fires "${t%%|*}")
  [ "$got" = "${t#*|}" ] || bad "${t%%|*} fires at $got, want ${t#*|}"
done
grep -qx 'User=%i' "$root/lib/systemd/system/quenvik@.service" || bad "quenvik@.service: not User=%i"
zcat "$root/share/man/man1/quenvik.1.gz" >"$work/quenvik.1"
quiet "mandoc -T lint" mandoc -T lint "$work/quenvik.1"
quiet "groff -man -ww -z" groff -man -ww -z "$work/quenvik.1"
# Each command's heading, up to the last (--version), is one line as a
# terminal shows it.
headings=$(MANWIDTH=80 mandoc -T utf8 "$work/quenvik.1" | col -b |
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
desktop=$root/share/applications/quenvik.desktop
# The launcher runs quenvik alone, which follows the user's settings (the
# output, a sentence of their own), and forces nothing over them.
grep -q '^Exec=quenvik$' "$desktop" || bad "the launcher does not run quenvik alone"
# Its action says the date, as the desktop runs it (its Exec line is quoted as
# the shell quotes).
action=$(sed -n '/^\[Desktop Action date\]/,/^\[/s/^Exec=//p' "$desktop")
eval "set -- $action"
said=$(env -i PATH="$root/bin:/usr/bin:/bin" LANG=C.UTF-8 QUENVIK_OUTPUT=text \
  faketime -f '2003-01-20 15:05:00' "$@" 2>&1) || true
[ "$said" = "Monday, January 20, 2003" ] || bad "the action \"Say the date\" ($action) says: $said"
# Every language the entry speaks has all of its texts.
for key in GenericName Comment Keywords; do
  langs=$(sed -n "/^\[Desktop Entry\]/,/^\[Desktop Action/s/^$key\[\([a-z_A-Z]*\)\]=.*/\1/p" "$desktop" |
    tr '\n' ' ')
  [ "$langs" = "de es fr it pt ru " ] || bad "$key is translated for $langs"
done
langs=$(sed -n '/^\[Desktop Action date\]/,$s/^Name\[\([a-z_A-Z]*\)\]=.*/\1/p' "$desktop" | tr '\n' ' ')
[ "$langs" = "de es fr it pt ru " ] || bad "\"Say the date\" is translated for $langs"
# The timers' service runs quenvik without arguments, so that the settings
# file's QUENVIK_TEMPLATE is its sentence too.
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
[[ "$(dpkg-deb -f "$deb" Suggests)" == *speech-dispatcher* ]] ||
  bad "the package does not suggest speech-dispatcher"
# Debian's checks of a package: no error and no warning.
if ! command -v lintian >/dev/null; then
  bad "lintian missing: install it with QUENVIK_WITH_FUZZERS=1 bash scripts/deps.sh"
else
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -E '^(E|W): ' "$work/lintian.log"; then
    bad "lintian finds errors or warnings in the package"
  else
    echo "ok: lintian: no error or warning"
  fi
fi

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
  # The system units are templates: systemd checks them as an instance.
  quiet "systemd-analyze verify, system units" systemd-analyze --man=no verify \
    /usr/lib/systemd/system/quenvik@.service /usr/lib/systemd/system/quenvik@.timer \
    /usr/lib/systemd/system/quenvik-30min@.timer /usr/lib/systemd/system/quenvik-15min@.timer
  [ -f /usr/share/man/man1/quenvik.1.gz ] || bad "no manual page in /usr/share/man"
fi
exit $failed
