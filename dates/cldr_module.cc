// A module of its own, loaded by cldr_posix.cc on first use: the one place
// that links ICU, so that runs that need no CLDR data never load it.
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/upluralrules.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "dates/icu_locale.h"

namespace {

using quenvik::dates::IcuLocale;

// Whether ICU answered for `wanted` with data of its language: a language ICU
// does not know falls back to the process's default locale or to the root
// locale, whose data are not the region's own. (Another language can be
// right: ICU holds nb_NO's data under "no".)
// With `strict`, only the language itself or its other name counts.
bool Known(const std::string& wanted, const char* actual, bool strict = false) {
  if (actual == nullptr || std::strcmp(actual, "root") == 0) return false;
  char wanted_language[16] = "", actual_language[16] = "", default_language[16] = "";
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(wanted.c_str(), wanted_language, sizeof wanted_language, &status);
  uloc_getLanguage(uloc_getDefault(), default_language, sizeof default_language, &status);
  uloc_getLanguage(actual, actual_language, sizeof actual_language, &status);
  if (U_FAILURE(status) || *actual_language == '\0') return false;
  if (std::strcmp(wanted_language, actual_language) == 0) return true;
  if (strict) {
    const std::string pair = std::string(wanted_language) + "-" + actual_language;
    return pair == "nb-no" || pair == "no-nb";
  }
  return std::strcmp(default_language, actual_language) != 0;
}

// `text` as UTF-8 with a final NUL in `out`; its length, or 0 where it does
// not fit.
int ToUtf8(const UChar* text, int32_t length, char* out, int capacity) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t written = 0;
  u_strToUTF8(out, capacity, &written, text, length, &status);
  if (U_FAILURE(status) || written <= 0 || written >= capacity) return 0;
  out[written] = '\0';
  return written;
}

// The pattern of the date and time styles of `locale`, as quenvik_cldr_*
// below return it.
int Pattern(const char* locale, UDateFormatStyle time, UDateFormatStyle date, char* out,
            int capacity, bool strict = false) {
  if (locale == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format = udat_open(time, date, name.c_str(), nullptr, 0, nullptr, 0, &status);
  if (U_FAILURE(status) || format == nullptr) return 0;
  const bool known = Known(name, udat_getLocaleByType(format, ULOC_ACTUAL_LOCALE, &status), strict);
  UChar pattern[256];
  const int32_t length = udat_toPattern(format, false, pattern, 256, &status);
  udat_close(format);
  if (!known || U_FAILURE(status) || length <= 0 || length >= 256) return 0;
  return ToUtf8(pattern, length, out, capacity);
}

}  // namespace

// Writes the full-date pattern of `locale` as UTF-8 with a final NUL into
// `out`; returns its length, or 0 where ICU has no data for the locale's
// language or the pattern does not fit.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_full_date(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_NONE, UDAT_FULL, out, capacity);
}

// The same for the long date, without the weekday ("d 'de' MMMM 'de' y"); as
// for the two below, only the language's own data count, not another
// language's that ICU falls back to (Haitian Creole to French).
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_long_date(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_NONE, UDAT_LONG, out, capacity, true);
}

// The same for the full date and the short time joined by the locale's own
// date-time pattern ("EEEE, d 'de' MMMM 'de' y, H:mm").
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_date_time(const char* locale,
                                                                             char* out,
                                                                             int capacity) {
  return Pattern(locale, UDAT_SHORT, UDAT_FULL, out, capacity, true);
}

