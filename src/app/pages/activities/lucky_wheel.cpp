/*
 * Reads the lucky wheel's data, matches a draw's answer to a sector and computes the spin that
 * ends there. targetSector gives the 1-based sector that a WheelSpin is built with; each tick then
 * moves the angle until it returns false.
 */
#include "app/pages/activities/lucky_wheel.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/my_app.h"

namespace vaxo {
namespace {

constexpr double kTopSpeed = 15;
constexpr double kSpeedStep = 0.4;
constexpr double kHoldStep = 0.01;
constexpr double kHoldEnd = 0.5;
constexpr double kCreep = 0.5;
/// Six full turns before the way to the sector.
constexpr double kTurns = 2160;
constexpr double kSectorDegrees = 30;

// std::fmod keeps the sign, so -30 has to be lifted to 330.
double reduced(double degrees) {
  const double rest = std::fmod(degrees, 360);
  return rest < 0 ? rest + 360 : rest;
}

}  // namespace

LuckyWheelRecord readLuckyWheelRecord(const Json& answer) {
  LuckyWheelRecord record{answer["cast"].toInt().value_or(0),
                          answer["token"].toInt().value_or(0),
                          {},
                          {},
                          answer["desc"].text()};
  for (const Json& sector : answer["reward"].items()) {
    const auto qzid = sector["qzid"].toInt();
    const auto count = sector["count"].integer();
    // Only accepted sectors count towards the limit, as malformed ones are never stored.
    if (record.reward.size() == kWheelSectors) break;
    if (qzid && count && *count > 0) record.reward.push_back({*qzid, *count});
  }
  for (const Json& goods : answer["store"].items()) {
    const auto qzid = goods["qzid"].toInt();
    const auto sever = goods["sever"].text();
    if (record.store.size() == kStoreGoods) break;
    // A missing count becomes 1 and a missing price 0; negative values are raised to 0.
    if (qzid && sever) {
      record.store.push_back(
          {*qzid, std::max<std::int64_t>(goods["count"].integer().value_or(1), 0),
           std::max<std::int64_t>(goods["cast"].integer().value_or(0), 0), *sever});
    }
  }
  return record;
}

std::string sectorAmount(std::int64_t count) {
  // Division drops the remainder: 1500 gives x1k, 10000 still gives x10k, and 10001 gives x1w.
  if (count > 10000) return fmt::format("x{}w", count / 10000);
  if (count >= 1000) return fmt::format("x{}k", count / 1000);
  return fmt::format("x{}", count);
}

bool isFreeDraw(int lukrou, int hour) {
  constexpr int kHours[] = {9, 12, 16, 20};
  // At 13 o'clock two of the hours have been reached, so a lukrou of up to 2 passes.
  const auto opened = std::ranges::count_if(kHours, [hour](int from) { return hour >= from; });
  return lukrou <= opened;
}

std::optional<int> targetSector(const LuckyWheelRecord& record, const Rewards& answer) {
  if (answer.empty()) return std::nullopt;
  const RewardEntry& prize = answer.front();
  for (std::size_t i = 0; i < record.reward.size(); ++i) {
    // Item and count must both match, since one item may fill several sectors with different
    // amounts.
    if (record.reward[i].qzid == prize.QZID && record.reward[i].count == prize.COUNT) {
      return static_cast<int>(i) + 1;
    }
  }
  return std::nullopt;
}

WheelSpin::WheelSpin(int target, double rotation) : target_(target), theta_(reduced(rotation)) {}

bool WheelSpin::tick() {
  ++ticks_;
  theta_ += speed_;
  if (speed_ < kTopSpeed && hold_ <= kHoldStep) {
    speed_ = std::min(speed_ + kSpeedStep, kTopSpeed);
  } else if (hold_ < kHoldEnd) {
    hold_ += kHoldStep;
  } else {
    if (!brake_) {
      // Braking from v to rest over a distance d takes v²/2d per tick. From 90 degrees to sector 4
      // the way is 2160 - 90 + 120 - 30 = 2160, so at speed 15 the brake is 225 / 4320, about
      // 0.052.
      const double way = kTurns - reduced(theta_) + kSectorDegrees * target_ - kSectorDegrees;
      brake_ = speed_ * speed_ / (2 * way);
    }
    // The floor keeps the wheel creeping until it is inside the target, and steps of 0.5 can't
    // jump the 8-degree window.
    speed_ = std::max(speed_ - *brake_, kCreep);
    if (speed_ <= kCreep && insideTarget()) return false;
  }
  return true;
}

bool WheelSpin::insideTarget() const {
  const double at = reduced(theta_);
  // Sector 1 is centred on 0, so its window wraps round and needs two separate tests.
  if (target_ == 1) return at > 356 || at < 4;
  const double centre = kSectorDegrees * target_ - kSectorDegrees;
  return at > centre - 4 && at < centre + 4;
}

std::vector<std::string> harvestLines(const Rewards& gains) {
  std::vector<std::string> lines;
  for (const RewardEntry& gain : gains) {
    if (!gain.record.isObject()) continue;
    lines.push_back(fmt::format("收获{}个{}", gain.COUNT, app->qz.getNameByQZ(gain.QZID)));
  }
  return lines;
}

}  // namespace vaxo
