// What the listener hears: the real espeak-ng phonemizer over the text the
// engine is finally given, compared with what a native speaker says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engines/espeak_engine.h"
#include "spoken/english.h"
#include "spoken/french.h"
#include "spoken/german.h"
#include "spoken/words.h"
#include "tests/support/phonemizer.h"

namespace quenvik::engines {
namespace {

// The phonemes a voice says for words, through the shared engine; each
// listener picks its voice by description (again before it hears, when
// another listener chose a voice since).
class Listener {
 public:
  explicit Listener(const std::string& voice) {
    const Phonemizer phonemizer = SharedPhonemizer();
    heard_ = &phonemizer.heard;
    engine_ = &phonemizer.engine;
    const std::vector<std::string> voices = engine_->ListVoices();
    const auto it = std::find(voices.begin(), voices.end(), voice);
    if (it == voices.end()) {
      throw EngineError("the espeak-ng voice \"" + voice +
                        "\" is not installed: install Debian's espeak-ng-data "
                        "(bash scripts/deps.sh)");
    }
    index_ = static_cast<std::size_t>(it - voices.begin());
    Select();
  }
  std::string Hear(const std::string& words) {
    if (Selected() != index_) Select();
    heard_->clear();
    engine_->Speak(words);
    return *heard_;
  }

 private:
  static std::size_t& Selected() {
    static std::size_t selected = 0;
    return selected;
  }
  void Select() {
    engine_->SelectVoice(index_);
    Selected() = index_;
  }