namespace {

// Whether a number below kSmall can need the rule `line` of a rule set
// whose earlier rules `line` follows; `past` tells that one of those was for
// kSmall or more, and is set when `line` is. A rule is chosen for the largest
// base value not above the number, so rules of kSmall and more (and those
// without a value of their own after them) are never used below it, nor are
// the rules of negative numbers and fractions ("-x", "x.x", "Inf").
constexpr long kSmall = 10000;
bool ForSmallNumbers(std::u16string_view line, bool& past) {
  const std::size_t colon = line.find(u':');
  std::u16string_view descriptor =
      colon == std::u16string_view::npos ? std::u16string_view() : line.substr(0, colon);
  while (!descriptor.empty() && descriptor.front() == u' ') descriptor.remove_prefix(1);
  for (const std::u16string_view special :
       {u"-x", u"x.x", u"0.x", u"x.0", u"x,x", u"0,x", u"x,0", u"Inf", u"NaN"}) {
    if (descriptor == special) return false;
  }
  long value = -1;
  for (const char16_t c : descriptor) {
    if (c >= u'0' && c <= u'9') {
      if (value < 0) value = 0;
      if (value < kSmall) value = value * 10 + (c - u'0');
    } else if (c == u'/' || c == u'>') {
      break;  // a radix or a lower power after the value
    } else if (c != u',' && c != u'.' && c != u' ') {
      value = -1;  // no descriptor: a colon in the rule's own text
      break;
    }
  }
  if (value >= kSmall) past = true;
  return !past;
}

// The spell-out rules of `name` that `rule_sets` need: they and every rule set
// their rules name, in ICU's own rule text; with `small`, only the rules that
// numbers from 0 to kSmall - 1 can need. Reading all of a language's rules
// costs more than the rest of a run (Russian's have over a thousand lines, and
// ICU builds a plural format for each of their thousands and a decimal format
// for the largest numbers), so only these are read. Empty where ICU has no
// rules of the language itself.
std::u16string NeededRules(const std::string& name, const std::vector<std::u16string>& rule_sets,
                           bool small) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(U_ICUDATA_NAME "-rbnf", name.c_str(), &status);
  if (U_FAILURE(status) || bundle == nullptr) {
    if (bundle != nullptr) ures_close(bundle);
    return {};
  }
  // Every line, where ICU's data hold it (they stay while the bundle is
  // open), and the first line (its name) of each rule set.
  std::vector<std::u16string_view> all;
  std::map<std::u16string_view, std::size_t> starts;
  const auto named = [](std::u16string_view line) {
    return line.size() > 1 && line.front() == u'%' && line.back() == u':';
  };
  UResourceBundle* rules = nullptr;
  UResourceBundle* lines = nullptr;
  if (Known(name, ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status), true)) {
    rules = ures_getByKey(bundle, "RBNFRules", nullptr, &status);
    lines = ures_getByKey(rules, "SpelloutRules", nullptr, &status);
    const int32_t size = U_SUCCESS(status) ? ures_getSize(lines) : 0;
    all.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int32_t i = 0; U_SUCCESS(status) && i < size; ++i) {
      int32_t length = 0;
      const UChar* line = ures_getStringByIndex(lines, i, &length, &status);
      if (U_FAILURE(status) || line == nullptr || length <= 0) break;
      all.emplace_back(line, static_cast<std::size_t>(length));
      if (named(all.back())) {
        starts.emplace(all.back().substr(0, all.back().size() - 1), all.size() - 1);
      }
    }
  }
  std::u16string out;
  std::vector<std::u16string_view> wanted(rule_sets.begin(), rule_sets.end());
  std::set<std::u16string_view> taken;
  while (U_SUCCESS(status) && !wanted.empty()) {
    const std::u16string_view set = wanted.back();
    wanted.pop_back();
    const auto found = starts.find(set);
    if (found == starts.end() || !taken.insert(found->first).second) continue;
    bool past = false;
    for (std::size_t i = found->second; i < all.size(); ++i) {
      const std::u16string_view line = all[i];
      if (i > found->second && named(line)) break;
      if (i > found->second && small && !ForSmallNumbers(line, past)) continue;
      out += line;
      // The rule sets a rule names: "=%spellout-cardinal-masculine=", "←%%tens←".
      for (std::size_t at = line.find(u'%', 1); at != std::u16string_view::npos;
           at = line.find(u'%', at)) {
        std::size_t end = at;
        while (end < line.size() && (line[end] == u'%' || line[end] == u'-' ||
                                     (line[end] >= u'a' && line[end] <= u'z') ||
                                     (line[end] >= u'0' && line[end] <= u'9'))) {
          ++end;
        }
        wanted.push_back(line.substr(at, end - at));
        at = end;
      }
    }
  }
  bool every = U_SUCCESS(status);
  for (const std::u16string& set : rule_sets) {
    if (taken.count(set) == 0) every = false;
  }
  for (UResourceBundle* b : {lines, rules, bundle}) {
    if (b != nullptr) ures_close(b);
  }
  return every ? out : std::u16string();
}

}  // namespace

