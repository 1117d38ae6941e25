// Turns the argument text of one run into exactly one sentence and speaks it.
//
// The text's first three characters choose the command; the template and the
// date text are the first and second double-quoted arguments (QuotedArgument
// below: a quote inside one is written twice):
//   now "It's <h:mm am/pm>"            the present moment in the template
//   unt "<d> days to go" "12/25/2026"  intervals from now until the date
//   sin "<yyyy> years" "1/1/2000"      intervals from the date until now
//   cus "<dddd>" "1/20/2003"           the date in the template
//   abo                                name, version and credits
// A text of fewer than three characters announces the present moment in the
// default template. Whatever cannot be announced becomes the failure sentence.
// The built-in texts (the default template, the failure and the about
// sentence) are German or French when the voice speaks German or French, and
// English for every other voice, said by an English voice; other languages
// get their default template from their region's CLDR data where there is
// any (spoken::CldrDefaultTemplate).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dates/clock.h"
#include "dates/date_time.h"
#include "dates/regional.h"
#include "spoken/words.h"
#include "voice/voice.h"

namespace quenvik::modQuenvik {

inline constexpr std::string_view kDefaultTemplate = "It's <h:mm am/pm> on <dddd, m/d/yyyy>.";
inline constexpr std::string_view kFailureSentence = "The date and time cannot be spoken.";

// The built-in texts in one language.
struct BuiltInTexts {
  std::string_view default_template;
  std::string_view failure_sentence;
  std::string_view version_word;  // of the about sentence
  std::string_view credits;       // its end
};

inline constexpr BuiltInTexts kEnglishTexts{
    kDefaultTemplate, kFailureSentence, "Version ",
    "Written by the Quenvik project. You may pass it on freely."};
inline constexpr BuiltInTexts kGermanTexts{
    "Es ist <h:mm> Uhr am <dddd>, dem <d. mmmm yyyy>.",
    "Datum und Uhrzeit können nicht angesagt werden.", "Version ",
    "Geschrieben vom Quenvik-Projekt. Sie dürfen es frei weitergeben."};
// Its template holds quote characters of its own, around the literal " h ".
inline constexpr BuiltInTexts kFrenchTexts{
    "Il est <h\" h \"nn>, le <dddd d mmmm yyyy>.",
    "La date et l'heure ne peuvent pas être annoncées.", "version ",
    "Écrit par le projet Quenvik. Vous pouvez le transmettre librement."};

// The texts for a voice of `language` ("de-at" is German; "" is English).
const BuiltInTexts& BuiltInTextsFor(std::string_view language);

enum class Outcome {
  kSpoken,         // the command's own sentence was spoken
  kFailureSpoken,  // the failure sentence was spoken
  kNothingSpoken,  // speaking failed
};

// Speaks one sentence through `voice`. `text` may be overwritten. A
// non-empty `own_template` (QUENVIK_TEMPLATE) takes the place of the default
// template: it is said when `text` gives no command, or "now" without a
// template.
Outcome Announce(std::string& text, const dates::Clock& clock,
                 const dates::RegionalSettings& settings, modVoices::Voice& voice,
                 std::string_view own_template = {}) noexcept;

// The next argument of a command text from `at` on: the text between a double
// quote and the closing one, where two quotes in a row stand for one quote
// character of the argument (`now "It is <h:mm> ""sharp"""`, `now "<h"" h
// ""nn>"`). Moves `at` past it; false, leaving `argument` as it was, when
// there is no argument with its closing quote.
bool QuotedArgument(std::string_view text, std::size_t& at, std::string& argument);

// Replaces each tag "<pattern>" of `tmpl` by `value` written by the pattern.
// A tag runs from a "<" to the next ">"; each replacement is scanned again, so
// a tag that a replacement completes is expanded too. A "<" without a ">"
// after it stays, with everything after it. Throws dates::DateError for a
// rejected pattern.
// When `written` is not null, it is given what each tag wrote, in order: the
// span of the result, the value and the pattern. A replacement that opens a
// new tag is scanned again and not recorded.
std::string ExpandFormatTags(const std::string& tmpl, const dates::DateTime& value,
                             const dates::RegionalSettings& settings,
                             std::vector<spoken::TagWrite>* written = nullptr);

// Replaces each tag "<code>" of `tmpl` by the number of intervals named by
// the code from `first` to `second` (hours, minutes and seconds in real time
// across a clock change: dates::RealTimeDateDiff), as decimal digits with a leading minus
// when negative. Weeks (`ww`) start on the region's first day of the week
// (Monday in Germany, Sunday in the United States). Throws dates::DateError
// for a rejected code. When `counts` is not null, it is given where each count
// went and its value, in order.
std::string ExpandDifferenceTags(const std::string& tmpl, const dates::DateTime& first,
                                 const dates::DateTime& second,
                                 const dates::RegionalSettings& settings,
                                 std::vector<spoken::CountWrite>* counts = nullptr);

// "Quenvik, Version 2.0.0. " followed by the credits.
std::string AboutSentence(const BuiltInTexts& texts = kEnglishTexts);

}  // namespace quenvik::modQuenvik
