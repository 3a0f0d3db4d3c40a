#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>

namespace vaxo::server {

/// The source of all chance in the rules. Never use it for secrets.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// Both ends included.
  int between(int least, int most) { return std::uniform_int_distribution(least, most)(engine_); }

  double real(double least, double most) {
    return std::uniform_real_distribution(least, most)(engine_);
  }

  bool percent(double chance) { return real(0, 100) < chance; }

  /// For something that rolls dice of its own.
  std::uint64_t seed() { return engine_(); }

  /// One of `choices`, which must not be empty.
  template <typename Range>
  const auto& pick(const Range& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }

  /// An index, each as likely as its weight says.
  int weighted(std::span<const double> weights) {
    return std::discrete_distribution(weights.begin(), weights.end())(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vaxo::server
