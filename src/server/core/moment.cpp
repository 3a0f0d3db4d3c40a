/*
 * Derives local hour, day and midnight by shifting Unix seconds by the zone's offset and then
 * dividing.
 */
#include "server/core/moment.h"

#include <ctime>

namespace vaxo::server {
namespace {

// At an offset of +8 hours, 23:30 UTC becomes 07:30 of the next day, so hour() gives 7.
std::int64_t localSeconds(Moment moment) {
  const std::time_t time = moment.seconds();
  std::tm local{};
  localtime_r(&time, &local);
  return time + local.tm_gmtoff;
}

}  // namespace

int Moment::hour() const {
  return static_cast<int>(localSeconds(*this) % kSecondsPerDay / kSecondsPerHour);
}

int Moment::day() const { return static_cast<int>(localSeconds(*this) / kSecondsPerDay); }

std::int64_t Moment::midnight() const { return seconds() - localSeconds(*this) % kSecondsPerDay; }

}  // namespace vaxo::server
