#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

#include "engine/core/service.h"

namespace vaxo {

/// The device's wall clock. Durations are measured by the `Scheduler` instead.
class Clock : public Service<Clock> {
 public:
  /// The real clock.
  Clock() = default;
  /// A clock that stands at `epochSeconds` and moves only by `advance`.
  explicit Clock(double epochSeconds);

  /// Safe to call from any thread.
  std::int64_t nowMs() const;
  /// Whole seconds since the epoch.
  std::int64_t now() const { return nowMs() / 1000; }

  /// Moves a simulated clock on.
  void advance(double seconds);

 private:
  bool simulated_ = false;
  double start_ = 0;
  std::atomic<double> elapsed_ = 0;
};

/// Calendar date and time of day in the local time zone.
std::tm localTime(std::int64_t epochSeconds);

}  // namespace vaxo
