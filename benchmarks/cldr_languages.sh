#!/usr/bin/env bash
# The instructions (callgrind) of a default run writing its WAV file, against
# `espeak-ng -w` making the byte-identical file from the same words, in the
# languages whose sentence comes from the CLDR data. The goal is a ratio of at
# most 1.25. Also shows that a C.UTF-8, en_US or de_DE default run maps no ICU
# library.
# Usage: benchmarks/cldr_languages.sh QUENVIK_BINARY
set -euo pipefail
bin=$1
command -v valgrind >/dev/null || { echo "valgrind missing: QUENVIK_WITH_CALLGRIND=1 bash scripts/deps.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL= QUENVIK_VOICE= QUENVIK_OUTPUT= TZ=UTC

# Instructions of one run, as callgrind counts them.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

printf '%-12s %-16s %14s %14s %6s\n' locale voice quenvik espeak-ng ratio
while read -r locale voice; do
  export LANG=$locale
  for attempt in 1 2; do  # once more when the minute turns in between
    words=$(QUENVIK_OUTPUT=words "$bin")
    q=$(QUENVIK_OUTPUT="wav:$work/q.wav" instructions "$bin")
    e=$(instructions espeak-ng -v "$voice" -w "$work/e.wav" "$words")
    cmp -s "$work/q.wav" "$work/e.wav" && break
    if [ $attempt = 2 ]; then
      echo "$locale: the two WAV files differ; not comparing" >&2
      exit 1
    fi
  done
  LC_ALL=C awk -v l="$locale" -v v="$voice" -v q="$q" -v e="$e" \
    'BEGIN { printf "%-12s %-16s %14d %14d %6.3f\n", l, v, q, e, q / e }'
done <<'LOCALES'
es_ES.UTF-8 es
it_IT.UTF-8 it
nl_NL.UTF-8 nl
pt_BR.UTF-8 pt-br
ru_RU.UTF-8 ru
sv_SE.UTF-8 sv
tr_TR.UTF-8 tr
pl_PL.UTF-8 pl
cs_CZ.UTF-8 cs
zh_CN.UTF-8 cmn-latn-pinyin
uk_UA.UTF-8 uk
hu_HU.UTF-8 hu
fi_FI.UTF-8 fi
el_GR.UTF-8 el
ko_KR.UTF-8 ko
ar_EG.UTF-8 ar
vi_VN.UTF-8 vi
sk_SK.UTF-8 sk
sr_RS.UTF-8 sr
he_IL.UTF-8 he
LOCALES

for locale in C.UTF-8 en_US.UTF-8 de_DE.UTF-8; do
  if LANG=$locale LD_DEBUG=libs QUENVIK_OUTPUT="wav:$work/q.wav" "$bin" 2>&1 | grep -q libicu; then
    echo "$locale: a default run loads ICU" >&2
    exit 1
  fi
  echo "$locale: a default run loads no ICU"
done
