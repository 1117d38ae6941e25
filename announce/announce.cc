#include "announce/announce.h"

#include <cstddef>
#include <optional>
#include <stdexcept>

#include "dates/diff.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "resources/version.h"
#include "spoken/cldr_language.h"
#include "spoken/counts.h"
#include "spoken/voice_region.h"
#include "text/text_util.h"

namespace quenvik::modQuenvik {
namespace {

// Work allowed for one template's replacements, in bytes. Ordinary templates
// stay far below it; it only stops a tag whose rendering holds further
// brackets from re-expanding without end.
constexpr std::size_t kExpansionBudget = std::size_t{16} << 20;

// Bytes of the first `characters` characters of `text`, or npos when it has
// fewer.
std::size_t BytesOfCharacters(std::string_view text, std::size_t characters) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < characters; ++n) {
    if (i >= text.size()) return std::string_view::npos;
    i += text::Utf8Length(text, i);
  }
  return i;
}

// The tag loop shared by both expanders. The text before the first "<" never
// changes again, so it goes straight to the output; what a replacement holds
// is scanned from its start, as if the whole text were searched again from
// its first character. `written(begin, length, content)` is told where a
// replacement went into the output whole, without opening a tag.
template <typename Replace, typename Written>
std::string ExpandTags(std::string_view tmpl, Replace replace, Written written) {
  std::string out;
  out.reserve(tmpl.size());
  std::string pending;  // a replacement not yet scanned; it comes before `rest`
  std::string_view rest = tmpl;
  std::string content;               // of the tag that `pending` replaced
  std::size_t replacement_size = 0;  // the part of `pending` that replaced it
  std::size_t work = 0;
  for (;;) {
    std::string_view head = pending;
    const std::size_t lt = head.find('<');
    if (replacement_size > 0 && (lt == std::string_view::npos || lt >= replacement_size)) {
      written(out.size(), replacement_size, content);
    }
    replacement_size = 0;
    content.clear();
    std::string after;  // what is left of `pending` after the tag
    if (lt == std::string_view::npos) {
      out += head;
      const std::size_t p = rest.find('<');
      if (p == std::string_view::npos) {
        out += rest;
        return out;
      }
      out += rest.substr(0, p);
      rest.remove_prefix(p);
      const std::size_t q = rest.find('>', 1);
      if (q == std::string_view::npos) {
        out += rest;
        return out;
      }
      content = rest.substr(1, q - 1);
      rest.remove_prefix(q + 1);
    } else {
      out += head.substr(0, lt);
      head.remove_prefix(lt);
      const std::size_t gt = head.find('>', 1);
      if (gt != std::string_view::npos) {
        content = head.substr(1, gt - 1);
        after = head.substr(gt + 1);
      } else {
        const std::size_t q = rest.find('>');
        if (q == std::string_view::npos) {
          out += head;
          out += rest;
          return out;
        }
        content = head.substr(1);
        content += rest.substr(0, q);
        rest.remove_prefix(q + 1);
      }
    }
    pending = replace(content);
    replacement_size = pending.size();
    work += pending.size() + content.size();
    if (work > kExpansionBudget) throw std::length_error("template expands without end");
    pending += after;
  }
}

}  // namespace

bool QuotedArgument(std::string_view text, std::size_t& at, std::string& argument) {
  const std::size_t open = text.find('"', at);
  if (open == std::string_view::npos) return false;
  std::string out;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] != '"') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      out += '"';  // a doubled quote is one quote character of the argument
      ++i;
    } else {
      argument = std::move(out);
      at = i + 1;
      return true;
    }
  }
  return false;
}

std::string ExpandFormatTags(const std::string& tmpl, const dates::DateTime& value,
                             const dates::RegionalSettings& settings,
                             std::vector<spoken::TagWrite>* written) {
  return ExpandTags(
      tmpl, [&](const std::string& pattern) { return dates::FormatDate(value, pattern, settings); },
      [&](std::size_t begin, std::size_t length, const std::string& pattern) {
        if (written != nullptr) written->push_back({begin, length, value, pattern});
      });
}

std::string ExpandDifferenceTags(const std::string& tmpl, const dates::DateTime& first,
                                 const dates::DateTime& second,
                                 const dates::RegionalSettings& settings,
                                 std::vector<spoken::CountWrite>* counts) {
  const int first_day = settings.first_day_of_week >= 1 && settings.first_day_of_week <= 7
                            ? settings.first_day_of_week
                            : 1;
  long long last = 0;  // the count written last; digits open no tag
  return ExpandTags(
      tmpl,
      [&](const std::string& code) {
        last = dates::RealTimeDateDiff(code, first, second, first_day);
        return std::to_string(last);
      },
      [&](std::size_t begin, std::size_t length, const std::string&) {
        if (counts != nullptr) counts->push_back({begin, length, last, {}, {}});
      });
}

const BuiltInTexts& BuiltInTextsFor(std::string_view language) {
  if (spoken::IsLanguage(language, "de")) return kGermanTexts;
  if (spoken::IsLanguage(language, "fr")) return kFrenchTexts;
  return kEnglishTexts;
}

