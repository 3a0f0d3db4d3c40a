#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/diagnostics.h"

namespace vaxo {

struct ScheduledCall {
  Watch owner;
  double due = 0;
  std::optional<double> period;
  Callback run;
  bool stopped = false;

  bool live() const { return !stopped && !owner.expired(); }
};

namespace {

/// Sixty steps of 1/60 s must reach a timer of one second.
constexpr double kRoundingSlack = 1e-6;
constexpr double kShortestPeriod = 0.001;

}  // namespace

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    cancel();
    call_ = std::move(other.call_);
  }
  return *this;
}

bool Timer::active() const {
  const auto call = call_.lock();
  return call && call->live();
}

void Timer::cancel() {
  if (const auto call = call_.lock()) call->stopped = true;
}

void Scheduler::advance(double seconds) {
  time_ += std::clamp(seconds, 0.0, kLongestStep);

  const std::size_t startedBefore = calls_.size();
  while (const auto call = nextDue(startedBefore)) {
    if (call->period) {
      call->due += *call->period;
    } else {
      call->stopped = true;
    }
    runGuarded(call->run);
  }
  std::erase_if(calls_, [](const auto& call) { return !call->live(); });
}

std::shared_ptr<ScheduledCall> Scheduler::nextDue(std::size_t among) const {
  std::shared_ptr<ScheduledCall> earliest;
  for (std::size_t i = 0; i < among; ++i) {
    const auto& call = calls_[i];
    if (call->due > time_ + kRoundingSlack || !call->live()) continue;
    if (!earliest || call->due < earliest->due) earliest = call;
  }
  return earliest;
}

std::optional<double> Scheduler::secondsUntilNext() const {
  std::optional<double> wait;
  for (const auto& call : calls_) {
    if (!call->live()) continue;
    const double left = std::max(0.0, call->due - time_);
    wait = std::min(wait.value_or(left), left);
  }
  return wait;
}

std::size_t Scheduler::timerCount() const {
  return std::ranges::count_if(calls_, [](const auto& call) { return call->live(); });
}

std::weak_ptr<ScheduledCall> Scheduler::schedule(Watch owner, double seconds, bool repeats,
                                                 Callback run) {
  auto call = std::make_shared<ScheduledCall>(
      ScheduledCall{.owner = std::move(owner), .due = time_ + seconds, .run = std::move(run)});
  if (repeats) call->period = std::max(seconds, kShortestPeriod);
  return calls_.emplace_back(std::move(call));
}

}  // namespace vaxo
