/*
 * Makes an ordinal from a Persian cardinal by rewriting only the text after its last blank and
 * copying everything before that blank unchanged.
 */
#include "spoken/persian_ordinals.h"

namespace quenvik::spoken {

std::string PersianOrdinal(std::string_view cardinal) {
  if (cardinal.empty()) return {};
  const std::size_t blank = cardinal.rfind(' ');
  // With no blank, the whole text is the last word; for "بیست و سه" the split falls after "و ", so
  // "بیست و " is copied as it is.
  const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
  const std::string_view last = cardinal.substr(start);
  std::string out(cardinal.substr(0, start));
  if (last == "\u0633\u0647") {               // سه
    out += "\u0633\u0648\u0645";              // سوم
  } else if (last == "\u0633\u06cc") {        // سی
    out += "\u0633\u06cc\u200c\u0627\u0645";  // سی‌ام
  } else {
    out += last;
    out += "\u0645";  // م
  }
  return out;
}

}  // namespace quenvik::spoken
