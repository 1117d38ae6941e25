// Compares, in every region Windows knows, what the date services write from
// the region's settings (as Quenvik.exe writes <ddddd>, <dddddd>, <ttttt>,
// <mmmm>, <d mmmm>, <mmm> and <d mmm>) with what GetDateFormatEx and
// GetTimeFormatEx write for the same dates and times. Prints one line for
// each difference, classified:
//   era      the region's date picture has an era (g, gg), which we leave
//            out so that dates stay in the Gregorian calendar: Windows, with
//            the era taken out of the picture, writes what we write;
//   24-hour  the region's time picture is 12-hour without a usable marker,
//            which we write on the 24-hour clock: Windows, with h as H and
//            the marker taken out, writes what we write;
//   FAULT    anything else.
// Then reads back, in every region, what Windows writes there for a user to
// type: the long date with the time without seconds ("lunes, 20 de enero de
// 2003 15:05"), the day and month without the year ("20 de enero", in the
// current year), and the short date with the time without seconds ("5.3.2026
// 9.07"). A text read as another date is
//   iso      a four-digit year and a hyphen read as year-month-day in a
//            year-day-month region (ky-KG "2003-07-05"), as in every region;
//   READ     anything else, a fault, as is a text not read at all.
// Ends with a summary, and fails (status 1) on any fault or when fewer than
// 500 regions could be compared. Built for Windows only, for the wine stage.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dates/date_time.h"
#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "dates/regional.h"
#include "text/wide_text_win32.h"

namespace {

using quenvik::dates::DateTime;
using quenvik::dates::RegionalSettings;
using quenvik::text::Utf8FromWide;

constexpr int kFewestRegions = 500;

struct Moment {
  const char* label;
  int year, month, day, hour, minute, second;
};
constexpr Moment kMoments[] = {
    {"31 Jan 2003", 2003, 1, 31, 0, 0, 0},
    {"7 May 2003 12:00:00", 2003, 5, 7, 12, 0, 0},
    {"1 Dec 2004 15:05:07", 2004, 12, 1, 15, 5, 7},
    {"20 Jan 2003 00:00:07", 2003, 1, 20, 0, 0, 7},
};

enum class Kind { kEra, kTwentyFourHour, kFault };
constexpr const char* kKindNames[] = {"era", "24-hour", "FAULT"};

struct Form {
  const char* ours;        // our pattern
  const wchar_t* picture;  // Windows' picture; nullptr: the region's own
  DWORD flags;             // for the region's own date picture
  bool time;               // GetTimeFormatEx
};
constexpr Form kForms[] = {
    {"ddddd", nullptr, DATE_SHORTDATE, false},
    {"dddddd", nullptr, DATE_LONGDATE, false},
    {"ttttt", nullptr, 0, true},
    {"mmmm", L"MMMM", 0, false},
    {"d mmmm", L"d MMMM", 0, false},
    {"mmm", L"MMM", 0, false},
    {"d mmm", L"d MMM", 0, false},
    {"mmmm d", L"MMMM d", 0, false},
    {"mmm d", L"MMM d", 0, false},
};

std::wstring Info(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[256];
  const int n = GetLocaleInfoEx(locale, type, buffer, 256);
  return n > 1 ? std::wstring(buffer, static_cast<std::size_t>(n - 1)) : std::wstring();
}

// What Windows writes; `picture` nullptr with `flags` for the region's own.
std::string Written(const wchar_t* locale, const SYSTEMTIME& t, bool time, const wchar_t* picture,
                    DWORD flags) {
  wchar_t buffer[512];
  const int n =
      time ? GetTimeFormatEx(locale, picture ? 0 : flags, &t, picture, buffer, 512)
           : GetDateFormatEx(locale, picture ? 0 : flags, &t, picture, buffer, 512, nullptr);
  if (n <= 0) return "(error " + std::to_string(GetLastError()) + ")";
  return Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(n - 1)));
}

