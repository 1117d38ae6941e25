#include "spoken/counts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include "dates/cldr.h"
#include "spoken/cldr_language.h"
#include "spoken/french.h"
#include "spoken/scan.h"
#include "spoken/turkic_numbers.h"

namespace quenvik::spoken {
namespace {

constexpr std::string_view kUnits[] = {"day", "week", "month", "year", "hour", "minute", "second"};

// The names of English, German and French, as the CLDR data have them (with
// German's cases), so that these languages need no ICU and agree on Windows
// too. `dative_other` and `genitive_one` only in German.
struct BuiltInName {
  std::string_view language;
  std::string_view unit;
  std::string_view gender;
  std::string_view one;
  std::string_view other;
  std::string_view dative_other;
  std::string_view genitive_one;
};

constexpr BuiltInName kBuiltIn[] = {
    {"en", "day", "", "day", "days", "", ""},
    {"en", "week", "", "week", "weeks", "", ""},
    {"en", "month", "", "month", "months", "", ""},
    {"en", "year", "", "year", "years", "", ""},
    {"en", "hour", "", "hour", "hours", "", ""},
    {"en", "minute", "", "minute", "minutes", "", ""},
    {"en", "second", "", "second", "seconds", "", ""},
    {"de", "day", "masculine", "Tag", "Tage", "Tagen", "Tages"},
    {"de", "week", "feminine", "Woche", "Wochen", "Wochen", "Woche"},
    {"de", "month", "masculine", "Monat", "Monate", "Monaten", "Monats"},
    {"de", "year", "neuter", "Jahr", "Jahre", "Jahren", "Jahres"},
    {"de", "hour", "feminine", "Stunde", "Stunden", "Stunden", "Stunde"},
    {"de", "minute", "feminine", "Minute", "Minuten", "Minuten", "Minute"},
    {"de", "second", "feminine", "Sekunde", "Sekunden", "Sekunden", "Sekunde"},
    {"fr", "day", "masculine", "jour", "jours", "", ""},
    {"fr", "week", "feminine", "semaine", "semaines", "", ""},
    {"fr", "month", "masculine", "mois", "mois", "", ""},
    {"fr", "year", "masculine", "an", "ans", "", ""},
    {"fr", "year", "feminine", "année", "années", "", ""},  // said as often
    {"fr", "hour", "feminine", "heure", "heures", "", ""},
    {"fr", "minute", "feminine", "minute", "minutes", "", ""},
    {"fr", "second", "feminine", "seconde", "secondes", "", ""},
};

std::string Category(std::string_view language, long long number) {
  const unsigned long long n = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                          : static_cast<unsigned long long>(number);
  if (language == "fr") {
    if (n <= 1) return "one";
    return n % 1000000 == 0 ? "many" : "other";
  }
  return n == 1 ? "one" : "other";
}

// Each built-in name of `unit` in `language`; a French year has two.
std::vector<UnitNames> BuiltInNames(std::string_view language, std::string_view unit,
                                    long long number) {
  std::vector<UnitNames> out;
  for (const BuiltInName& b : kBuiltIn) {
    if (b.language != language || b.unit != unit) continue;
    UnitNames names;
    names.gender = b.gender;
    names.category = Category(language, number);
    const auto add = [&](std::string_view grammatical_case, std::string_view category,
                         std::string_view noun) {
      names.forms.push_back(
          {std::string(grammatical_case), std::string(category), "{0} " + std::string(noun)});
    };
    add("", "one", b.one);
    add("", "other", b.other);
    if (!b.dative_other.empty()) {
      for (std::string_view c : {"accusative", "dative", "genitive"}) {
        add(c, "one", c == "genitive" ? b.genitive_one : b.one);
        add(c, "other", c == "dative" ? b.dative_other : b.other);
      }
    }
    out.push_back(std::move(names));
  }
  return out;
}

UnitNames ParseUnitNames(std::string_view lines) {
  UnitNames names;
  const auto line = [&lines]() {
    const std::size_t end = lines.find('\n');
    const std::string_view l = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    return l;
  };
  names.gender = line();
  names.category = line();
  while (!lines.empty()) {
    const std::string_view l = line();
    const std::size_t tab1 = l.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : l.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    if (l.substr(0, tab1) == "person") {
      names.relative_gender = l.substr(tab2 + 1);
      continue;
    }
    names.forms.push_back({std::string(l.substr(0, tab1)),
                           std::string(l.substr(tab1 + 1, tab2 - tab1 - 1)),
                           std::string(l.substr(tab2 + 1))});
  }
  return names;
}

// The genders of the units where the CLDR data give none.
struct UnitGender {
  std::string_view language;
  std::string_view unit;
  std::string_view gender;
};
constexpr UnitGender kGenders[] = {
    {"bg", "day", "masculine"},   {"bg", "week", "feminine"},  {"bg", "month", "masculine"},
    {"bg", "year", "feminine"},   {"bg", "hour", "masculine"}, {"bg", "minute", "feminine"},
    {"bg", "second", "feminine"},
};

// Words people count a unit in that the CLDR data do not name: Norwegian
// counts days in "dager", where the data have only "døgn".
struct OtherName {
  std::string_view language;
  std::string_view unit;
  std::string_view gender;
  std::string_view one;
  std::string_view other;
};
constexpr OtherName kOtherNames[] = {
    {"nb", "day", "masculine", "dag", "dager"},
    // "päev", where the data have "ööpäev" and the relative times "päeva".
    {"et", "day", "", "päev", "päeva"},
};

// Whether `names` count with a form of their own: not only relative times.
bool Counts(const UnitNames& names) {
  return std::any_of(names.forms.begin(), names.forms.end(), [](const CountForm& f) {
    return f.grammatical_case != "future" && f.grammatical_case != "past" &&
           f.grammatical_case != "name";
  });
}

std::vector<UnitNames> NamesOf(const std::string& locale, std::string_view unit, long long number) {
  const std::string base = BaseLanguage(locale);
  if (base == "en" || base == "de" || base == "fr") return BuiltInNames(base, unit, number);
  // Plural rules look at the last digits of a long number.
  const long long clamped = number > 999999999 || number < -999999999
                                ? 1000000000 + std::llabs(number % 1000000000)
                                : number;
  const int n = static_cast<int>(std::llabs(clamped));
  UnitNames names = ParseUnitNames(dates::CldrUnitForms(locale, std::string(unit), n));
  // A region that names only some forms of its own ("pt_PT"): its language's.
  if (!Counts(names) && base != locale) {
    UnitNames language = ParseUnitNames(dates::CldrUnitForms(base, std::string(unit), n));
    if (Counts(language)) names = std::move(language);
  }
  if (names.forms.empty()) return {};
  for (const UnitGender& g : kGenders) {
    if (names.gender.empty() && g.language == base && g.unit == unit) names.gender = g.gender;
  }
  // The words people count in first: a form of the same length that both
  // name is theirs ("päeva").
  std::vector<UnitNames> out;
  for (const OtherName& o : kOtherNames) {
    if (o.language != base || o.unit != unit) continue;
    UnitNames other;
    other.gender = o.gender;
    other.category = names.category;
    other.forms = {{"", "one", "{0} " + std::string(o.one)},
                   {"", "other", "{0} " + std::string(o.other)}};
    out.push_back(std::move(other));
  }
  out.push_back(std::move(names));
  return out;
}

// The noun of a form's pattern and whether the number goes before it;
// nullopt for a pattern with text before the number.
struct Noun {
  std::string_view word;
  bool with_number = true;
  std::string_view before;    // the words before the number of a relative time ("через ")
  bool number_after = false;  // the noun comes first: "siku {0}", "יום {0}"
};
std::optional<Noun> NounOf(const CountForm& form) {
  std::string_view pattern = form.pattern;
  const std::size_t at = pattern.find("{0}");
  if (at == std::string_view::npos) return Noun{pattern, false, {}};
  const bool relative = form.grammatical_case == "future" || form.grammatical_case == "past";
  if (at != 0 && !relative) {
    // A noun and then the number, and nothing else.
    std::string_view word = pattern.substr(0, at);
    while (word.ends_with(' ')) word.remove_suffix(1);
    if (at + 3 != pattern.size() || word.empty() || word.find('{') != std::string_view::npos) {
      return std::nullopt;
    }
    return Noun{word, true, {}, true};
  }
  std::string_view word = pattern.substr(at + 3);
  for (bool more = true; more;) {
    more = false;
    for (std::string_view blank : {" ", "\u00a0", "\u202f"}) {
      if (word.starts_with(blank)) {
        word.remove_prefix(blank.size());
        more = true;
      }
    }
  }
  if (word.empty()) return std::nullopt;
  return Noun{word, true, pattern.substr(0, at)};
}

// The bytes of blanks at `i`, the ones that do not break a line too.
std::size_t BlanksAt(std::string_view s, std::size_t i) {
  std::size_t n = 0;
  for (bool more = true; more;) {
    more = false;
    for (std::string_view blank : {" ", "\u00a0", "\u202f"}) {
      if (s.substr(i + n).starts_with(blank)) {
        n += blank.size();
        more = true;
      }
    }
  }
  return n;
}

// Whether the word at the start of `s` is `noun` and ends there. Words of
// Chinese and Japanese letters run on without a blank ("天到"), so those end
// where the noun does.
bool NounAt(std::string_view s, std::string_view noun) {
  if (!s.starts_with(noun)) return false;
  if (noun.size() >= 3) {
    const auto lead = static_cast<unsigned char>(noun[noun.size() - 3]);
    if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000 .. U+9FFF
  }
  return !scan::At(s, noun.size(), scan::IsWordByte);
}

std::string_view Lowered(std::string_view word, std::string& buffer) {
  buffer.assign(word);
  for (char& c : buffer) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return buffer;
}

// The sign in the languages ICU spells out no numbers of, whose voices do
// not say the "-" of "-1".
struct MinusWord {
  std::string_view language;
  std::string_view word;
};
constexpr MinusWord kMinusWords[] = {
    {"gu", "માઇનસ"}, {"ia", "minus"}, {"kn", "ಮೈನಸ್"}, {"ml", "മൈനസ്"}, {"mr", "उणे"},
    {"or", "ମାଇନସ"}, {"pa", "ਮਾਈਨਸ"}, {"sd", "منفي"}, {"si", "ඍණ"},   {"te", "మైనస్"},
    {"tt", "минус"}, {"ug", "مىنۇس"}, {"ur", "منفی"},
};

// The words of the sign of a number below zero in `locale`'s language, with
// the blank after them ("ناقص "); "-" where neither ICU nor our table has it.
std::string MinusBefore(const std::string& locale) {
  const std::string minus_one = dates::CldrSpellOut(locale, "%spellout-numbering", -1);
  const std::string one = dates::CldrSpellOut(locale, "%spellout-numbering", 1);
  if (one.empty() || minus_one.size() <= one.size() || !minus_one.ends_with(one)) {
    const std::string base = BaseLanguage(locale);
    for (const MinusWord& m : kMinusWords) {
      if (m.language == base) return std::string(m.word) + " ";
    }
    return "-";
  }
  std::string minus = minus_one.substr(0, minus_one.size() - one.size());
  while (!minus.empty() && minus.back() == ' ') minus.pop_back();
  return minus.empty() ? "-" : minus + " ";
}

// A form found after a count, and the one it becomes.
struct Agreement {
  std::size_t noun_begin = 0;
  std::size_t noun_end = 0;
  std::string replacement;  // of the noun, or of the count and the noun
  bool number_in_word = false;
  bool number_after = false;  // the noun goes before the count
  std::string gender;
  std::string grammatical_case;
  std::string unit;
};

// The names of each unit counted some number of times, read once per sentence:
// its counts hold few numbers (one per interval code).
using NamesCache = std::map<std::pair<std::string_view, long long>, std::vector<UnitNames>>;

std::optional<Agreement> Agree(std::string_view text, const CountWrite& count,
                               const std::string& locale, std::string_view preposition_case,
                               NamesCache& cache) {
  const std::string minus = count.value < 0 ? MinusBefore(locale) : std::string();
  const std::size_t noun_begin =
      count.begin + count.length + BlanksAt(text, count.begin + count.length);
  const std::string_view at = text.substr(noun_begin);
  if (at.empty() || !scan::IsWordByte(at[0])) return std::nullopt;
  std::optional<Agreement> best;
  std::size_t best_length = 0;
  for (std::string_view unit : kUnits) {
    auto cached = cache.find({unit, count.value});
    if (cached == cache.end()) {
      cached =
          cache.emplace(std::pair{unit, count.value}, NamesOf(locale, unit, count.value)).first;
    }
    for (const UnitNames& names : cached->second) {
      // The longest form there: its cases; a relative time's first where
      // the text before the count is that time's ("через 21 недель").
      std::string_view found;
      std::vector<std::string_view> cases;
      std::vector<std::string_view> relative;
      const std::string_view before = text.substr(0, count.begin);
      for (const CountForm& form : names.forms) {
        const std::optional<Noun> noun = NounOf(form);
        if (!noun || !NounAt(at, noun->word) || noun->word.size() < found.size()) continue;
        if (noun->word.size() > found.size()) {
          cases.clear();
          relative.clear();
        }
        found = noun->word;
        cases.push_back(form.grammatical_case);
        std::string_view words = noun->before;
        while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
        if (!words.empty() && before.substr(0, before.find_last_not_of(' ') + 1).ends_with(words)) {
          relative.push_back(form.grammatical_case);
        }
      }
      if (found.empty() || found.size() <= best_length) continue;
      // The case to keep: a relative time's, else the preposition's, else the
      // nominative where the form is one, else the form's first.
      std::vector<std::string_view> order = relative;
      for (std::string_view c : cases) {
        if (c == preposition_case && !c.empty()) order.push_back(c);
      }
      for (std::string_view c : cases) {
        if (c.empty() || c == "name") order.push_back("");
      }
      for (std::string_view c : cases) order.push_back(c);
      const CountForm* chosen = nullptr;
      for (std::string_view c : order) {
        for (std::string_view category :
             {std::string_view(names.category), std::string_view("other")}) {
          for (const CountForm& form : names.forms) {
            // Never the display name: it has no number ("siku" for "siku {0}").
            // A count below zero goes after its noun only where its sign has
            // a word, which stays before the noun ("מינוס יום 1").
            const std::optional<Noun> noun = NounOf(form);
            if (chosen == nullptr && form.grammatical_case == c && form.category == category &&
                form.grammatical_case != "name" && noun && !(noun->number_after && minus == "-")) {
              chosen = &form;
            }
          }
        }
        if (chosen != nullptr) break;
      }
      if (chosen == nullptr) continue;
      const Noun noun = *NounOf(*chosen);
      Agreement a;
      a.noun_begin = noun_begin;
      a.noun_end = noun_begin + found.size();
      a.replacement = noun.word;
      a.number_in_word = !noun.with_number;
      a.number_after = noun.number_after;
      if (a.number_after && count.value < 0) a.replacement = minus + a.replacement;
      // A count below zero keeps its sign, said before the word: "ناقص يوم".
      if (a.number_in_word && count.value < 0) a.replacement = minus + a.replacement;
      a.gender = names.gender;
      if (std::all_of(cases.begin(), cases.end(),
                      [](std::string_view c) { return c == "future" || c == "past"; })) {
        a.gender = names.relative_gender;
      }
      std::string_view grammatical_case = chosen->grammatical_case;
      if (grammatical_case == "future" || grammatical_case == "past") {
        // The case whose form a relative time uses: "через {0} неделю" is the
        // accusative's "{0} неделю".
        grammatical_case = "";
        for (const CountForm& form : names.forms) {
          const std::optional<Noun> other = NounOf(form);
          if (form.grammatical_case != "future" && form.grammatical_case != "past" &&
              form.grammatical_case != "name" && form.category == chosen->category && other &&
              other->word == noun.word && other->with_number) {
            grammatical_case = form.grammatical_case;
            if (grammatical_case.empty()) break;
          }
        }
      }
      if (grammatical_case != "name") a.grammatical_case = grammatical_case;
      if (a.grammatical_case.empty()) a.grammatical_case = preposition_case;
      a.unit = unit;
      best = std::move(a);
      best_length = found.size();
    }
  }
  return best;
}

}  // namespace

UnitNames UnitNamesOf(const std::string& locale, std::string_view unit, long long number) {
  std::vector<UnitNames> names = NamesOf(locale, unit, number);
  return names.empty() ? UnitNames{} : std::move(names.front());
}

std::string_view GermanCaseAfter(std::string_view preposition) {
  std::string buffer;
  const std::string_view p = Lowered(preposition, buffer);
  if (scan::OneOf(p, {"in", "seit", "vor", "nach", "mit", "von", "aus", "bei", "zu", "binnen",
                      "nach", "ab", "zwischen"})) {
    return "dative";
  }
  if (scan::OneOf(p, {"für", "um", "durch", "gegen", "ohne", "über", "pro", "je"})) {
    return "accusative";
  }
  return {};
}

std::string_view GermanOne(std::string_view noun, std::string_view grammatical_case) {
  if (noun.empty() || !(noun[0] >= 'A' && noun[0] <= 'Z')) return "eins";
  bool feminine = false, neuter = false;
  for (const BuiltInName& b : kBuiltIn) {
    if (b.language != "de") continue;
    if (noun == b.one || noun == b.other || noun == b.dative_other || noun == b.genitive_one) {
      feminine = b.gender == "feminine";
      neuter = b.gender == "neuter";
    }
  }
  if (!feminine && !neuter) {
    feminine = scan::OneOf(noun, {"Nacht", "Viertelstunde", "Sekunde"});
    for (std::string_view end :
         {"e", "ung", "heit", "keit", "schaft", "ion", "tät", "ei", "zeit"}) {
      if (noun.ends_with(end) && !scan::OneOf(noun, {"Wochenende", "Ende"})) feminine = true;
    }
    neuter = scan::OneOf(noun, {"Wochenende", "Ende", "Mal", "Quartal", "Semester", "Jahrzehnt",
                                "Jahrhundert", "Jahrtausend", "Jahresende"});
  }
  if (grammatical_case == "dative") return feminine ? "einer" : "einem";
  if (grammatical_case == "genitive") return feminine ? "einer" : "eines";
  if (grammatical_case == "accusative" && !feminine && !neuter) return "einen";
  return feminine ? "eine" : "ein";
}

void AgreeCounts(Sentence& sentence, const std::string& language) {
  if (sentence.counts.empty() || language.empty()) return;
  // The region's own names where it speaks the language ("es_MX").
  const std::string& locale =
      sentence.settings != nullptr &&
              BaseLanguage(sentence.settings->cldr_locale) == BaseLanguage(language)
          ? sentence.settings->cldr_locale
          : language;
  const bool german = BaseLanguage(locale) == "de";
  std::string& text = sentence.text;
  NamesCache cache;
  for (std::size_t k = 0; k < sentence.counts.size(); ++k) {
    CountWrite& count = sentence.counts[k];
    if (count.begin > text.size() || count.length > text.size() - count.begin) continue;
    const std::string_view preposition_case =
        german ? GermanCaseAfter(scan::PreviousWord(text, count.begin)) : std::string_view();
    const std::optional<Agreement> a = Agree(text, count, locale, preposition_case, cache);
    if (!a) continue;
    // The end of what the next count or tag may not reach.
    std::size_t limit = text.size();
    if (k + 1 < sentence.counts.size()) limit = sentence.counts[k + 1].begin;
    for (const TagWrite& tag : sentence.tags) {
      if (tag.begin >= count.begin + count.length && tag.begin < limit) limit = tag.begin;
    }
    if (a->noun_end > limit) continue;
    const std::size_t from = a->number_in_word || a->number_after ? count.begin : a->noun_begin;
    const std::size_t old_length = a->noun_end - from;
    std::string replacement = a->replacement;
    if (a->number_after) {
      // "1 siku" is "siku 1": the count moves after its noun, its sign (in
      // words, in the replacement) stays before it.
      std::string number = text.substr(count.begin, count.length);
      if (count.value < 0 && count.value > std::numeric_limits<long long>::min() &&
          number.starts_with('-')) {
        number.erase(0, 1);
        count.value = -count.value;
      }
      count.begin += replacement.size() + 1;
      count.length = number.size();
      (replacement += ' ') += number;
    }
    text.replace(from, old_length, replacement);
    const long long delta =
        static_cast<long long>(replacement.size()) - static_cast<long long>(old_length);
    count.gender = a->gender;
    count.grammatical_case = a->grammatical_case;
    count.unit = a->unit;
    if (a->number_in_word) count.length = 0;
    for (std::size_t later = k + 1; later < sentence.counts.size(); ++later) {
      sentence.counts[later].begin =
          static_cast<std::size_t>(static_cast<long long>(sentence.counts[later].begin) + delta);
    }
    for (TagWrite& tag : sentence.tags) {
      if (tag.begin >= a->noun_end) {
        tag.begin = static_cast<std::size_t>(static_cast<long long>(tag.begin) + delta);
      }
    }
  }
}

namespace {

// The sentence with each count whose words `words_of` gives replaced by them;
// the tags and counts after it moved.
template <typename WordsOf>
Sentence ReplaceCounts(const Sentence& sentence, WordsOf words_of) {
  Sentence out = sentence;
  out.counts.clear();
  out.text.clear();
  std::size_t at = 0;
  std::size_t tag = 0;
  long long delta = 0;
  const auto copy_to = [&](std::size_t end) {
    for (; tag < out.tags.size() && out.tags[tag].begin < end; ++tag) {
      if (out.tags[tag].begin >= at) {
        out.tags[tag].begin =
            static_cast<std::size_t>(static_cast<long long>(out.tags[tag].begin) + delta);
      }
    }
    out.text.append(sentence.text, at, end - at);
    at = end;
  };
  for (const CountWrite& count : sentence.counts) {
    if (count.begin < at || count.begin > sentence.text.size() ||
        count.length > sentence.text.size() - count.begin) {
      continue;
    }
    const std::string words = count.length == 0 ? std::string() : words_of(count);
    copy_to(count.begin);
    CountWrite moved = count;
    moved.begin = out.text.size();
    if (!words.empty()) {
      moved.length = words.size();
      out.text += words;
      delta += static_cast<long long>(words.size()) - static_cast<long long>(count.length);
      at = count.begin + count.length;
      // An elided word joins the next one: "d'années".
      if (words.back() == '\'') {
        const std::size_t blanks = scan::Blanks(sentence.text, at);
        at += blanks;
        delta -= static_cast<long long>(blanks);
      }
    }
    out.counts.push_back(std::move(moved));
  }
  copy_to(sentence.text.size());
  return out;
}

}  // namespace

namespace {

// The one of a count before a noun where it is not ICU's number one: of
// every count ending in one, or (`compound`) of those above twenty. An empty
// gender is any.
struct CountOne {
  std::string_view language;
  std::string_view gender;
  bool compound;
  std::string_view word;
};
constexpr CountOne kCountOnes[] = {
    // "één dag": "een" is heard as the article.
    {"nl", "", false, "één"},
    // The article before a noun: "o zi", "un an".
    {"ro", "feminine", false, "o"},
    {"ro", "masculine", false, "un"},
    {"ro", "neuter", false, "un"},
    // "dvacet jedna dní": the one of a compound before the genitive plural
    // does not change.
    {"cs", "", true, "jedna"},
    {"sl", "masculine", false, "en"},
};

// Languages whose ICU words of counts are right only below a number ("dvaset
// ena" for Slovenian 21, "jednasto" for Slovak 100, "ükssada" for Estonian
// 100): from there on, the
// digits the voice reads, with the sign in words.
struct WordsBelow {
  std::string_view language;
  long long below;
};
constexpr WordsBelow kWordsBelow[] = {{"sl", 20}, {"sk", 100}, {"et", 100}, {"sr", 1000}};

// `words` with the last word of the count `value` as `CountOne` says.
std::string WithCountOne(std::string words, std::string_view language, const CountWrite& count) {
  const unsigned long long n = count.value < 0 ? 0ULL - static_cast<unsigned long long>(count.value)
                                               : static_cast<unsigned long long>(count.value);
  if (n % 10 != 1 || n % 100 == 11) return words;
  for (const CountOne& one : kCountOnes) {
    // Only before a noun of time, but where the word is the number itself.
    const bool noun = !count.unit.empty() || (one.gender.empty() && !one.compound);
    if (one.language != language || !noun || (one.compound ? n < 21 : n != 1) ||
        (!one.gender.empty() && one.gender != count.gender)) {
      continue;
    }
    const std::size_t last = words.find_last_of(' ');
    return words.replace(last == std::string::npos ? 0 : last + 1, std::string::npos, one.word);
  }
  return words;
}

}  // namespace

Sentence WithCountWords(const Sentence& sentence, std::string_view voice_language) {
  if (sentence.counts.empty() || sentence.settings == nullptr) return sentence;
  const std::string base = BaseLanguage(voice_language);
  // The region's own words where it speaks the voice's language ("es_MX"),
  // else the voice's language's, as AgreeCounts chose the nouns (Windows has
  // no CLDR locale of the region).
  const std::string& region = sentence.settings->cldr_locale;
  const std::string locale = BaseLanguage(region) == base ? region : std::string(voice_language);
  return ReplaceCounts(sentence, [&](const CountWrite& count) {
    if (count.value > 999999999 || count.value < -999999999) return std::string();
    for (const WordsBelow& w : kWordsBelow) {
      if (w.language == base && std::llabs(count.value) >= w.below) {
        return count.value < 0 ? MinusBefore(locale) + std::to_string(-count.value) : std::string();
      }
    }
    // The rule sets to try, the most fitting first: Chinese counts its
    // units with "两" for 2, Cantonese with "兩".
    std::vector<std::string> sets;
    if (!count.unit.empty() && (base == "zh" || base == "yue")) {
      sets.push_back("%spellout-cardinal-alternate2");
    }
    std::vector<std::string> genders;
    if (count.gender == "common") {
      genders = {"common", "reale"};
    } else if (!count.gender.empty()) {
      genders = {count.gender};
    }
    for (const std::string& g : genders) {
      if (!count.grammatical_case.empty()) {
        sets.push_back("%spellout-cardinal-" + g + "-" + count.grammatical_case);
      }
      sets.push_back("%spellout-cardinal-" + g);
    }
    // Without a rule set of the noun's gender, the plain one where the
    // language's numbers are spelt out anyway, and for the sign.
    if (count.value < 0 || SpellsOut(voice_language)) {
      sets.push_back("%spellout-cardinal");
      sets.push_back("%spellout-numbering");
    }
    std::string words;
    for (std::size_t s = 0; s < sets.size() && words.empty(); ++s) {
      words = dates::CldrSpellOut(locale, sets[s], static_cast<int>(count.value));
    }
    // Languages ICU has no rules of, whose voices read no digits well.
    if (words.empty()) words = TurkicCardinal(base, count.value);
    // Digits with the sign in words, where the voice would not say "-".
    if (words.empty() && count.value < 0) {
      const std::string minus = MinusBefore(locale);
      if (minus != "-") return minus + std::to_string(-count.value);
    }
    return words.empty() ? words : WithCountOne(std::move(words), base, count);
  });
}

Sentence WithFrenchMillions(const Sentence& sentence, FrenchNumbers numbers) {
  if (sentence.counts.empty()) return sentence;
  return ReplaceCounts(sentence, [&](const CountWrite& count) {
    const long long n = count.value < 0 ? -count.value : count.value;
    const long long millions = n / 1000000;
    if (n == 0 || n % 1000000 != 0 || millions > 999999) return std::string();
    // Only before a noun: "un million de minutes".
    const std::size_t after = count.begin + count.length;
    if (scan::NextWord(sentence.text, after).empty() ||
        !scan::At(sentence.text, after, [](char c) { return c == ' '; })) {
      return std::string();
    }
    std::string words = count.value < 0 ? "moins " : "";
    words += FrenchCardinal(static_cast<int>(millions), numbers);
    words += millions == 1 ? " million " : " millions ";
    const std::string_view noun = scan::NextWord(sentence.text, after);
    const bool vowel = std::string_view("aeiouhAEIOUH").find(noun[0]) != std::string_view::npos ||
                       noun.starts_with("é") || noun.starts_with("É");
    words += vowel ? "d'" : "de";
    return words;
  });
}

}  // namespace quenvik::spoken
