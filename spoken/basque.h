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

// `text` with every number of up to four digits that a suffix of a vowel in
// parentheses follows said in words, the suffix joined as the number's last
// sound asks: "2026(e)ko" "bi mila eta hogeita seiko", "2021(e)ko" "bi mila
// eta hogeita bateko", "13(a)" "hamahirua", "10(a)" "hamarra".
std::string WithBasqueSuffixesSaid(std::string_view text);

}  // namespace quenvik::spoken
