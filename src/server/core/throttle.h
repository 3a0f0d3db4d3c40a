#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace vaxo::server {

/// Counts the wrong passwords of each account and each address, so that guessing is slowed down:
/// after five within a minute, a key is refused until the oldest of them is a minute old.
class PasswordThrottle {
 public:
  static constexpr int kMostFailures = 5;
  static constexpr std::int64_t kWindowMs = 60'000;

  /// False while any of the keys has had its fill of failures.
  bool allows(const std::vector<std::string>& keys, std::int64_t nowMs);
  void failed(const std::vector<std::string>& keys, std::int64_t nowMs);

 private:
  /// Forgets what lies outside the window, so that the map holds only the last minute's keys.
  void forgetBefore(std::int64_t startMs);

  std::map<std::string, std::deque<std::int64_t>> failures_;
};

}  // namespace vaxo::server