std::string AboutSentence(const BuiltInTexts& texts) {
  std::string s = "Quenvik, ";
  s += texts.version_word;
  s += std::to_string(version::kMajor) + "." + std::to_string(version::kMinor) + "." +
       std::to_string(version::kRevision) + ". ";
  s += texts.credits;
  return s;
}

Outcome Announce(std::string& text, const dates::Clock& clock,
                 const dates::RegionalSettings& settings, modVoices::Voice& voice,
                 std::string_view own_template) noexcept {
  spoken::Sentence said;
  said.settings = &settings;
  std::string& sentence = said.text;
  const std::string language = voice.Language();
  const BuiltInTexts& texts = BuiltInTextsFor(language);
  // A voice of another language: the default sentence from its region's CLDR
  // data where there are any; every other built-in sentence is English, said
  // by an English voice and written with English names.
  const bool untranslated =
      &texts == &kEnglishTexts && !language.empty() && !spoken::IsLanguage(language, "en");
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  // The default sentence is in the voice's language, names and all, where the
  // region writes another ("domingo" for a Spanish voice under C.UTF-8).
  const std::optional<dates::RegionalSettings> voice_region =
      spoken::VoiceRegion(settings, language);
  const dates::RegionalSettings& default_settings = voice_region ? *voice_region : settings;
  // A voice of a built-in language in a region of another language: the
  // names of the voice's language, where the platform has them.
  const std::optional<dates::RegionalSettings> voice_named =
      untranslated || voice_region ? std::nullopt : dates::WithNamesOf(settings, language);
  const dates::RegionalSettings& built_in_settings = untranslated  ? kUs
                                                     : voice_named ? *voice_named
                                                                   : default_settings;
  bool failed = false;
  bool built_in = false;  // the sentence is one of the built-in texts
  try {
    // The user's own sentence, else the region's, is written like any
    // template of the user's; only the built-in one has built-in settings.
    std::string default_template = !own_template.empty() ? std::string(own_template)
                                   : untranslated
                                       ? spoken::CldrDefaultTemplate(default_settings, language)
                                       : std::string();
    const bool cldr_default = !default_template.empty();
    // The user's own default sentence keeps the region's names, as any
    // template of theirs does.
    const bool voice_default = cldr_default && own_template.empty();
    if (!cldr_default) default_template = texts.default_template;
    const std::string quoted_default = "\"" + default_template + "\"";
    std::string command;
    std::string tmpl, date_text;
    const std::size_t command_bytes = BytesOfCharacters(text, 3);
    if (command_bytes == std::string_view::npos) {
      text = "now " + quoted_default;
      command = "now";
      // Taken as it is, not from between the quotes: a template may hold
      // quote characters of its own.
      tmpl = default_template;
      built_in = !cldr_default;
    } else {
      command = text.substr(0, command_bytes);
      std::size_t at = 0;
      if (QuotedArgument(text, at, tmpl)) QuotedArgument(text, at, date_text);
    }

    if (command == "now") {
      const dates::DateTime now = clock.Now();
      const bool is_default = tmpl.empty() || command_bytes == std::string_view::npos;
      if (tmpl.empty()) built_in = !cldr_default;
      if (is_default && voice_default) said.settings = &default_settings;
      // Without CLDR data, the platform's own words for the voice's language
      // where it has them.
      const std::string own_words =
          built_in && untranslated ? dates::RegionalDefaultSentence(language, now) : std::string();
      if (!own_words.empty()) {
        sentence = own_words;
        built_in = false;
      } else {
        sentence = ExpandFormatTags(tmpl.empty() ? quoted_default : tmpl, now,
                                    built_in                      ? built_in_settings
                                    : is_default && voice_default ? default_settings
                                                                  : settings,
                                    &said.tags);
      }
    } else if (command == "unt") {
      const dates::DateTime now = clock.Now();
      const dates::DateTime then = dates::ParseDate(date_text, settings, now.ymd().year());
      sentence = ExpandDifferenceTags(tmpl, now, then, settings, &said.counts);
    } else if (command == "sin") {
      const dates::DateTime now = clock.Now();
      const dates::DateTime then = dates::ParseDate(date_text, settings, now.ymd().year());
      sentence = ExpandDifferenceTags(tmpl, then, now, settings, &said.counts);
    } else if (command == "cus") {
      const dates::DateTime value = dates::ParseDate(date_text, settings, clock.Now().ymd().year());
      sentence = ExpandFormatTags(tmpl, value, settings, &said.tags);
    } else if (command == "abo") {
      sentence = AboutSentence(texts);
      built_in = true;
    } else {
      failed = true;
    }
  } catch (...) {
    failed = true;
  }
  if (failed) {
    sentence = texts.failure_sentence;
    said.tags.clear();
    said.counts.clear();
    built_in = true;
  }
  if (built_in) said.settings = &built_in_settings;
  // The nouns after counts agree with them, in the voice's language (else the
  // region's), printed and spoken alike.
  try {
    spoken::AgreeCounts(said, !language.empty()               ? language
                              : !settings.cldr_locale.empty() ? settings.cldr_locale
                                                              : settings.locale_name);
  } catch (...) {
  }
  if (!voice.SayText(said, built_in && untranslated ? "en" : "")) return Outcome::kNothingSpoken;
  return failed ? Outcome::kFailureSpoken : Outcome::kSpoken;
}

}  // namespace quenvik::modQuenvik
