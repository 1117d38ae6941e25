// The one failure type of the date services.
#pragma once

#include <stdexcept>
#include <string>

namespace quenvik::dates {

class DateError : public std::runtime_error {
 public:
  enum class Kind {
    kPattern,   // a format pattern or its arguments were rejected
    kInterval,  // an interval code was rejected
    kDateText,  // a text could not be read as a date or time
    kRange,     // a date or time outside 1 Jan 100 .. 31 Dec 9999 23:59:59
  };
  DateError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace quenvik::dates
