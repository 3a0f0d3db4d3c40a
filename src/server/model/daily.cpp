#include "server/model/daily.h"

#include "server/model/vip.h"

namespace vaxo::server {
namespace {

/// The timed gift's count at the start of a day: no window's gift taken yet.
constexpr int kNoTimedGiftTaken = 1;

void renewAllowances(Role& role) {
  const Privileges& privileges = privilegesOf(role);
  role.fastfight = std::max(role.fastfight, 1);
  role.dffmark = privileges.fastFights;
  role.drfmark = privileges.forgeRefreshes;
  role.dgtmark = privileges.arenaGuards;
  role.drsmark = privileges.shopRefreshes;
  role.viplucky = privileges.luckyDraws;
  role.laba = 1;
  role.lukrou = 0;
  role.dayfloor = 0;
}

void renewGifts(Role& role, Moment now) {
  role.daygift = 1;
  role.timegift = kNoTimedGiftTaken;
  role.vengift = 1;
  role.cansign = 1;
  role.richsign = 0;
  role.vipreward = role.vip > 0;
  role.cardreward = role.cardexpire > now.seconds();
  role.sevenDayReward = role.sevenDayCount < kNewcomerGiftDays;
  role.welfareTaken = 0;
  role.startrecharge1 = 0;
  role.startrecharge2 = 0;
  // Both chains of daily tasks start again from their first task.
  role.dt1t = role.dt2t = 0;
  role.dt1s = role.dt2s = 1;
  role.dt1c = role.dt2c = 0;
}

}  // namespace

void renewDaily(Role& role, Moment now) {
  if (now.day() <= role.lastDay) return;

  if (weekOfDay(now.day()) > weekOfDay(role.lastDay)) role.weekgift = 1;
  renewAllowances(role);
  renewGifts(role, now);
  role.today = {};
  role.lastDay = now.day();
}

}  // namespace vaxo::server
