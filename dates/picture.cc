/*
 * Translates a foreign date or time picture into our pattern language in one pass. Literal text
 * collects in a pending buffer, and each field first flushes that buffer, either as our separator
 * or escaped, and then appends its own tokens. Dropped fields and dropped markers take one
 * adjoining blank with them. The hour fields and markers seen decide which clock is reported.
 */
#include "dates/picture.h"

namespace quenvik::dates {

ConvertedPicture ConvertPicture(std::string_view picture, std::string_view separator, bool is_time,
                                bool drop_markers, PictureLetters letters) {
  using Role = PictureField::Role;
  ConvertedPicture c;
  std::string pending;  // literal text since the last field
  bool after_field = false;
  bool skip_blank = false;  // a dropped field at the start takes the blank after it
  bool twelve = false, twenty_four = false, marker = false;
  // A blank right after a dropped field is swallowed once; any other character ends that wait.
  auto add_literal = [&](char ch) {
    if (skip_blank && ch == ' ') {
      skip_blank = false;
      return;
    }
    skip_blank = false;
    pending += ch;
  };
  auto flush = [&](bool before_field) {
    // Only text that sits between two fields and equals the whole separator becomes our separator;
    // with separator "." the points in "dd.MM.yyyy" turn into "/". Other text is escaped character
    // by character, except blanks, commas and non-ASCII bytes.
    if (after_field && before_field && !separator.empty() && pending == separator) {
      c.pattern += is_time ? ':' : '/';
    } else {
      for (char ch : pending) {
        const auto u = static_cast<unsigned char>(ch);
        if (u > 0x20 && u < 0x80 && ch != ',') c.pattern += '\\';
        c.pattern += ch;
      }
    }
    pending.clear();
  };
  auto drop = [&] {
    // Removes one blank next to the dropped field: a pending one, else one already written, else
    // the next to come.
    if (!pending.empty() && pending.back() == ' ') {
      pending.pop_back();
    } else if (pending.empty() && !c.pattern.empty() && c.pattern.back() == ' ') {
      c.pattern.pop_back();
    } else {
      skip_blank = true;
    }
  };
  auto field = [&](std::string_view ours, char kind) {
    skip_blank = false;
    flush(true);
    c.pattern += ours;
    // Each of d, m and y is recorded once, at its first field.
    if (kind != 0 && c.order.find(kind) == std::string::npos) c.order += kind;
    after_field = true;
  };
  for (std::size_t i = 0; i < picture.size();) {
    const char ch = picture[i];
    if (ch == '\'') {  // 'literal text'; '' is a quote, inside and outside
      std::size_t j = i + 1;
      if (j < picture.size() && picture[j] == '\'') {
        add_literal('\'');
        i = j + 1;
        continue;
      }
      while (j < picture.size()) {
        if (picture[j] != '\'') {
          add_literal(picture[j++]);
        } else if (j + 1 < picture.size() && picture[j + 1] == '\'') {
          add_literal('\'');
          j += 2;
        } else {
          break;
        }
      }
      // An unclosed quote takes the rest of the picture as literal text.
      i = j + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == ch) ++run;
    const PictureField f = letters(ch, run);
    switch (f.role) {
      case Role::kLiteral:
        for (std::size_t k = 0; k < run; ++k) add_literal(ch);
        break;
      case Role::kField:
        field(f.ours, f.kind);
        break;
      case Role::kHour12:
        field(f.ours, 0);
        (drop_markers ? twenty_four : twelve) = true;
        break;
      case Role::kHour24:
        field(f.ours, 0);
        twenty_four = true;
        break;
      case Role::kMarker:
      case Role::kOneLetterMarker:
        if (drop_markers) {
          drop();
        } else {
          field("AMPM", 0);
          marker = true;
          if (f.role == Role::kOneLetterMarker) c.one_letter_markers = true;
        }
        break;
      case Role::kDropped:
        drop();
        break;
    }
    i += run;
  }
  // The last literal has no field after it, so it is always escaped and never becomes a separator.
  flush(false);
  // A marker with only 24-hour fields, or no marker with only 12-hour fields, fixes the clock; any
  // mix keeps the default.
  if (marker && twenty_four && !twelve) c.clock = HourClock::kTwentyFourHour;
  if (!marker && twelve && !twenty_four) c.clock = HourClock::kTwelveHour;
  return c;
}

}  // namespace quenvik::dates