// Calls `each(letter, begin, end)` for each run of one picture letter outside
// quotes, and `each(0, begin, end)` for each quoted text with its quotes.
template <typename Each>
void EachRun(const std::wstring& picture, Each each) {
  for (std::size_t i = 0; i < picture.size();) {
    std::size_t j = i + 1;
    if (picture[i] == L'\'') {
      while (j < picture.size() && picture[j] != L'\'') ++j;
      j = j < picture.size() ? j + 1 : j;
      each(L'\0', i, j);
    } else {
      while (j < picture.size() && picture[j] == picture[i]) ++j;
      each(picture[i], i, j);
    }
    i = j;
  }
}

bool Has(const std::wstring& picture, wchar_t letter) {
  bool found = false;
  EachRun(picture, [&](wchar_t c, std::size_t, std::size_t) { found = found || c == letter; });
  return found;
}

// The picture without the runs of `letter`, each with the blank that joins
// it to the rest (the one before it, else the one after it); with `to_24`,
// h as H too.
std::wstring Without(const std::wstring& picture, wchar_t letter, bool to_24) {
  std::wstring out;
  bool drop_blank = false;
  EachRun(picture, [&](wchar_t c, std::size_t begin, std::size_t end) {
    if (c == letter) {
      if (!out.empty() && out.back() == L' ') {
        out.pop_back();
      } else {
        drop_blank = true;
      }
      return;
    }
    if (drop_blank && c == L' ') ++begin;
    drop_blank = false;
    out.append(picture, begin, end - begin);
    if (to_24 && c == L'h') {
      for (std::size_t k = out.size() - (end - begin); k < out.size(); ++k) out[k] = L'H';
    }
  });
  return out;
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Reads back what Windows writes for a user to type at `m`; prints each text
// that is not read as `m` (the day and month alone: as `m` in its year) and
// counts it in `iso` or `faults`.
void ReadBack(const std::string& name, const wchar_t* loc, const RegionalSettings& settings,
              const Moment& m, int& read, int& iso, int& faults) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(m.year);
  t.wMonth = static_cast<WORD>(m.month);
  t.wDay = static_cast<WORD>(m.day);
  t.wHour = static_cast<WORD>(m.hour);
  t.wMinute = static_cast<WORD>(m.minute);
  const DateTime at = DateTime::FromCivil(m.year, m.month, m.day, m.hour, m.minute);
  const DateTime day = DateTime::FromCivil(m.year, m.month, m.day);
  const std::string time = " " + Written(loc, t, true, nullptr, TIME_NOSECONDS);
  const std::wstring month_day = Info(loc, LOCALE_SMONTHDAY);
  const struct {
    const char* what;
    std::string text;
    DateTime want;
  } kTexts[] = {
      {"long date and time", Written(loc, t, false, nullptr, DATE_LONGDATE) + time, at},
      {"day and month", Written(loc, t, false, month_day.c_str(), 0), day},
      {"short date and time", Written(loc, t, false, nullptr, DATE_SHORTDATE) + time, at},
  };
  for (const auto& c : kTexts) {
    if (c.what[0] == 'd' && month_day.empty()) continue;
    ++read;
    std::string got;
    try {
      const DateTime value = quenvik::dates::ParseDate(c.text, settings, std::chrono::year{m.year});
      if (value == c.want) continue;
      got = quenvik::dates::ToIsoString(value);
      // A four-digit year and a hyphen are year-month-day in every region.
      const bool iso_shape =
          c.text.size() > 5 && c.text[4] == '-' && c.text.find_first_not_of("0123456789") == 4;
      if (iso_shape && value.year() == m.year && value.month() == m.day &&
          value.day_of_month() == m.month) {
        ++iso;
        Print(name + " " + c.what + " \"" + c.text + "\": read " + got + ": iso");
        continue;
      }
    } catch (const quenvik::dates::DateError& e) {
      got = std::string("refused (") + e.what() + ")";
    }
    ++faults;
    Print(name + " " + c.what + " \"" + c.text + "\": read " + got + ", want " +
          quenvik::dates::ToIsoString(c.want) + ": READ");
  }
}

