/*
 * Turns Windows date and time pictures into other forms. WindowsLetter maps each run of one
 * repeated letter to a field for the shared ConvertPicture. WindowsPictureAsCldr rewrites a
 * picture as a CLDR pattern, and CldrWithoutWeekday removes the weekday from a CLDR pattern. Both
 * scan left to right, copy quoted text whole and handle one letter run at a time, keeping no state
 * between calls.
 */
#include "dates/windows_picture.h"

#include <algorithm>

namespace quenvik::dates {
namespace {

PictureField WindowsLetter(char letter, std::size_t run) {
  using Role = PictureField::Role;
  static constexpr std::string_view kDays[] = {"d", "dd", "ddd", "dddd"};
  static constexpr std::string_view kMonths[] = {"m", "mm", "mmm", "mmmm"};
  // Runs longer than four use the four-letter form: run 1 gives index 0, run 6 gives 3, so "ddddd"
  // reads as "dddd".
  const std::size_t k = run < 4 ? run - 1 : 3;
  switch (letter) {
    case 'd':
      // Only one- and two-letter day runs carry 'd' as the third value.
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

std::string WindowsPictureAsCldr(std::string_view picture) {
  std::string out;
  out.reserve(picture.size() + 8);
  for (std::size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    if (c == '\'') {
      // Up to the closing quote ('' inside is a quote); an unclosed one runs
      // to the end, and is closed here.
      std::size_t end = i + 1;
      // A doubled quote is stepped over as two characters. The loop stops at the closing quote, or
      // at the end when there is none.
      while (end < picture.size()) {
        if (picture[end] != '\'') {
          ++end;
        } else if (end + 1 < picture.size() && picture[end + 1] == '\'') {
          end += 2;
        } else {
          break;
        }
      }
      std::string_view literal = picture.substr(i + 1, std::min(end, picture.size()) - i - 1);
      // A trailing point is moved outside the quotes, so 'г.' becomes 'г'. as the CLDR data write
      // it. A single "." or a literal ending in a doubled quote plus point is kept as it is.
      const bool point = literal.size() > 1 && literal.back() == '.' && !literal.ends_with("'.");
      if (point) literal.remove_suffix(1);
      ((out += '\'') += literal) += '\'';
      if (point) out += '.';
      // Skips the closing quote. When the quote is unclosed, end equals the size, so i passes the
      // end and the loop stops.
      i = end + 1;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
      out += c;
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    i += run;
    switch (c) {
      case 'd':
        // For example "ddd" becomes "EEE" and "dd" stays "dd".
        out += run <= 2 ? std::string(run, 'd') : run == 3 ? "EEE" : "EEEE";
        break;
      case 'M':
        out.append(std::min<std::size_t>(run, 4), 'M');
        break;
      case 'y':
        out += run <= 2 ? "yy" : "y";
        break;
      case 'h':
      case 'H':
      case 'm':
      case 's':
        out.append(std::min<std::size_t>(run, 2), c);
        break;
      case 't':
        out += 'a';
        break;
      case 'g':
        out += 'G';
        break;
      default:
        ((out += '\'') += std::string(run, c)) += '\'';
        break;
    }
  }
  return out;
}

std::string CldrWithoutWeekday(std::string_view pattern) {
  std::string out;
  bool dropped = false;  // the joint after a weekday goes too
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      // Quoted text ends at the next quote, so '' is copied as an empty quoted run.
      const std::size_t close = pattern.find('\'', i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
      out.append(pattern.substr(i, end - i));
      i = end;
      dropped = false;
    } else if (c == 'E' || c == 'c' || c == 'e') {
      while (i < pattern.size() && pattern[i] == c) ++i;
      dropped = true;
      // The joint before it goes where nothing of the date follows.
      std::size_t rest = i;
      while (rest < pattern.size() && (pattern[rest] == ' ' || pattern[rest] == ',')) ++rest;
      // Example: "EEEE, d MMMM y" loses ", " after the weekday and gives "d MMMM y". For "d MMMM
      // y, EEEE", nothing follows, so the ", " already written is trimmed.
      if (rest == pattern.size()) {
        while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
      }
    } else if (dropped && (c == ' ' || c == ',')) {
      ++i;
    } else {
      out += c;
      ++i;
      dropped = false;
    }
  }
  return out;
}

ConvertedPicture ConvertWindowsPicture(std::string_view picture, std::string_view separator,
                                       bool is_time, bool drop_markers) {
  return ConvertPicture(picture, separator, is_time, drop_markers, WindowsLetter);
}

}  // namespace quenvik::dates
