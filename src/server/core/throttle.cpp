/*
 * Keeps the times of recent failures per key. allows prunes old entries before counting, but
 * records nothing itself; the caller reports a wrong password through failed.
 */
#include "server/core/throttle.h"

#include <algorithm>
#include <iterator>

namespace vaxo::server {

bool PasswordThrottle::allows(const std::vector<std::string>& keys, std::int64_t nowMs) {
  forgetBefore(nowMs - kWindowMs);
  return std::ranges::none_of(keys, [this](const std::string& key) {
    const auto found = failures_.find(key);
    return found != failures_.end() && std::ssize(found->second) >= kMostFailures;
  });
}

void PasswordThrottle::failed(const std::vector<std::string>& keys, std::int64_t nowMs) {
  for (const std::string& key : keys) failures_[key].push_back(nowMs);
}

void PasswordThrottle::forgetBefore(std::int64_t startMs) {
  // Times are appended as they come, so the oldest is in front as long as callers pass a clock
  // that never runs backwards.
  for (auto entry = failures_.begin(); entry != failures_.end();) {
    auto& times = entry->second;
    while (!times.empty() && times.front() <= startMs) times.pop_front();
    entry = times.empty() ? failures_.erase(entry) : std::next(entry);
  }
}

}  // namespace vaxo::server