BOOL CALLBACK Collect(LPWSTR name, DWORD, LPARAM list) {
  reinterpret_cast<std::vector<std::wstring>*>(list)->emplace_back(name);
  return TRUE;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::wstring> locales;
  EnumSystemLocalesEx(Collect, LOCALE_WINDOWS | LOCALE_SPECIFICDATA,
                      reinterpret_cast<LPARAM>(&locales), nullptr);
  int compared = 0, differing = 0;
  int by_kind[3] = {};
  int read = 0, read_iso = 0, read_faults = 0;
  for (const std::wstring& locale : locales) {
    // The invariant locale and alternative sort orders ("de-DE_phoneb") are
    // no regions of their own.
    if (locale.empty() || locale.find(L'_') != std::wstring::npos) continue;
    const wchar_t* loc = locale.c_str();
    if (GetLocaleInfoEx(loc, LOCALE_SSHORTDATE, nullptr, 0) <= 0) continue;
    const std::string name = Utf8FromWide(locale);
    const RegionalSettings settings = RegionalSettings::FromLocale(name);
    const std::wstring am = Info(loc, LOCALE_S1159), pm = Info(loc, LOCALE_S2359);
    const bool markers_usable = !am.empty() && !pm.empty() && am != pm;
    bool differs = false;
    ++compared;
    for (const Form& form : kForms) {
      std::wstring own;
      if (form.picture == nullptr) {
        own = Info(loc, form.time
                            ? LOCALE_STIMEFORMAT
                            : (form.flags == DATE_LONGDATE ? LOCALE_SLONGDATE : LOCALE_SSHORTDATE));
      }
      for (const Moment& m : kMoments) {
        SYSTEMTIME t{};
        t.wYear = static_cast<WORD>(m.year);
        t.wMonth = static_cast<WORD>(m.month);
        t.wDay = static_cast<WORD>(m.day);
        t.wHour = static_cast<WORD>(m.hour);
        t.wMinute = static_cast<WORD>(m.minute);
        t.wSecond = static_cast<WORD>(m.second);
        const std::string theirs = Written(loc, t, form.time, form.picture, form.flags);
        const DateTime value =
            DateTime::FromCivil(m.year, m.month, m.day, m.hour, m.minute, m.second);
        const std::string ours = quenvik::dates::FormatDate(value, form.ours, settings);
        if (ours == theirs) continue;
        // Which documented choice, if any, makes Windows write what we write.
        Kind kind = Kind::kFault;
        if (!form.time && !own.empty() && Has(own, L'g') &&
            Written(loc, t, false, Without(own, L'g', false).c_str(), 0) == ours) {
          kind = Kind::kEra;
        } else if (form.time && Has(own, L'h') && (!Has(own, L't') || !markers_usable) &&
                   Written(loc, t, true, Without(own, L't', true).c_str(), 0) == ours) {
          kind = Kind::kTwentyFourHour;
        }
        ++by_kind[static_cast<int>(kind)];
        differs = true;
        Print(name + " <" + form.ours + "> " + m.label + ": ours \"" + ours + "\", Windows \"" +
              theirs + "\"" + (own.empty() ? "" : " (" + Utf8FromWide(own) + ")") + ": " +
              kKindNames[static_cast<int>(kind)]);
      }
    }
    if (differs) ++differing;
    for (const Moment& m : kMoments) ReadBack(name, loc, settings, m, read, read_iso, read_faults);
  }
  const int faults = by_kind[static_cast<int>(Kind::kFault)];
  Print("regions compared " + std::to_string(compared) + ", differing " +
        std::to_string(differing) + ", faults " + std::to_string(faults) + "; differences: era " +
        std::to_string(by_kind[0]) + ", 24-hour " + std::to_string(by_kind[1]) + ", FAULT " +
        std::to_string(faults));
  Print("texts read back " + std::to_string(read) + ": iso " + std::to_string(read_iso) +
        ", READ " + std::to_string(read_faults));
  if (compared < kFewestRegions) {
    Print("FAIL: fewer than " + std::to_string(kFewestRegions) +
          " regions could be compared (is wine64 installed in full?)");
    return 1;
  }
  return faults > 0 || read_faults > 0 ? 1 : 0;
}
