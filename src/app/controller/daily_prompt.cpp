/*
 * Picks one thing to remind the player of, shows a notice and opens the matching place. The tests
 * form a chain, so a later reminder waits until the earlier ones no longer apply.
 */
#include "app/controller/daily_prompt.h"

#include <algorithm>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "engine/core/clock.h"

namespace vaxo {

bool isTimedGiftPromptDue(int timegift, int hour) {
  constexpr int kWindowHours[] = {9, 12, 16, 20};
  // Compares with the number of windows opened so far today: at 13 o'clock two have opened, so a
  // `timegift` of 2 is due and 3 is not.
  return timegift <=
         std::ranges::count_if(kWindowHours, [hour](int opens) { return hour >= opens; });
}

void showDailyPrompt() {
  constexpr auto kYellow = NoticeColor::YELLOW;
  const Player& player = *app->player;
  if (routes::getPageFiveStarsVisible()) {
    app->showArrNotic({{"给个五星好评吧。。。", kYellow}});
    routes::openActivityIntro();
  } else if (player.cansign > 0) {
    app->showArrNotic({{"你今天还没有签到哦", kYellow}, {"每日签到可领取大量奖励哦", kYellow}});
    routes::promptSignIn();
  } else if (isTimedGiftPromptDue(player.timegift, localTime(Clock::current().now()).tm_hour)) {
    app->showArrNotic({{"好康福利时间到啦", kYellow}, {"快去领取属于你的奖励吧!", kYellow}});
    routes::promptTimedGift();
  }
}

}  // namespace vaxo
