/*
 * Gives the wall time from the system or, for a clock built with a start time, from that start
 * plus the seconds added by `advance`.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace vaxo {

Clock::Clock(double epochSeconds) : simulated_(true), start_(epochSeconds) {}

std::int64_t Clock::nowMs() const {
  // Rounded rather than cut, as a product may fall just short of a whole millisecond.
  if (simulated_) return std::llround((start_ + elapsed_) * 1000);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Clock::advance(double seconds) { elapsed_ += seconds; }

std::tm localTime(std::int64_t epochSeconds) {
  const std::time_t time = epochSeconds;
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

}  // namespace vaxo
