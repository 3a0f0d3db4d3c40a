#pragma once

#include <cstdint>

namespace vaxo::server {

inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// A point in time. Hours, days and weeks are those of the local time zone, as on the client.
struct Moment {
  std::int64_t ms = 0;

  std::int64_t seconds() const { return ms / 1000; }
  int hour() const;
  /// Days since 1 January 1970.
  int day() const;
  /// When this day began, in Unix seconds.
  std::int64_t midnight() const;
};

/// Grows by one every Monday; day 0 was a Thursday.
constexpr int weekOfDay(int day) { return (day + 3) / 7; }

}  // namespace vaxo::server
