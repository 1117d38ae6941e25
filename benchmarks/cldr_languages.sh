#!/usr/bin/env bash
# The instructions (callgrind) of a default run writing its WAV file, against
# `espeak-ng -w` making the byte-identical file from the same words, in the
# languages whose sentence comes from the CLDR data, and Japanese in kana. The
# goal is a ratio of at most 1.25. Also shows that a C.UTF-8, en_US or de_DE
# default run maps no ICU library, nor the module that links it.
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
ja_JP.UTF-8 ja
hi_IN.UTF-8 hi
vi_VN.UTF-8 vi
ro_RO.UTF-8 ro
da_DK.UTF-8 da
nb_NO.UTF-8 nb
hr_HR.UTF-8 hr
bg_BG.UTF-8 bg
ca_ES.UTF-8 ca
id_ID.UTF-8 id
pt_PT.UTF-8 pt
es_MX.UTF-8 es-419
sk_SK.UTF-8 sk
lt_LT.UTF-8 lt
lv_LV.UTF-8 lv
sl_SI.UTF-8 sl
mk_MK.UTF-8 mk
be_BY.UTF-8 be
he_IL.UTF-8 he
fa_IR.UTF-8 fa
sr_RS.UTF-8 sr
ka_GE.UTF-8 ka
ta_IN.UTF-8 ta
eu_ES.UTF-8 eu
th_TH.UTF-8 th
uz_UZ.UTF-8 uz
tk_TM.UTF-8 tk
kk_KZ.UTF-8 kk
yue_HK.UTF-8 yue
ur_PK.UTF-8 ur
is_IS.UTF-8 is
te_IN.UTF-8 te
LOCALES

for locale in C.UTF-8 en_US.UTF-8 de_DE.UTF-8; do
  if LANG=$locale LD_DEBUG=files QUENVIK_OUTPUT="wav:$work/q.wav" "$bin" 2>&1 |
    grep -qE 'file=[^ ]*(libicu|quenvik-cldr)'; then
    echo "$locale: a default run loads ICU or the CLDR module" >&2
    exit 1
  fi
  echo "$locale: a default run loads no ICU"
done