  std::string* heard_;
  VoiceEngine* engine_;
  std::size_t index_ = 0;
};

struct Heard {
  const char* words;
  const char* ipa;
};

// What a voice says for a typed text, through the words its language gets
// (the regional settings of the United States unless given).
std::string HearText(Listener& listener, const std::string& text, std::string_view language,
                     const dates::RegionalSettings* settings = nullptr) {
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  return listener.Hear(spoken::Words({text, {}, settings ? settings : &kUs}, language));
}

// Typed texts as each voice says them, through the words of its language.
void ExpectTextHeard(const std::string& voice, std::string_view language,
                     std::initializer_list<Heard> cases) {
  Listener listener(voice);
  for (const Heard& c : cases) {
    EXPECT_EQ(HearText(listener, c.words, language), c.ipa) << voice << ": " << c.words;
  }
}

void ExpectHeard(const std::string& voice, std::initializer_list<Heard> cases) {
  Listener listener(voice);
  for (const Heard& c : cases) EXPECT_EQ(listener.Hear(c.words), c.ipa) << voice << ": " << c.words;
}

// Words the voices said wrongly as written, and say right as respelt.
TEST(Listening, RespeltWords) {
  ExpectHeard("German", {
                            {"zweitausendsechsundzwanzig", "tsvˈaɪtaʊzənt zˈɛksˌʊnttsvˌantsɪç"},
                            {"zweitausendfünf", "tsvˈaɪtaʊzənt fˈynf"},
                            {"tausendsechsundsechzig", "tˈaʊzənt zˈɛksˌʊndzˌɛçtsɪç"},
                            {"sechster", "zˈɛkstɜ"},
                            {"sechsten", "zˈɛkstən"},
                            {"sechste", "zˈɛkstə"},
                        });
  ExpectHeard("French (France)", {
                                     {"vingt heures", "vˈɛ̃t ˈœʁ"},
                                     {"quatre-vingt-onze", "kˈatʁvˈɛ̃ ˈɔ̃z"},
                                 });
}

// The markers are said as their letters, [eɪ ɛm] and [piː ɛm], never as the
// word "am" nor "uh em".
TEST(Listening, EnglishMarkers) {
  for (const char* voice : {"English (Great Britain)", "English (America)"}) {
    Listener listener(voice);
    for (const char* words : {"nine thirty AM", "It's twelve thirty AM.", "at nine AM, on Monday",
                              "three PM", "three oh five PM and twenty-one seconds"}) {
      const std::string heard = listener.Hear(words);
      const bool pm = std::string_view(words).find("PM") != std::string_view::npos;
      EXPECT_NE(heard.find(pm ? "pˌiːˈɛm" : "ˌeɪˈɛm"), std::string::npos)
          << voice << ": " << words << ": " << heard;
    }
  }
}

// Whole sentences as the words library writes them, heard as a native
// listener expects.
TEST(Listening, WholeSentences) {
  ExpectHeard("English (Great Britain)",
              {{"It's nine thirty AM on Saturday, the first of February, two thousand and three.",
                "ɪts nˈaɪn θˈɜːti ˌeɪˈɛm ˌɒn sˈatədˌeɪ ðə fˈɜːst ɒv fˈɛbɹuːəɹi tˈuː θˈaʊzənd and "
                "θɹˈiː"}});
  ExpectHeard("English (America)",
              {{"December thirteenth, twenty twenty-six, at eight oh five PM and seven seconds",
                "dᵻsˈɛmbɚ θˈɜːtiːnθ twˈɛnti twˈɛntisˈɪks æɾ ˈeɪt ˈoʊ fˈaɪv pˌiːˈɛm ænd sˈɛvən "
                "sˈɛkəndz"}});
  ExpectHeard("German",
              {{"Es ist zwanzig Uhr fünf am Sonntag, dem sechsten Dezember "
                "zweitausendsechsundzwanzig.",
                "ɛsɪst tsvˈantsɪç ˈuːɾ fˈynf am zˈɔntɑːk deːm zˈɛkstən deːtsˈɛmbɜ tsvˈaɪtaʊzənt "
                "zˈɛksˌʊnttsvˌantsɪç"},
               {"Heute ist der sechste Dezember zweitausendsechsundzwanzig um fünfzehn Uhr, fünf "
                "Minuten und einundzwanzig Sekunden.",
                "hˈɔøtə ɪst dɛɾ zˈɛkstə deːtsˈɛmbɜ tsvˈaɪtaʊzənt zˈɛksˌʊnttsvˌantsɪç ʊm fˈynftseːn "
                "ˈuːɾ fˈynf miːnˈuːtən ʊnt ˈaɪnˌʊnttsvˌantsɪç zeːkˈʊndən"}});
  ExpectHeard("French (France)",
              {{"Il est vingt heures cinq, le dimanche treize décembre deux mille vingt-six.",
                "il ɛ vˈɛ̃t ˈœʁ sˈɛ̃k lə- dimˈɑ̃ʃ tʁˈɛz desˈɑ̃bʁ dˈø mˈil vˈɛ̃tsˈis"},
               {"vingt et un janvier mille neuf cent quatre-vingt-onze à vingt et une heures, une "
                "minute et une seconde",
                "vˈɛ̃t e œ̃ ʒɑ̃vjˈe mˈil nˈœf sˈɑ̃ kˈatʁvˈɛ̃ ˈɔ̃z a vˈɛ̃t e yn ˈœʁ yn minˈyt e yn "
                "səɡˈɔ̃d"}});
  ExpectHeard("French (Belgium)", {{"le premier juillet mille neuf cent nonante et un",
                                    "lə- pʁəmjˈe ʒyijˈɛ mˈil nˈœf sˈɑ̃ nonˈɑ̃t e ˈœ̃"}});
}

// An hour and its minutes that tags of their own wrote: one time where a
// colon joins them, numbers where a blank parts them; never "zero seven".
TEST(Listening, ClockTagsOfTheirOwn) {
  static const dates::RegionalSettings kUs = dates::RegionalSettings::UsEnglish();
  const dates::DateTime v = dates::DateTime::FromCivil(2026, 12, 14, 7, 5, 9);
  const struct {
    const char* voice;
    const char* language;
    const char* joined;  // "07:05"
    const char* apart;   // "07 05"
  } kCases[] = {
      {"English (America)", "en-us", "ˈoʊ sˈɛvən ˈoʊ fˈaɪv", "sˈɛvən fˈaɪv"},
      {"German", "de", "zˈiːbən ˈuːɾ fˈynf", "zˈiːbən fˈynf"},
      {"French (France)", "fr", "sˈɛt ˈœʁ sˈɛ̃k", "sˈɛt sˈɛ̃k"},
  };
  for (const auto& c : kCases) {
    Listener listener(c.voice);
    for (const char* text : {"07:05", "07 05"}) {
      const spoken::Sentence sentence{text, {{0, 2, v, "hh"}, {3, 2, v, "nn"}}, &kUs};
      EXPECT_EQ(listener.Hear(spoken::Words(sentence, c.language)),
                text[2] == ':' ? c.joined : c.apart)
          << c.voice << ": " << text;
    }
  }
}

TEST(Listening, GermanYearsHaveAnUnstressedTausend) {
  Listener listener("German");
  for (int year = 2000; year <= 2099; ++year) {
    const std::string heard = listener.Hear(spoken::GermanYear(year));
    EXPECT_TRUE(heard.starts_with("tsvˈaɪtaʊzən")) << year << ": " << heard;
    EXPECT_EQ(heard.find("ɛnt"), std::string::npos) << year << ": " << heard;
    EXPECT_EQ(heard.find("ɛnd"), std::string::npos) << year << ": " << heard;
  }
}

// Every ordinal day in the three endings an article or preposition asks for
// ends in an unstressed syllable: [-tɐ], [-tən], [-tə].
TEST(Listening, GermanOrdinalsInEveryEnding) {
  Listener listener("German");
  const struct {
    const char* ending;
    const char* heard;
  } kEndings[] = {{"er", "tɜ"}, {"en", "tən"}, {"e", "tə"}};
  for (int day = 1; day <= 31; ++day) {
    std::string stem = spoken::GermanOrdinal(day);  // "...ter"
    stem.resize(stem.size() - 2);
    for (const auto& e : kEndings) {
      const std::string heard = listener.Hear(stem + e.ending);
      EXPECT_TRUE(heard.ends_with(e.heard)) << stem << e.ending << ": " << heard;
      EXPECT_EQ(heard.find("ˌeː"), std::string::npos) << stem << e.ending << ": " << heard;
    }
  }
}

// Every hour of the day before "heures", with the liaison a French speaker
// makes.
TEST(Listening, FrenchHoursBeforeHeures) {
  const char* const kHeard[24] = {
      "zeʁˈo ˈœʁ", "yn ˈœʁ",        "dˈøz ˈœʁ",     "tʁwˈaz ˈœʁ",     "kˈatʁ ˈœʁ",
      "sˈɛ̃k ˈœʁ",  "sˈiz ˈœʁ",      "sˈɛt ˈœʁ",     "yˈit ˈœʁ",       "nˈœv ˈœʁ",
      "dˈiz ˈœʁ",  "ˈɔ̃z ˈœʁ",       "dˈuz ˈœʁ",     "tʁˈɛz ˈœʁ",      "katˈɔʁz ˈœʁ",
      "kˈɛ̃z ˈœʁ",  "sˈɛz ˈœʁ",      "dˈisˈɛt ˈœʁ",  "dˈizyˈit ˈœʁ",   "dˈiznˈœv ˈœʁ",
      "vˈɛ̃t ˈœʁ",  "vˈɛ̃t e yn ˈœʁ", "vˈɛ̃tdˈøz ˈœʁ", "vˈɛ̃ttʁwˈaz ˈœʁ",
  };
  Listener listener("French (France)");
  for (int hour = 0; hour < 24; ++hour) {
    const std::string words =
        spoken::FrenchCardinal(hour, {}, true) + (hour > 1 ? " heures" : " heure");
    EXPECT_EQ(listener.Hear(words), kHeard[hour]) << words;
  }
}

// A count below zero says its sign in every language.
TEST(Listening, NegativeCounts) {
  ExpectTextHeard(
      "French (France)", "fr",
      {{"Encore -70 jours", "ɑ̃kˌɔʁ mwˈɛ̃ swasˈɑ̃tdˈi ʒˈuʁ"}, {"-1 heure", "mwˈɛ̃z yn ˈœʁ"}});
  ExpectTextHeard("German", "de", {{"Noch -70 Tage", "nɔx mˈiːnʊs zˈiːptsɪç tˈɑːɡə"}});
  ExpectTextHeard("English (America)", "en-us",
                  {{"-70 days to go", "mˈaɪnəs sˈɛvənti dˈeɪz tə ɡˈoʊ"}});
}

// A range's dash is said, 24:00 is the end of the day, "1e" is "première"
// before a feminine noun.
TEST(Listening, RangesEndOfDayAndLooseFirsts) {
  ExpectTextHeard("German", "de",
                  {{"9:00\u201318:30 Uhr, 24:00 Uhr",
                    "nˈɔøn ˈuːɾ bɪs ˈaxtseːn ˈuːɾ dɾˈaɪsɪç fˈiːrʊnttsvˌantsɪç ˈuːɾ"},
                   {"Am Mo., 5.1., am 3. Feber, bis Donnerstag, 5. März",
                    "am mˈoːntɑːk deːm fˈynftən jˈanuːˌɑːɾ am dɾˈɪtən fˈeːbɜ bɪs dˈɔnɜstˌɑːk "
                    "deːn fˈynftən mˈɛɾts"}});
  ExpectTextHeard(
      "French (France)", "fr",
      {{"la 1e semaine, 9:00\u201318:30", "la- pʁəmjˈɛʁ səmˈɛn nˈœv ˈœʁz a dˈizyˈit ˈœʁ tʁˈɑ̃t"}});
  ExpectTextHeard("English (America)", "en-us",
                  {{"9:00 am-5:00 pm", "nˈaɪn ˌeɪˈɛm tə fˈaɪv pˌiːˈɛm"}});
  // Years of the eighties and nineties in a date, with no /t/ after "vingt".
  ExpectTextHeard("French (France)", "fr",
                  {{"le 5 mars 1983, le 1 mai 1999",
                    "lə- sˈɛ̃k mˈaʁs mˈil nˈœf sˈɑ̃ kˈatʁvˈɛ̃tʁwˈa lə- pʁəmjˈe mˈɛ mˈil nˈœf sˈɑ̃ "
                    "kˈatʁvˈɛ̃dˈiznˈœf"}});
  ExpectTextHeard("French (Switzerland)", "fr-ch",
                  {{"14.30, 13.05 h", "katˈɔʁz ˈœʁ tʁˈɑ̃t tʁˈɛz ˈœʁ sˈɛ̃k"}});
}

// "AM" and "PM" are their letters wherever they stand: at the end of a clause
// or text, before a comma, in brackets.
TEST(Listening, EnglishMarkersEveryPosition) {
  for (const char* voice : {"English (America)", "English (Great Britain)"}) {
    Listener listener(voice);
    for (int hour = 1; hour <= 12; ++hour) {
      for (const char* marker : {"AM", "PM"}) {
        const std::string time = std::to_string(hour) + ":05 " + marker;
        for (const std::string& text : {time, "It is " + time + ".", "At " + time + ", we go",
                                        "(" + time + ")", time + " on Monday", "It was " + time}) {
          const std::string heard = HearText(listener, text, "en-us");
          const std::string want = marker[0] == 'A' ? "eɪˈɛm" : "iːˈɛm";
          EXPECT_NE(heard.find(want), std::string::npos) << voice << ": " << text << ": " << heard;
        }
      }
    }
  }
}

// Every hour of the 24-hour clock: "o'clock" up to twelve, "hundred" after,
// midnight, and "twelve" for the minutes after midnight.
TEST(Listening, EnglishEveryHour) {
  Listener listener("English (America)");
  for (int hour = 0; hour < 24; ++hour) {
    const std::string heard = HearText(listener, std::to_string(hour) + ":00", "en-us");
    const char* want = hour == 0 ? "mˈɪdnaɪt" : hour <= 12 ? "əklˈɑːk" : "hˈʌndɹɪd";
    EXPECT_NE(heard.find(want), std::string::npos) << hour << ": " << heard;
    const std::string after = HearText(listener, "0:" + std::to_string(10 + hour), "en-us");
    EXPECT_TRUE(after.starts_with("twˈɛlv ")) << hour << ": " << after;
  }
}

// Years as years, never "nineteen hundred eighty-four"; the abbreviations in
// full.
TEST(Listening, EnglishYearsAndAbbreviations) {
  ExpectTextHeard("English (America)", "en-us",
                  {{"in 1984", "ɪn nˈaɪntiːn ˈeɪɾifˈoːɹ"},
                   {"since 1900", "sˈɪns nˈaɪntiːn hˈʌndɹɪd"},
                   {"by 2005", "baɪ tˈuː θˈaʊzənd fˈaɪv"},
                   {"1066.", "tˈɛn sˈɪkstisˈɪks"},
                   {"Tue, Sept. 5", "tˈuːzdeɪ sɛptˈɛmbɚ fˈɪfθ"},
                   {"Feb. 3, 2026", "fˈɛbɹuːˌɛɹi θˈɜːd twˈɛnti twˈɛntisˈɪks"}});
  ExpectTextHeard("English (Great Britain)", "en-gb", {{"in 2005", "ɪn tˈuː θˈaʊzənd and fˈaɪv"}});
}

// Counts, years on their own, hours with their minutes and ordinals in ranges.
TEST(Listening, GermanCountsYearsHoursAndRanges) {
  ExpectTextHeard("German", "de",
                  {{"1 Tag, 1 Woche, 101 Tage", "aɪn tˈɑːk ˌaɪnə vˈɔxə hˈʊndɜtˌaɪns tˈɑːɡə"},
                   {"im Jahr 1999", "ɪm jˈɑːɾ nˈɔøntseːnhˌʊndɜtnˌɔønʊndnˌɔøntsɪç"},
                   {"13.05 h, 9 Uhr 05", "dɾˈaɪtseːn ˈuːɾ fˈynf nˈɔøn ˈuːɾ fˈynf"},
                   {"Vom 1. bis 5. März", "fɔm ˈeːɾstən bɪs fˈynftən mˈɛɾts"},
                   {"Am 5. und 6. März", "am fˈynftən ʊnt zˈɛkstən mˈɛɾts"},
                   {"für Donnerstag, 5. März", "fyːɾ dˈɔnɜstˌɑːk deːn fˈynftən mˈɛɾts"},
                   {"am 2026-03-05", "am fˈynftən mˈɛɾts tsvˈaɪtaʊzənt zˈɛksˌʊnttsvˌantsɪç"}});
}

// The eighties without the t of "vingt", in years too; the Swiss voice's
// "huitante"; feminine counts; no liaison into "et".
TEST(Listening, FrenchNumbers) {
  Listener france("French (France)");
  Listener belgium("French (Belgium)");
  for (int n = 81; n <= 89; ++n) {
    for (const int number : {n, 1900 + n}) {
      for (Listener* listener : {&france, &belgium}) {
        const std::string heard = HearText(*listener, std::to_string(number), "fr");
        // the t of "trois" stays: [katʁvɛ̃tʁwa], not [katʁvɛ̃ttʁwa]
        const std::string no_t = n == 83 ? "vˈɛ̃tt" : "vˈɛ̃t";
        EXPECT_EQ(heard.find(no_t), std::string::npos) << number << ": " << heard;
        EXPECT_NE(heard.find("tʁvˈɛ̃"), std::string::npos) << number << ": " << heard;
      }
    }
  }
  Listener swiss("French (Switzerland)");
  for (int n = 80; n <= 89; ++n) {
    const std::string heard = HearText(swiss, std::to_string(n), "fr-ch");
    EXPECT_TRUE(heard.starts_with("yitˈɑ̃t")) << n << ": " << heard;
  }
  ExpectTextHeard("French (France)", "fr",
                  {{"1 heure, 21 heures, 1 semaine", "yn ˈœʁ vˈɛ̃t e yn ˈœʁ yn səmˈɛn"},
                   {"9 heures 05", "nˈœv ˈœʁ sˈɛ̃k"},
                   {"15:05:20", "kˈɛ̃z ˈœʁ sˈɛ̃k minˈyt e vˈɛ̃ səɡˈɔ̃d"},
                   {"1re, 2e, 1er", "pʁəmjˈɛʁ døzjˈɛm pʁəmjˈe"},
                   {"lun. 5 févr. 2026", "lœ̃dˈi sˈɛ̃k fevʁiˈe dˈø mˈil vˈɛ̃tsˈis"},
                   {"2026-03-05", "sˈɛ̃k mˈaʁs dˈø mˈil vˈɛ̃tsˈis"}});
}

// Every year from 1900 to 2100 typed on its own is heard as a year: English
// "nineteen oh five", "two thousand five", never "nineteen hundred eighty";
// German "neunzehnhundert...", never "eintausend neunhundert".
TEST(Listening, EveryYearOnItsOwn) {
  {
    Listener english("English (America)");
    for (int year = 1900; year <= 2100; ++year) {
      const std::string heard = HearText(english, "in " + std::to_string(year), "en-us");
      EXPECT_EQ(heard, english.Hear("in " + spoken::YearWords(year))) << year;
      if (year % 100 != 0) {
        EXPECT_EQ(heard.find("hˈʌndɹɪd"), std::string::npos) << year << ": " << heard;
      }
      if (year < 2000) {
        EXPECT_EQ(heard.find("θˈaʊzənd"), std::string::npos) << year << ": " << heard;
      }
    }
  }
  Listener german("German");
  for (int year = 1900; year <= 2100; ++year) {
    const std::string jahr = HearText(german, "im Jahr " + std::to_string(year), "de");
    if (year < 2000) {
      EXPECT_NE(jahr.find("ntseːnhˌʊndɜt"), std::string::npos) << year << ": " << jahr;
    }
    EXPECT_EQ(jahr.find("ˈaɪntaʊ"), std::string::npos) << year << ": " << jahr;
  }
}

// Every day of the month in a German range takes the ending of its first
// ordinal, and every French first of the month is "premier". (The listeners
// share one engine: each is used before the next is made.)
TEST(Listening, EveryDayInRangesAndFirsts) {
  {
    Listener german("German");
    for (int day = 1; day < 31; ++day) {
      const std::string range =
          "Vom " + std::to_string(day) + ". bis " + std::to_string(day + 1) + ". März";
      const std::string heard = HearText(german, range, "de");
      const std::size_t first = heard.find("tən ");
      EXPECT_NE(first, std::string::npos) << range << ": " << heard;
      EXPECT_NE(heard.find("tən ", first + 1), std::string::npos) << range << ": " << heard;
    }
  }
  Listener french("French (France)");
  for (int day = 1; day <= 31; ++day) {
    const std::string le = HearText(french, "le " + std::to_string(day) + " mars", "fr");
    EXPECT_EQ(le.find("pʁəmjˈe") != std::string::npos, day == 1) << day << ": " << le;
  }
}

// Every weekday and month written short beside a date is heard as its full
// name.
TEST(Listening, EveryAbbreviationInFull) {
  Listener english("English (America)");
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan.", "Feb.", "Mar.",  "Apr.", "May",  "Jun.",
                                            "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
  for (int d = 0; d < 7; ++d) {
    for (int m = 0; m < 12; ++m) {
      const std::string text = std::string(kDays[d]) + ", " + kMonths[m] + " 5";
      const std::string full = std::string(spoken::EnglishWeekday(d)) + ", " +
                               std::string(spoken::EnglishMonth(m + 1)) + " fifth";
      EXPECT_EQ(HearText(english, text, "en-us"), english.Hear(full)) << text;
    }
  }
  Listener french("French (France)");
  static constexpr const char* kFrench[] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(HearText(french, kFrench[d], "fr"),
              french.Hear(std::string(spoken::FrenchWeekday(d))))
        << kFrench[d];
  }
}

}  // namespace
}  // namespace quenvik::engines
