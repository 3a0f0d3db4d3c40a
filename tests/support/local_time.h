#pragma once

#include <cstdint>
#include <ctime>

namespace vaxo {

/// That time of day on 2 March 2026, in whatever zone the tests run, in seconds since the epoch.
inline std::int64_t localTimeOfDay(int hour, int minute = 0, int second = 0) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 2;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  time.tm_isdst = -1;
  return std::mktime(&time);
}

}  // namespace vaxo
