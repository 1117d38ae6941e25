#include "dates/windows_picture.h"

#include <gtest/gtest.h>

namespace quenvik::dates {
namespace {

TEST(ConvertWindowsPicture, GivesOurPatternAndTheFieldOrder) {
  const struct {
    const char* label;
    std::string_view picture, separator;
    bool is_time;
    std::string_view pattern, order;
  } kCases[] = {
      {"en-US short date", "M/d/yyyy", "/", false, "m/d/yyyy", "mdy"},
      {"de-DE short date", "dd.MM.yyyy", ".", false, "dd/mm/yyyy", "dmy"},
      {"ISO", "yyyy-MM-dd", "-", false, "yyyy/mm/dd", "ymd"},
      {"two-digit and one-digit years", "d.M.yy y", ".", false, "d/m/yy yy", "dmy"},
      {"a literal that is not the separator", "dd-MM.yyyy", ".", false, "dd\\-mm/yyyy", "dmy"},
      {"long date, no separator given", "dddd, d. MMMM yyyy", "", false, "dddd, d\\. mmmm yyyy",
       "dmy"},
      {"en-US long date", "dddd, MMMM d, yyyy", "", false, "dddd, mmmm d, yyyy", "mdy"},
      {"quoted text, letters kept literal", "d 'de' MMMM 'de' yyyy", "", false,
       "d \\d\\e mmmm \\d\\e yyyy", "dmy"},
      {"'' is a quote, also inside quotes", "h 'o''clock' ''", "", true,
       "h \\o\\'\\c\\l\\o\\c\\k \\'", ""},
      {"unclosed quote runs to the end", "d 'MM", "", false, "d \\M\\M", "d"},
      {"era left out", "gg yyyy", "", false, " yyyy", "y"},
      {"en-US time", "h:mm:ss tt", ":", true, "h:nn:ss AMPM", ""},
      {"24-hour time", "HH:mm:ss", ":", true, "hh:nn:ss", ""},
      {"one-letter marker", "h.mm t", ".", true, "h:nn AMPM", ""},
      {"UTF-8 literals stay as they are",
       "yyyy\xe5\xb9\xb4M\xe6\x9c\x88"
       "d\xe6\x97\xa5",
       "", false,
       "yyyy\xe5\xb9\xb4m\xe6\x9c\x88"
       "d\xe6\x97\xa5",
       "ymd"},
      {"empty", "", "/", false, "", ""},
  };
  for (const auto& c : kCases) {
    const ConvertedPicture converted = ConvertWindowsPicture(c.picture, c.separator, c.is_time);
    EXPECT_EQ(converted.pattern, c.pattern) << c.label;
    EXPECT_EQ(converted.order, c.order) << c.label;
  }
}

}  // namespace
}  // namespace quenvik::dates
