#include "dates/cldr.h"

namespace quenvik::dates {
namespace {

PictureField CldrLetter(char letter, std::size_t run) {
  using Role = PictureField::Role;
  static constexpr std::string_view kMonths[] = {"m", "mm", "mmm", "mmmm"};
  switch (letter) {
    case 'd':
      return {Role::kField, run == 1 ? "d" : "dd", 'd'};
    case 'M':
    case 'L':
      return {Role::kField, kMonths[run < 4 ? run - 1 : (run == 4 ? 3 : 2)], 'm'};
    case 'y':
    case 'u':
    case 'Y':
      return {Role::kField, run == 2 ? "yy" : "yyyy", 'y'};
    case 'E':
    case 'c':
    case 'e':
      // c and e: 1 and 2 letters are the weekday's number, which we leave out.
      if (letter != 'E' && run <= 2) return {Role::kDropped};
      return {Role::kField, run == 4 ? "dddd" : "ddd"};
    case 'h':
    case 'K':
      return {Role::kHour12, run == 1 ? "h" : "hh"};
    case 'H':
    case 'k':
      return {Role::kHour24, run == 1 ? "h" : "hh"};
    case 'm':
      return {Role::kField, run == 1 ? "n" : "nn"};
    case 's':
      return {Role::kField, run == 1 ? "s" : "ss"};
    case 'a':
      return {Role::kMarker};
    default:
      // Every other ASCII letter is a field we do not write (era, zone, ..).
      if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) {
        return {Role::kDropped};
      }
      return {};
  }
}

}  // namespace

ConvertedPicture ConvertCldrPattern(std::string_view pattern) {
  return ConvertPicture(pattern, "", false, false, CldrLetter);
}

}  // namespace quenvik::dates
