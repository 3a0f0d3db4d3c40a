#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/core/service.h"

namespace vaxo {

/// The client's one source of chance, so that a seed replays a run.
class Random : public Service<Random> {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// From `low` to `high`, both included.
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
  float uniform(float low, float high) {
    return std::uniform_real_distribution(low, high)(generator_);
  }

  /// One element of a range that is not empty.
  const auto& pick(const auto& choices) {
    return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937 generator_;
};

}  // namespace vaxo
