// Long dates from the Unicode CLDR data: the region's full date pattern (with
// the weekday), in our pattern language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dates/picture.h"

namespace quenvik::dates {

// The CLDR full-date pattern ("EEEE, d. MMMM y") of a locale named as on
// Linux ("de_DE.UTF-8", "sr_RS@latin"), or the empty text where none can be
// had. Linux (cldr_posix.cc): through ICU, in a module of our own that is
// loaded on the first call, so that runs without a long date never load ICU.
// Windows (cldr_win32.cc): always empty; Windows has long dates of its own.
std::string CldrFullDatePattern(const std::string& locale);

// The same module and rules: the long date, without the weekday
// ("d 'de' MMMM 'de' y"). Windows: the locale's own long date (its
// LOCALE_SLONGDATE picture), without the weekday, as a CLDR pattern.
std::string CldrLongDatePattern(const std::string& locale);

// The same: the full date and the short time joined by the
// locale's own date-time pattern ("EEEE, d 'de' MMMM 'de' y, H:mm").
// Windows: the locale's own long date and short time, as CLDR patterns
// joined by a comma, where CldrSpellsOut; else empty.
std::string CldrDateTimePattern(const std::string& locale);

// Whether CldrSpellOut may say numbers of the language of `locale` at all.
// Linux: always (a number that ICU cannot say stays digits). Windows: where
// icu.dll is there and has spell-out rules of the language (loading it, as
// CldrSpellOut does).
bool CldrSpellsOut(const std::string& locale);

// `number` in words by the first of the spell-out rule sets `rule_sets`
// ("%spellout-numbering-year", or more parted by blanks: the others are read
// with it, for the calls that ask for them next) of the locale ("es",
// "pt_BR", "pt-br"), or the empty text where ICU has no such rules for the
// locale's language. Windows (cldr_win32.cc): through Windows' own icu.dll,
// loaded from System32 on the first call of a language other than English,
// German and French; empty for those, and where there is no icu.dll.
std::string CldrSpellOut(const std::string& locale, const std::string& rule_sets, int number);

// The CLDR plural category of the whole number `number` in the language of
// `locale` ("one", "few", "many", "other"), or the empty text where ICU has
// no plural rules of it (Windows: as CldrSpellOut).
std::string CldrPluralCategory(const std::string& locale, int number);

// The names of the language of `locale` from the CLDR data: the months
// written with a day, standing alone, and both abbreviated (12 each), the
// weekdays and their abbreviations from Sunday (7 each), and the AM and PM
// markers, 64 in all; none where ICU has no names of that language
// (Windows: always none; Windows' own names are read).
std::vector<std::string> CldrNames(const std::string& locale);
// The month names that the CLDR data write with a day, full then abbreviated
// (24 names, January first: Finnish "tammikuuta", …, "tammik.", …), or none
// where there are none: those of CldrNames, read once per locale and run.
// Windows: none (Windows' own names are read).
std::vector<std::string> CldrMonthNames(const std::string& locale);

// What the CLDR data of `locale` know of the long name of a unit of time
// ("day", "week", "month", "year", "hour", "minute", "second") counted
// `number` times: its gender, the plural category of `number` and every form
// of the name, in the lines that quenvik_cldr_unit_forms (cldr_module.cc)
// writes; empty where there are none (Windows: as CldrSpellOut).
std::string CldrUnitForms(const std::string& locale, const std::string& unit, int number);

// Linux: once CldrFullDatePattern found no module to load, why (the places
// tried and the loader's words); empty before, and when it was loaded.
std::string CldrModuleFailure();

// A CLDR date pattern in ours: E (weekday), d, M and L (month, with a day and
// standing alone alike: our own rule picks the form), y, quoted 'text'; eras,
// time zones and other fields are dropped with their joining blank.
ConvertedPicture ConvertCldrPattern(std::string_view pattern);

}  // namespace quenvik::dates