// Writes `number` in words by the first of the spell-out rule sets
// `rule_sets` ("%spellout-ordinal-neuter %spellout-cardinal-masculine") of
// `locale`; the others are the ones the caller will ask for next, read
// together with it. Returns the length, or 0 where ICU has no rules of that
// language or no such rule set.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_spell_out(const char* locale,
                                                                             const char* rule_sets,
                                                                             int number, char* out,
                                                                             int capacity) {
  if (locale == nullptr || rule_sets == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  std::vector<std::u16string> sets(1);
  for (const char* c = rule_sets; *c != '\0'; ++c) {
    if (*c == ' ') {
      if (!sets.back().empty()) sets.emplace_back();
    } else {
      sets.back() += static_cast<char16_t>(static_cast<unsigned char>(*c));
    }
  }
  if (sets.back().empty()) sets.pop_back();
  if (sets.empty()) return 0;
  const std::u16string used = sets.front();
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  // The rules read are kept for the run (the program has one thread), apart
  // for the numbers of a date and a time and for all others; none means the
  // language has no such rules. Held through a pointer that stays, so that
  // nothing is freed at exit.
  const bool small = number >= 0 && number < kSmall;
  using Key = std::tuple<std::string, std::vector<std::u16string>, bool>;
  static auto* kept_formats = new std::map<Key, UNumberFormat*>;
  auto& kept = *kept_formats;
  auto it = kept.find({name, sets, small});
  if (small && it == kept.end()) {
    // All the rules, where they were read for another number, serve as well.
    const auto whole = kept.find({name, sets, false});
    if (whole != kept.end() && whole->second != nullptr) it = whole;
  }
  if (it == kept.end()) {
    std::u16string rules = NeededRules(name, sets, small);
    if (rules.empty()) {
      // A region's own rules may hold only some sets (es_419): the others
      // are the language's.
      char language[16] = "";
      UErrorCode status = U_ZERO_ERROR;
      uloc_getLanguage(name.c_str(), language, sizeof language, &status);
      if (U_SUCCESS(status) && *language != '\0' && name != language) {
        rules = NeededRules(language, sets, small);
      }
    }
    UNumberFormat* format = nullptr;
    if (!rules.empty()) {
      UErrorCode status = U_ZERO_ERROR;
      UParseError error;
      format = unum_open(UNUM_PATTERN_RULEBASED, rules.data(), static_cast<int32_t>(rules.size()),
                         name.c_str(), &error, &status);
      if (U_FAILURE(status) && format != nullptr) {
        unum_close(format);
        format = nullptr;
      }
    }
    it = kept.emplace(Key{name, sets, small}, format).first;
  }
  if (it->second == nullptr) return 0;
  UErrorCode status = U_ZERO_ERROR;
  unum_setTextAttribute(it->second, UNUM_DEFAULT_RULESET, used.data(),
                        static_cast<int32_t>(used.size()), &status);
  UChar words[256];
  int32_t words_length = unum_format(it->second, number, words, 256, nullptr, &status);
  if (U_FAILURE(status) || words_length <= 0 || words_length >= 256) return 0;
  // Some rules put soft hyphens between the parts of a long word.
  words_length = static_cast<int32_t>(std::remove(words, words + words_length, 0x00AD) - words);
  return ToUtf8(words, words_length, out, capacity);
}

namespace {

// The plural rules of `name`, read once for the run (the program has one
// thread) and held through a pointer that stays; null where ICU has none.
UPluralRules* PluralRulesOf(const std::string& name) {
  static auto* kept_rules = new std::map<std::string, UPluralRules*>;
  auto it = kept_rules->find(name);
  if (it == kept_rules->end()) {
    UErrorCode status = U_ZERO_ERROR;
    UPluralRules* rules = uplrules_open(name.c_str(), &status);
    if (U_FAILURE(status) && rules != nullptr) {
      uplrules_close(rules);
      rules = nullptr;
    }
    it = kept_rules->emplace(name, rules).first;
  }
  return it->second;
}

}  // namespace

// Writes the CLDR plural category ("one", "few", "many", "other") of the
// whole number `number` in the language of `locale`; returns its length, or 0
// where ICU has no plural rules of that language.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_plural(const char* locale,
                                                                          int number, char* out,
                                                                          int capacity) {
  if (locale == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UPluralRules* rules = PluralRulesOf(name);
  if (rules == nullptr) return 0;
  UErrorCode status = U_ZERO_ERROR;
  UChar keyword[16];
  const int32_t length = uplrules_select(rules, number, keyword, 16, &status);
  if (U_FAILURE(status) || length <= 0 || length >= 16) return 0;
  return ToUtf8(keyword, length, out, capacity);
}

// Writes the names of `locale`'s language, each followed by a line break:
// the months written with a day, standing alone, and both abbreviated (12
// each), the weekdays and their abbreviations from Sunday (7 each), and the
// AM and PM markers; returns the length, or 0 where ICU has no names of the
// language itself or they do not fit.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_names(const char* locale,
                                                                         char* out, int capacity) {
  if (locale == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format =
      udat_open(UDAT_NONE, UDAT_FULL, name.c_str(), nullptr, 0, nullptr, 0, &status);
  if (U_FAILURE(status) || format == nullptr) return 0;
  std::string names;
  const bool known = Known(name, udat_getLocaleByType(format, ULOC_ACTUAL_LOCALE, &status), true);
  const struct {
    UDateFormatSymbolType type;
    int first, count;
  } kLists[] = {
      {UDAT_MONTHS, 0, 12},       {UDAT_STANDALONE_MONTHS, 0, 12},
      {UDAT_SHORT_MONTHS, 0, 12}, {UDAT_STANDALONE_SHORT_MONTHS, 0, 12},
      {UDAT_WEEKDAYS, 1, 7},      {UDAT_SHORT_WEEKDAYS, 1, 7},
      {UDAT_AM_PMS, 0, 2},
  };
  for (const auto& list : kLists) {
    for (int i = list.first; known && U_SUCCESS(status) && i < list.first + list.count; ++i) {
      UChar symbol[128];
      const int32_t length = udat_getSymbols(format, list.type, i, symbol, 128, &status);
      char utf8[512];
      if (U_FAILURE(status) || length <= 0 || length >= 128 ||
          ToUtf8(symbol, length, utf8, sizeof utf8) == 0) {
        status = U_ILLEGAL_ARGUMENT_ERROR;
        break;
      }
      (names += utf8) += '\n';
    }
  }
  udat_close(format);
  if (!known || U_FAILURE(status) || names.size() >= static_cast<std::size_t>(capacity)) return 0;
  std::memcpy(out, names.c_str(), names.size() + 1);
  return static_cast<int>(names.size());
}

namespace {

// Appends the strings of the table `table` of a unit's names to `out`, one
// line each: the grammatical case ("" for the nominative), the plural
// category and the pattern ("{0} дня"); "name" and the display name.
void AppendUnitForms(UResourceBundle* table, const char* grammatical_case, std::string& out) {
  const int32_t size = ures_getSize(table);
  for (int32_t i = 0; i < size; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* item = ures_getByIndex(table, i, nullptr, &status);
    if (U_FAILURE(status) || item == nullptr) {
      if (item != nullptr) ures_close(item);
      continue;
    }
    const char* key = ures_getKey(item);
    if (key != nullptr && ures_getType(item) == URES_TABLE && std::strcmp(key, "case") == 0 &&
        *grammatical_case == '\0') {
      const int32_t cases = ures_getSize(item);
      for (int32_t c = 0; c < cases; ++c) {
        UErrorCode case_status = U_ZERO_ERROR;
        UResourceBundle* one_case = ures_getByIndex(item, c, nullptr, &case_status);
        if (U_SUCCESS(case_status) && one_case != nullptr && ures_getKey(one_case) != nullptr &&
            ures_getType(one_case) == URES_TABLE) {
          AppendUnitForms(one_case, ures_getKey(one_case), out);
        }
        if (one_case != nullptr) ures_close(one_case);
      }
    } else if (key != nullptr && ures_getType(item) == URES_STRING &&
               std::strcmp(key, "per") != 0 && std::strcmp(key, "gender") != 0) {
      int32_t length = 0;
      const UChar* text = ures_getString(item, &length, &status);
      char utf8[256];
      if (U_SUCCESS(status) && ToUtf8(text, length, utf8, sizeof utf8) > 0 &&
          std::strchr(utf8, '\n') == nullptr && std::strchr(utf8, '\t') == nullptr) {
        const bool name = std::strcmp(key, "dnam") == 0;
        out += name ? "name" : grammatical_case;
        out += '\t';
        out += name ? "other" : key;
        out += '\t';
        out += utf8;
        out += '\n';
      }
    }
    ures_close(item);
  }
}

// Appends the counted forms of the field `field` ("day") that the relative
// times of `name` hold ("om {0} dagar", "{0} dagar" of "{0} dagar sedan"),
// as lines of the
// case "future" or "past": some languages' unit names are of another word
// ("dygn") than the one people count days in.
void AppendRelativeForms(const std::string& name, const char* field, std::string& out) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(nullptr, name.c_str(), &status);
  UResourceBundle* fields = ures_getByKey(bundle, "fields", nullptr, &status);
  UResourceBundle* entry = ures_getByKey(fields, field, nullptr, &status);
  UResourceBundle* relative = ures_getByKey(entry, "relativeTime", nullptr, &status);
  for (const char* way : {"future", "past"}) {
    UErrorCode way_status = status;
    UResourceBundle* patterns = ures_getByKey(relative, way, nullptr, &way_status);
    for (int32_t i = 0; U_SUCCESS(way_status) && i < ures_getSize(patterns); ++i) {
      UErrorCode item_status = U_ZERO_ERROR;
      UResourceBundle* item = ures_getByIndex(patterns, i, nullptr, &item_status);
      int32_t length = 0;
      const UChar* text =
          U_SUCCESS(item_status) ? ures_getString(item, &length, &item_status) : nullptr;
      char utf8[256];
      if (text != nullptr && U_SUCCESS(item_status) && ures_getKey(item) != nullptr &&
          ToUtf8(text, length, utf8, sizeof utf8) > 0) {
        // Up to the word after "{0}" and a blank ("через {0} недель").
        const std::string pattern = utf8;
        const std::size_t at = pattern.find("{0} ");
        if (at != std::string::npos) {
          std::size_t end = at + 4;
          while (end < pattern.size() && pattern[end] != ' ' && pattern[end] != '\n' &&
                 pattern[end] != '\t') {
            ++end;
          }
          if (end > at + 4) {
            ((out += way) += '\t') += ures_getKey(item);
            ((out += '\t') += pattern.substr(0, end)) += '\n';
          }
        }
      }
      if (item != nullptr) ures_close(item);
    }
    if (patterns != nullptr) ures_close(patterns);
  }
  for (UResourceBundle* b : {relative, entry, fields, bundle}) {
    if (b != nullptr) ures_close(b);
  }
}

}  // namespace

