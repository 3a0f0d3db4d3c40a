/*
 * Keeps a draft of how free talent points are spread over four attributes and writes the gain that
 * each stat would get from it. Points move from free_ to placed_ through add, which allot also
 * uses, so their sum stays constant. getFun reads the draft and the role's present attributes
 * without changing either.
 */
#include "app/pages/equipment/talent_plan.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include <fmt/core.h>

#include "app/model/role_fields.h"

namespace vaxo {
namespace {

constexpr int kMainShare = 4;
constexpr int kShares = kMainShare + 1;

constexpr std::int64_t kLifePerVitality = 10;
constexpr std::int64_t kLifePerOtherPoint = 3;

/// Beyond this value of an attribute, every chance grows at the same slow rate.
constexpr double kThreshold = 2500;
constexpr double kPointsPerPercentBeyond = 200;
constexpr double kPointsPerCritical = 50;
constexpr double kPointsPerToughness = 80;
constexpr double kPointsPerHit = 40;
constexpr double kPointsPerDodge = 50;

std::string pointGain(std::int64_t points) { return fmt::format("(+{})", points); }

// Splits the added points at kThreshold, since those beyond it count at the slower rate. With
// current 2400, added 300 and 50 points per percent, 100 points give 2% and the other 200 give 1%,
// so the text is "(+3.00%)".
std::string percentGain(double current, double added, double pointsPerPercent) {
  const double below = std::min(added, std::max(0.0, kThreshold - current));
  return fmt::format("(+{:.2f}%)",
                     below / pointsPerPercent + (added - below) / kPointsPerPercentBeyond);
}

}  // namespace

// The arrays are static because the returned span only points to them. A stat that takes no points
// gets an empty span.
std::span<const Stat> att_map(Stat talent) {
  using enum Stat;
  static constexpr std::array kOfVitality{hp};
  static constexpr std::array kOfStrength{hp, att, cri};
  static constexpr std::array kOfStamina{hp, def, tou};
  static constexpr std::array kOfSpeed{hp, dex, hit, dod};
  if (talent == vit) return kOfVitality;
  if (talent == str) return kOfStrength;
  if (talent == sta) return kOfStamina;
  if (talent == spd) return kOfSpeed;
  return {};
}

int TalentPlan::placedInAll() const { return std::reduce(placed_.begin(), placed_.end()); }

// Clamps to what is free and to at least 0: asking for 10 with 3 left places 3, and a negative
// request changes nothing.
void TalentPlan::add(Stat talent, int points) {
  const int taken = std::max(0, std::min(points, free_));
  free_ -= taken;
  placed_.at(static_cast<std::size_t>(talent)) += taken;
}

// The share is fixed before the first add, which lowers free_. With 23 free points it is 4, so
// main gets 16, side gets 4 and 3 stay free; below 5 nothing is placed.
void TalentPlan::allot(Stat main, Stat side) {
  const int share = free_ / kShares;
  add(main, kMainShare * share);
  add(side, share);
}

std::string TalentPlan::getFun(Stat stat, const RoleFields& role) const {
  using enum Stat;
  switch (stat) {
    // Each vitality point gives 10 life and a point elsewhere 3, so 5 in vitality and 10 in the
    // others show "(+80)".
    case hp:
      return pointGain(kLifePerVitality * placed(vit) +
                       kLifePerOtherPoint * (placedInAll() - placed(vit)));
    case att:
      return pointGain(placed(str));
    case def:
      return pointGain(placed(sta));
    case dex:
      return pointGain(placed(spd));
    case cri:
      return percentGain(role.str, placed(str), kPointsPerCritical);
    case tou:
      return percentGain(role.sta, placed(sta), kPointsPerToughness);
    case hit:
      return percentGain(role.spd, placed(spd), kPointsPerHit);
    case dod:
      return percentGain(role.spd, placed(spd), kPointsPerDodge);
    // Reached by the four talents themselves. A new derived stat needs its own case, because
    // placed() would throw for an index past the talents.
    default:
      return pointGain(placed(stat));
  }
}

}  // namespace vaxo
