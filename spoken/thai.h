// Thai as espeak-ng's Thai voice must be given it. The voice has words of
// its own for the ten digits and reads other Thai letters one by one in the
// order they are written: a vowel written before its consonant (เ แ โ ใ ไ)
// is said before it, tone marks and the marks of a short or silent sound
// are read as sounds of their own.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::spoken {

// `text` respelt for the voice: numbers of up to six digits in the words of
// ICU's spell-out for `locale` (not the parts of a number such as "7.5" or
// "12:30"); each syllable of a number that is a digit's word ("สาม") as that
// digit, the syllables of a number apart ("สิบ 3" for "สิบสาม", whose digits
// it would read one by one); a vowel written before its consonant after it,
// tone marks and the short vowel's mark left out, a silent letter with its
// mark left out. Text without Thai letters or digits stays.
std::string ThaiForTheVoice(std::string_view text, const std::string& locale);

}  // namespace quenvik::spoken
