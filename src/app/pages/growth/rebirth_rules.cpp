/*
 * Works out what a rebirth keeps and which cut-scene movement belongs to it. Shares are integers
 * out of 10000, so no rounding creeps in before the final division.
 */
#include "app/pages/growth/rebirth_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace vaxo {
namespace {

// In hundredths of a percent, so that the share is exact.
constexpr std::int64_t kBaseShare = 1000;
constexpr std::int64_t kWhole = 10000;

constexpr std::array<std::string_view, 5> kRebirthSuffixes{"", "_1zhuan", "_2zhuan", "_3zhuan",
                                                           "_4zhuan"};
constexpr int kStemParts = 3;

std::int64_t shareOf(std::int64_t magatama) {
  // A negative count is taken as 0, so the share never falls below 1000.
  return kBaseShare + std::max<std::int64_t>(magatama, 0);
}

}  // namespace

std::string keptShareText(std::int64_t magatama) {
  const std::int64_t share = shareOf(magatama);
  // The padding matters: 5 magatama give 1005, shown as "10.05" and not "10.5".
  return fmt::format("{}.{:02}", share / 100, share % 100);
}

int keptPoints(std::int64_t magatama, int spent) {
  // Multiplying in 64 bits before dividing keeps the fraction until the end: 1150 * 33 / 10000
  // gives 3.
  return static_cast<int>(shareOf(magatama) * std::max(spent, 0) / kWhole);
}

std::string rebirthMovement(std::string_view stem, int comingRebirth) {
  const int last = static_cast<int>(kRebirthSuffixes.size());
  // Rebirth 0 gets the first suffix and 7 the last.
  const auto index = static_cast<std::size_t>(std::clamp(comingRebirth, 1, last) - 1);
  return fmt::format("{}{}", stem, kRebirthSuffixes[index]);
}

std::string_view movementStem(std::string_view movement) {
  std::size_t from = 0;
  for (int part = 1;; ++part) {
    const std::size_t end = movement.find('_', from);
    // A name with fewer than three underscores is its own stem, as for the first rebirth, which
    // adds no suffix.
    if (end == movement.npos) return movement;
    if (part == kStemParts) return movement.substr(0, end);
    from = end + 1;
  }
}

}  // namespace vaxo
