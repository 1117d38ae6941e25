#include "dates/windows_picture.h"

namespace quenvik::dates {
namespace {

PictureField WindowsLetter(char letter, std::size_t run) {
  using Role = PictureField::Role;
  static constexpr std::string_view kDays[] = {"d", "dd", "ddd", "dddd"};
  static constexpr std::string_view kMonths[] = {"m", "mm", "mmm", "mmmm"};
  const std::size_t k = run < 4 ? run - 1 : 3;
  switch (letter) {
    case 'd':
      return {Role::kField, kDays[k], run <= 2 ? 'd' : '\0'};
    case 'M':
      return {Role::kField, kMonths[k], 'm'};
    case 'y':
      return {Role::kField, run <= 2 ? "yy" : "yyyy", 'y'};
    case 'h':
      return {Role::kHour12, run == 1 ? "h" : "hh"};
    case 'H':
      return {Role::kHour24, run == 1 ? "h" : "hh"};
    case 'm':
      return {Role::kField, run == 1 ? "n" : "nn"};
    case 's':
      return {Role::kField, run == 1 ? "s" : "ss"};
    case 't':
      return {run == 1 ? Role::kOneLetterMarker : Role::kMarker};
    case 'g':
      return {Role::kDropped};
    default:
      return {};
  }
}

}  // namespace

ConvertedPicture ConvertWindowsPicture(std::string_view picture, std::string_view separator,
                                       bool is_time, bool drop_markers) {
  return ConvertPicture(picture, separator, is_time, drop_markers, WindowsLetter);
}

}  // namespace quenvik::dates