// Writes what the CLDR data of `locale` know of the long name of the unit of
// time `unit` ("day", "week", "month", "year", "hour", "minute", "second")
// counted `number` times, as UTF-8 lines with a final NUL into `out`: the
// unit's grammatical gender (empty where none is given), the plural category
// of `number` ("one", "few", ...), then one line per form: its case (empty for
// the nominative), a tab, its plural category, a tab, its pattern ("{0} дня",
// or "يومان" with no number in it); a line of the case "person" with the
// gender of the unit counting a person's time for a pattern; forms of the
// unit's relative times ("om
// {0} dagar") last, of the case "future" or "past". Returns the length, or 0 where ICU has no
// unit names of the locale's language or they do not fit.
extern "C" __attribute__((visibility("default"))) int quenvik_cldr_unit_forms(const char* locale,
                                                                              const char* unit,
                                                                              int number, char* out,
                                                                              int capacity) {
  if (locale == nullptr || unit == nullptr || out == nullptr || capacity <= 0) return 0;
  const std::string name = IcuLocale(locale);
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(U_ICUDATA_NAME "-unit", name.c_str(), &status);
  if (U_FAILURE(status) || bundle == nullptr) {
    if (bundle != nullptr) ures_close(bundle);
    return 0;
  }
  std::string text;
  if (Known(name, ures_getLocaleByType(bundle, ULOC_ACTUAL_LOCALE, &status), true)) {
    UResourceBundle* units = ures_getByKey(bundle, "units", nullptr, &status);
    UResourceBundle* duration = ures_getByKey(units, "duration", nullptr, &status);
    UResourceBundle* forms = ures_getByKey(duration, unit, nullptr, &status);
    if (U_SUCCESS(status)) {
      UErrorCode gender_status = U_ZERO_ERROR;
      int32_t length = 0;
      const UChar* gender = ures_getStringByKey(forms, "gender", &length, &gender_status);
      char utf8[64] = "";
      if (U_SUCCESS(gender_status)) ToUtf8(gender, length, utf8, sizeof utf8);
      UPluralRules* rules = PluralRulesOf(name);
      if (rules == nullptr) status = U_MISSING_RESOURCE_ERROR;
      UChar keyword[32];
      const int32_t keyword_length =
          U_SUCCESS(status)
              ? uplrules_select(rules, number < 0 ? -number : number, keyword, 32, &status)
              : 0;
      char category[64];
      if (U_SUCCESS(status) && ToUtf8(keyword, keyword_length, category, sizeof category) > 0) {
        ((text += utf8) += '\n') += category;
        text += '\n';
        AppendUnitForms(forms, "", text);
        AppendRelativeForms(name, unit, text);
        // The gender of the word for the unit when it counts a person's time
        // ("dag", where the unit's own name is "dygn").
        UErrorCode person_status = U_ZERO_ERROR;
        UResourceBundle* person = ures_getByKey(duration, (std::string(unit) + "-person").c_str(),
                                                nullptr, &person_status);
        const UChar* person_gender = ures_getStringByKey(person, "gender", &length, &person_status);
        // Only where that unit has no names of its own: else its gender is of
        // those ("doba"), not of the word of the relative times ("dzień").
        UErrorCode names_status = U_ZERO_ERROR;
        int32_t names_length = 0;
        ures_getStringByKey(person, "other", &names_length, &names_status);
        if (U_SUCCESS(person_status) && U_FAILURE(names_status) &&
            ToUtf8(person_gender, length, utf8, sizeof utf8) > 0) {
          ((text += "person\t\t") += utf8) += '\n';
        }
        if (person != nullptr) ures_close(person);
      }
    }
    ures_close(forms);
    ures_close(duration);
    ures_close(units);
  }
  ures_close(bundle);
  if (text.empty() || text.size() >= static_cast<std::size_t>(capacity)) return 0;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}
