#include "dates/windows_picture.h"

namespace quenvik::dates {

ConvertedPicture ConvertWindowsPicture(std::string_view picture, std::string_view separator,
                                       bool is_time) {
  ConvertedPicture c;
  std::string pending;  // literal text since the last field
  bool after_field = false;
  auto flush = [&](bool before_field) {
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
  auto field = [&](std::string_view ours, char kind) {
    flush(true);
    c.pattern += ours;
    if (kind != 0 && c.order.find(kind) == std::string::npos) c.order += kind;
    after_field = true;
  };
  for (std::size_t i = 0; i < picture.size();) {
    const char ch = picture[i];
    if (ch == '\'') {  // 'literal text'; '' is a quote, inside and outside
      std::size_t j = i + 1;
      if (j < picture.size() && picture[j] == '\'') {
        pending += '\'';
        i = j + 1;
        continue;
      }
      while (j < picture.size()) {
        if (picture[j] != '\'') {
          pending += picture[j++];
        } else if (j + 1 < picture.size() && picture[j + 1] == '\'') {
          pending += '\'';
          j += 2;
        } else {
          break;
        }
      }
      i = j + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == ch) ++run;
    switch (ch) {
      case 'd':
        field(run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "ddd" : "dddd", run <= 2 ? 'd' : 0);
        break;
      case 'M':
        field(run == 1 ? "m" : run == 2 ? "mm" : run == 3 ? "mmm" : "mmmm", 'm');
        break;
      case 'y':
        field(run <= 2 ? "yy" : "yyyy", 'y');
        break;
      case 'h':
      case 'H':
        field(run == 1 ? "h" : "hh", 0);
        break;
      case 'm':
        field(run == 1 ? "n" : "nn", 0);
        break;
      case 's':
        field(run == 1 ? "s" : "ss", 0);
        break;
      case 't':
        field("AMPM", 0);
        break;
      case 'g':
        break;  // the era: not in our patterns
      default:
        pending.append(run, ch);
        break;
    }
    i += run;
  }
  flush(false);
  return c;
}

}  // namespace quenvik::dates
