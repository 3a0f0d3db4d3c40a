/*
 * Reads arena rivals from JSON and words the protection offer and its remaining time.
 */
#include "app/pages/arena/arena_rules.h"

#include <fmt/core.h>

#include "app/model/record_fields.h"

namespace vaxo {
namespace {

constexpr int kHour = 3600;
constexpr int kProtectionSeconds = 2 * kHour;
constexpr int kNegligibleSeconds = 5;
/// From this VIP level on, the player is not told how many protections are left.
constexpr int kUncountedVip = 6;

// Pairs each record key with the member it fills. A new PvPTarget member needs a row here to be
// read.
constexpr RecordField<PvPTarget> kTargetFields[] = {
    {"id", &PvPTarget::id},
    {"name", &PvPTarget::name},
    {"level", &PvPTarget::level},
    {"rein", &PvPTarget::rein},
    {"rank", &PvPTarget::rank},
    {"honor", &PvPTarget::honor},
    {"scoin", &PvPTarget::scoin},
    {"vip", &PvPTarget::vip},
    {"roleImageId", &PvPTarget::roleImageId},
    {"onfightpet1", &PvPTarget::onfightpet1},
    {"onfightpet2", &PvPTarget::onfightpet2},
    {"onridepet", &PvPTarget::onridepet},
};

}  // namespace

PvPTarget readTarget(const Json& record) {
  PvPTarget target;
  readFields(record, kTargetFields, target);
  return target;
}

std::optional<std::string> protectionLeft(std::int64_t guardtime, std::int64_t now) {
  // guardtime is in milliseconds and now in seconds, hence the division. With 3900 seconds left
  // the text is "1:5"; minutes get no leading zero.
  const std::int64_t left = guardtime / 1000 + kProtectionSeconds - now;
  if (left <= kNegligibleSeconds) return std::nullopt;
  return fmt::format("{}:{}", left / kHour, left % kHour / 60);
}

std::string protectionQuestion(const RoleFields& role) {
  // The price and the two hours are written into the text, so they have to follow kProtectionPrice
  // and kProtectionSeconds.
  std::string question = "你确定花费 钻石 x50 来购买2个小时保护时间吗?";
  // The VIP table likewise lifts the arena guard limit from level 6.
  if (role.vip < kUncountedVip) question += fmt::format("(今日还剩{}次机会)", role.dgtmark);
  return question;
}

}  // namespace vaxo
