#include "spoken/german.h"

#include <array>
#include <string_view>

namespace quenvik::spoken {
namespace {

constexpr std::array<std::string_view, 20> kOnes = {
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
constexpr std::array<std::string_view, 12> kMonths = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string_view At(const auto& table, int i) { return table[static_cast<std::size_t>(i)]; }

// 1 .. 99; a one in front of "und" is "ein": "einundzwanzig".
std::string BelowHundred(int n) {
  if (n < 20) return std::string(At(kOnes, n));
  const int units = n % 10;
  if (units == 0) return std::string(At(kTens, n / 10));
  return std::string(units == 1 ? "ein" : At(kOnes, units)) + "und" +
         std::string(At(kTens, n / 10));
}

// A count of hundreds or thousands: "ein" for one.
std::string Multiplier(int n) { return n == 1 ? std::string("ein") : BelowHundred(n); }

// The part of the day by the hour of the day.
std::string_view PartOfDay(int hour) {
  if (hour < 5) return "nachts";
  if (hour < 10) return "morgens";
  if (hour < 12) return "vormittags";
  if (hour < 14) return "mittags";
  if (hour < 18) return "nachmittags";
  if (hour < 22) return "abends";
  return "nachts";
}

}  // namespace

std::string GermanCardinal(int n) {
  if (n == 0) return std::string(At(kOnes, 0));
  std::string out;
  if (n >= 1000) out += Multiplier(n / 1000) + "tausend";
  if (n % 1000 >= 100) out += Multiplier(n % 1000 / 100) + "hundert";
  if (n % 100 != 0) out += BelowHundred(n % 100);
  return out;
}

std::string GermanOrdinal(int n) {
  switch (n) {
    case 1:
      return "erster";
    case 3:
      return "dritter";
    case 7:
      return "siebter";
    case 8:
      return "achter";
    default:
      return GermanCardinal(n) + (n < 20 ? "ter" : "ster");
  }
}

std::string GermanYear(int year) {
  if (year >= 1100 && year < 2000) {
    std::string out = BelowHundred(year / 100) + "hundert";
    if (year % 100 != 0) out += BelowHundred(year % 100);
    return out;
  }
  return GermanCardinal(year);  // 2000 .. 2099 come out as "zweitausend..." by themselves
}

std::string GermanTime(const TimeValue& t) {
  int hour = t.hour;
  if (t.marker) hour = hour % 12 == 0 ? 12 : hour % 12;
  std::string out = (hour == 1 ? std::string("ein") : GermanCardinal(hour)) + " Uhr";
  if (t.minute != 0) out += " " + GermanCardinal(t.minute);
  if (t.seconds_shown && t.second != 0) {
    out += t.second == 1 ? " und eine Sekunde" : " und " + GermanCardinal(t.second) + " Sekunden";
  }
  if (t.marker) out += " " + std::string(PartOfDay(t.hour));
  return out;
}

std::string GermanDate(const DateValue& d) {
  std::string out = GermanOrdinal(d.day) + " " + std::string(At(kMonths, d.month - 1));
  if (d.year_shown) out += " " + GermanYear(d.year);
  return out;
}

}  // namespace quenvik::spoken
