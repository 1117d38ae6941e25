// Runs every row of the reference table of runtime date behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dates/date_time.h"
#include "dates/diff.h"
#include "dates/failure.h"
#include "dates/format.h"
#include "dates/parse.h"
#include "dates/regional.h"

namespace quenvik::dates {
namespace {

// Stands in for the current year in ParseDate, so texts without a year read as 2026; a cdate row
// whose expected value starts with "CY" has that prefix replaced by this year, turning "CY-02-01
// 00:00:00" into "2026-02-01 00:00:00".
constexpr int kCurrentYear = 2026;

// Splits on every occurrence of sep and keeps empty pieces, so the result always has at least one
// element: "a\t\tb" gives "a", "", "b", and "" gives one empty string. The last piece is taken
// when find returns npos.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at - start));
    if (at == std::string::npos) return out;
    start = at + sep.size();
  }
}

// Maps the table's "<empty>" marker to an empty string; any other text passes through unchanged.
std::string Unempty(const std::string& s) { return s == "<empty>" ? "" : s; }

// A table value is either "serial=" followed by a number read through FromSerial, or exactly six
// integers in "y-m-d h:m:s" form. Anything else records a failure and returns a default DateTime
// so the row still runs.
DateTime ValueOf(const std::string& text) {
  if (text.starts_with("serial=")) return DateTime::FromSerial(std::stod(text.substr(7)));
  int y, mo, d, h, mi, s;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) {
    ADD_FAILURE() << "bad value in table: " << text;
    return {};
  }
  return DateTime::FromCivil(y, mo, d, h, mi, s);
}

// Searches args from index at onward for "key=value" and returns the first match's value. With
// args {"2003-01-20 15:05:07", "ww", "fdow=2"} and key "fdow" it gives 2; without a match it gives
// fallback.
int Setting(const std::vector<std::string>& args, std::size_t at, const std::string& key,
            int fallback) {
  for (std::size_t i = at; i < args.size(); ++i) {
    if (args[i].starts_with(key + "=")) return std::stoi(args[i].substr(key.size() + 1));
  }
  return fallback;
}

// Uses the table at QUENVIK_VECTORS_SHARED when that path exists, otherwise the one at
// QUENVIK_VECTORS_COPY.
std::string VectorsPath() {
  return std::filesystem::exists(QUENVIK_VECTORS_SHARED) ? QUENVIK_VECTORS_SHARED
                                                         : QUENVIK_VECTORS_COPY;
}

// Texts that the reference runtime rejects and this program reads on purpose:
// a text that can only be a date is read as one, in the region's order where
// the order is ambiguous; 24:00 is the end of the day (a time alone: the end
// of 30 Dec 1899).
const std::map<std::string, std::string> kOurReadings = {
    {"02.01.1970", "1970-02-01 00:00:00"},
    {"04.28.2014", "2014-04-28 00:00:00"},
    {"24.00", "1899-12-31 00:00:00"},
};

// Each row is tab-separated into an operation, its arguments joined by " | ", and the expected
// result.
TEST(Vectors, EveryRowOfTheReferenceTable) {
  std::ifstream in(VectorsPath());
  ASSERT_TRUE(in) << VectorsPath();
  const RegionalSettings us = RegionalSettings::UsEnglish();
  std::string line;
  std::getline(in, line);  // header
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cols = Split(line, "\t");
    ASSERT_GE(cols.size(), 3u) << line;
    const std::string& op = cols[0];
    const std::vector<std::string> args = Split(cols[1], " | ");
    std::string expected = cols[2];
    SCOPED_TRACE(line);
    ++rows;
    // Only cdate rows whose first argument appears in kOurReadings take this program's reading in
    // place of the table's.
    if (const auto ours = kOurReadings.find(args[0]); op == "cdate" && ours != kOurReadings.end()) {
      expected = ours->second;
    }
    // An expected value beginning with ERROR means the call must throw DateError.
    const bool want_error = expected.starts_with("ERROR");
    try {
      std::string got;
      if (op == "format") {
        // Week rules come from optional fdow= and fwoy= arguments after the value and pattern,
        // each 1 when absent.
        WeekRules rules{Setting(args, 2, "fdow", 1), Setting(args, 2, "fwoy", 1)};
        got = FormatDate(ValueOf(args[0]), Unempty(args.at(1)), us, rules);
      } else if (op == "datediff") {
        const int fdow = args.size() > 3 ? std::stoi(args[3]) : 1;
        got = std::to_string(
            DateDiff(Unempty(args[0]), ValueOf(args.at(1)), ValueOf(args.at(2)), fdow));
      } else if (op == "cdate") {
        DateTime v = ParseDate(Unempty(args[0]), us, std::chrono::year{kCurrentYear});
        // DateValue keeps only the day; TimeValue moves the time of day onto DateTime{}'s day.
        if (args.size() > 1 && args[1] == "DateValue") v = DateTime::FromDays(v.day(), 0);
        if (args.size() > 1 && args[1] == "TimeValue")
          v = DateTime::FromDays(DateTime{}.day(), v.second_of_day());
        got = ToIsoString(v);
        // An expected cdate value may read "text = serial"; only the text before " = " is compared
        // here.
        std::string want = expected.substr(0, expected.find(" = "));
        if (want.starts_with("CY")) want = std::to_string(kCurrentYear) + want.substr(2);
        EXPECT_EQ(got, want);
        if (const auto eq = expected.find(" = "); eq != std::string::npos && !want_error) {
          // The serial is the numerator over kSecondsPerDay, so noon on a day gives its day number
          // plus 0.5.
          const double serial =
              static_cast<double>(v.serial_numerator()) / DateTime::kSecondsPerDay;
          EXPECT_NEAR(serial, std::stod(expected.substr(eq + 3)), 1e-8);
        }
        // cdate rows have already made their own checks, so the generic comparison below is
        // skipped.
        continue;
      } else {
        ADD_FAILURE() << "unknown op " << op;
        continue;
      }
      // Reached only when the call returned, so a row expecting an error fails here.
      EXPECT_FALSE(want_error) << "got " << got;
      if (!want_error) {
        EXPECT_EQ(got, expected);
      }
    } catch (const DateError& e) {
      // Only DateError is caught here; a row that does not expect an error fails if one is thrown.
      EXPECT_TRUE(want_error) << "threw: " << e.what();
    }
  }
  // The row count keeps a truncated or wrong table from passing with only a few checks.
  EXPECT_GT(rows, 200);
}

}  // namespace
}  // namespace quenvik::dates
