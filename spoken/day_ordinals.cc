/*
 * Looks up the spoken day of the month in a fixed table with one row per language code, each row
 * holding the words for days 1 to 31 in order. DayOrdinal checks the day's range, then scans the
 * rows for an exact match of the code. Nothing is computed, so a language or a day that is not in
 * the table yields an empty view.
 */
#include "spoken/day_ordinals.h"

namespace quenvik::spoken {
namespace {

// One language's row: its code as DayOrdinal compares it, and days[k] the words for day k + 1.
struct DayOrdinals {
  std::string_view language;
  std::string_view days[31];
};

// Rows are searched in order and the first row with an equal code wins. A day said in several
// words is one entry, blanks included.
constexpr DayOrdinals kDayOrdinals[] = {
    {"is",
     {"fyrsti",
      "annar",
      "þriðji",
      "fjórði",
      "fimmti",
      "sjötti",
      "sjöundi",
      "áttundi",
      "níundi",
      "tíundi",
      "ellefti",
      "tólfti",
      "þrettándi",
      "fjórtándi",
      "fimmtándi",
      "sextándi",
      "sautjándi",
      "átjándi",
      "nítjándi",
      "tuttugasti",
      "tuttugasti og fyrsti",
      "tuttugasti og annar",
      "tuttugasti og þriðji",
      "tuttugasti og fjórði",
      "tuttugasti og fimmti",
      "tuttugasti og sjötti",
      "tuttugasti og sjöundi",
      "tuttugasti og áttundi",
      "tuttugasti og níundi",
      "þrítugasti",
      "þrítugasti og fyrsti"}},
    {"bs",
     {"prvi",           "drugi",          "treći",          "četvrti",          "peti",
      "šesti",          "sedmi",          "osmi",           "deveti",           "deseti",
      "jedanaesti",     "dvanaesti",      "trinaesti",      "četrnaesti",       "petnaesti",
      "šesnaesti",      "sedamnaesti",    "osamnaesti",     "devetnaesti",      "dvadeseti",
      "dvadeset prvi",  "dvadeset drugi", "dvadeset treći", "dvadeset četvrti", "dvadeset peti",
      "dvadeset šesti", "dvadeset sedmi", "dvadeset osmi",  "dvadeset deveti",  "trideseti",
      "trideset prvi"}},
    {"ug",
     {"بىرىنچى",
      "ئىككىنچى",
      "ئۈچىنچى",
      "تۆتىنچى",
      "بەشىنچى",
      "ئالتىنچى",
      "يەتتىنچى",
      "سەككىزىنچى",
      "توققۇزىنچى",
      "ئونىنچى",
      "ئون بىرىنچى",
      "ئون ئىككىنچى",
      "ئون ئۈچىنچى",
      "ئون تۆتىنچى",
      "ئون بەشىنچى",
      "ئون ئالتىنچى",
      "ئون يەتتىنچى",
      "ئون سەككىزىنچى",
      "ئون توققۇزىنچى",
      "يىگىرمىنچى",
      "يىگىرمە بىرىنچى",
      "يىگىرمە ئىككىنچى",
      "يىگىرمە ئۈچىنچى",
      "يىگىرمە تۆتىنچى",
      "يىگىرمە بەشىنچى",
      "يىگىرمە ئالتىنچى",
      "يىگىرمە يەتتىنچى",
      "يىگىرمە سەككىزىنچى",
      "يىگىرمە توققۇزىنچى",
      "ئوتتۇزىنچى",
      "ئوتتۇز بىرىنچى"}},
};

}  // namespace

// The range test comes first, so day 0 or 32 gives an empty view even for a listed language, and
// day 13 reads days[12]. The view points into the constant table, which lives for the whole
// program.
std::string_view DayOrdinal(std::string_view language, int day) {
  if (day < 1 || day > 31) return {};
  for (const DayOrdinals& d : kDayOrdinals) {
    if (d.language == language) return d.days[day - 1];
  }
  return {};
}

}  // namespace quenvik::spoken
