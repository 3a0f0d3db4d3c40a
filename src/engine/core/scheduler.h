#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/service.h"

namespace vaxo {

/// Tells whether some object still lives. See `Owner`.
using Watch = std::weak_ptr<const void>;

struct ScheduledCall;

/// The handle of a running timer, which stops when the handle is destroyed or assigned to.
class [[nodiscard]] Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<ScheduledCall> call) : call_(std::move(call)) {}
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { cancel(); }

  bool active() const;
  /// May be called from the timer's own callback.
  void cancel();

 private:
  std::weak_ptr<ScheduledCall> call_;
};

/// Frame time and the timers that run on it. Timers are started through an `Owner`.
class Scheduler : public Service<Scheduler> {
 public:
  /// A longer gap between frames is a suspend, for which timers don't catch up.
  static constexpr double kLongestStep = 2;

  /// Moves frame time on and runs what has come due, in order. A repeating timer runs as often as
  /// it fell due; a timer started meanwhile waits for the next call.
  void advance(double seconds);

  /// Seconds of frame time since the start.
  double time() const { return time_; }
  /// How long the frame loop may sleep; nothing while no timer runs.
  std::optional<double> secondsUntilNext() const;
  std::size_t timerCount() const;

 private:
  friend class Owner;

  std::weak_ptr<ScheduledCall> schedule(Watch owner, double seconds, bool repeats, Callback run);
  std::shared_ptr<ScheduledCall> nextDue(std::size_t among) const;

  double time_ = 0;
  std::vector<std::shared_ptr<ScheduledCall>> calls_;
};

}  // namespace vaxo
