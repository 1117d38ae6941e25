// Words that espeak-ng's voices say wrongly, spelt so that they say them
// right. The words library writes standard spelling; only the espeak-ng
// engine applies this, just before it speaks.
#pragma once

#include <string>
#include <string_view>

namespace quenvik::engines {

// `words` for a voice of `language` ("de", "fr-be", ...) with each listed
// word or phrase respelt. Matches are whole words; text of other languages
// comes back unchanged.
std::string RespellForEspeak(std::string_view words, std::string_view language);

}  // namespace quenvik::engines
