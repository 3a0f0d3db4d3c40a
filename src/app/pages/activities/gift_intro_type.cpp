/*
 * Looks up a calendar's title and Player request method in one constant table, by linear search on
 * its type.
 */
#include "app/pages/activities/gift_intro_type.h"

#include <algorithm>

#include "app/model/player.h"

namespace vaxo {
namespace {

constexpr CalendarKind kCalendars[] = {
    {GiftIntroType::sign, "每日签到", &Player::signinDaily},
    {GiftIntroType::remain, "新手礼包", &Player::remainDaily},
    {GiftIntroType::serstart, "新服福利", &Player::getSerstart},
    {GiftIntroType::sercharge, "充值奖励", &Player::getSercharge},
    {GiftIntroType::serpvp, "竞技场奖励", &Player::getSerPVP},
    {GiftIntroType::sertower, "百人道场奖励", &Player::getSerTower},
    {GiftIntroType::fivestart, "五星好评", &Player::getFiveStart},
};

}  // namespace

// The result points into the static table, so it stays valid for the whole run. A search that
// reaches the end becomes null.
const CalendarKind* getCacheFunc(GiftIntroType type) {
  const auto* kind = std::ranges::find(kCalendars, type, &CalendarKind::type);
  return kind == std::end(kCalendars) ? nullptr : kind;
}

}  // namespace vaxo
