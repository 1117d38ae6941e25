// Basque numbers in words, with the suffix that the sound of a number picks.
// The region writes the vowel a suffix takes only after a consonant in
// parentheses ("2026(e)ko ekainaren 13(a)"); the voice would read them as
// a word apart. ICU has no Basque spell-out rules, so the words are ours.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

// `n` (0..9999) in Basque words, counted in twenties: 31 "hogeita hamaika",
// 1999 "mila bederatziehun eta laurogeita hemeretzi", 2026 "bi mila eta
// hogeita sei". Empty outside that range.
std::string BasqueNumber(int n);

// The hour `hour` (0..23) as a clock says it, in the definite form that
// stands for the hours: "ordu bata" (singular), "ordu biak", "hirurak",
// "hamarrak", "hamabostak", "hogeita batak"; hour 0 "gaueko hamabiak", as no
// one says a zeroth hour. Empty outside that range.
std::string BasqueHour(int hour);

// `text` with every number of up to four digits that a suffix follows said
// in words, the suffix joined as the number's last sound asks: "2026(e)ko"
// "bi mila eta hogeita seiko", "2021(e)ko" "bi mila eta hogeita bateko",
// "13(a)" "hamahirua", "10(a)" "hamarra"; so are the suffixes glibc writes
// ("2026.eko", "13a") and "ko" written right after a number.
//
// A minus sign before a number that starts a word ("-1 egun", "−5") is said
// "minus", which the voice would leave out; a count of a noun of time is
// said in words, one after its noun as "bat" goes ("1 egun": "egun bat",
// "21 egun": "hogeita bat egun").
std::string BasqueForTheVoice(std::string_view text);

}  // namespace quenvik::spoken
