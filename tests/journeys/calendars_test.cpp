/*
 * Signs roles in on the gift calendars and checks the days, rewards and gains they show. Each test
 * patches the veteran's calendar fields, opens a calendar from its row on the welfare page and
 * follows what comes of the claim or the load. Answers can be held back, which lets a page close,
 * or a second calendar be asked for, while the first answer is still due.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/gift_intro_page.h"
#include "driver/gift_rows.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

const Selector kClose = Selector("Btn_Back").in("giftintro_page");
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class CalendarJourney : public VeteranJourney {
 protected:
  CalendarJourney() {
    // The welfare page then lists the calendars' rows alone.
    changeRole(game, R"({"daygift": 0, "weekgift": 0, "timegift": 5, "dt1s": 0, "dt2s": 0})");
  }
};

TEST_F(CalendarJourney, SignsInTodayAndIsPromptedAgainTomorrow) {
  changeRole(game, R"({"signtime": 3, "dcoin": 0})");
  game.tap("Btn_Gift");
  tapGiftRow(game, "每日签到福利");
  // Three days are signed, so day 4 is today. The row starts at the last signed day and shows
  // eight.
  EXPECT_THAT(game.textsOf("tx_Day_zebtxwd"),
              ElementsAre("第3天", "今天", "第5天", "第6天", "第7天", "第8天", "第9天", "第10天"));
  // Day 3 is claimed, and its mark says no more.
  EXPECT_THAT(game.textsOf("tx_Status"), AllOf(SizeIs(7), Each("未领取")));
  EXPECT_TRUE(game.has(Selector("Glow").in("Panel_GiftItem_02")));
  EXPECT_THAT(game.textsOf("tx_Name"), ElementsAre("钻石", "石币", "炎之圣石"));
  EXPECT_EQ(game.findAll("Btn_Icon").at(0).image, "UI_RE/Currency_90019.png");
  game.tap(byText("第5天"));
  EXPECT_THAT(game.textsOf("tx_Count_zebtxwd"), ElementsAre("x50", "x10000", "x1", "x1"));

  game.tap("Btn_Second");
  EXPECT_THAT(game.textsOf("tx_Count_zebtxwd"), ElementsAre("x20", "x16000", "x2"));
  game.tap(byText("豪华签到"));
  EXPECT_FALSE(game.has("msg_box"));

  game.tap("Btn_Main");
  game.tap(byText("普通签到"));
  EXPECT_THAT(game.textOf("Message_Sys"), StartsWith("你确定要普通签到吗？"));
  game.tap(kConfirm);
  game.waitFor("tx_End_Tip", 1);
  EXPECT_TRUE(game.shows("你获得了 钻石 x10"));
  EXPECT_EQ(app->player->dcoin, 10);
  // With day 4 signed the row moves on by one, so today goes from the second panel to the first.
  EXPECT_TRUE(game.has(byText("今天").in("Panel_GiftItem_01")));
  EXPECT_FALSE(game.has(Selector("Glow").in("giftitem")));
  EXPECT_FALSE(game.has("Btn_Function"));
  game.tap(kClose);
  game.tap(Selector("Btn_Back").in("gift_page"));

  game.skipTime(24 * 3600);
  game.restart();
  logInAsGuest(game);
  game.waitFor("msg_box_fight");
  game.tap(Selector("Btn_Confirm").in("msg_box_fight"));
  // A day later today is day 5, in the second panel again, and its 50 diamonds match the reward
  // previewed above.
  game.waitFor(byText("今天").in("Panel_GiftItem_02"), 1);
  game.tap("Btn_Function");
  game.tap(kConfirm);
  game.waitForText("你获得了 钻石 x50", 1);
}

TEST_F(CalendarJourney, ARoleThatMaySignRichlyGetsTheRichRewardOfEitherKind) {
  changeRole(game, R"({"signtime": 0, "richsign": 1})");
  game.tap("Btn_Gift");
  tapGiftRow(game, "每日签到福利");
  game.tap("Btn_Second");
  game.tap("Btn_Function");
  EXPECT_THAT(game.textOf("Message_Sys"), StartsWith("只有豪华签到"));
  game.tap("Btn_Cancel");
  game.tap("Btn_Main");
  game.tap("Btn_Function");
  EXPECT_THAT(game.textOf("Message_Sys"), StartsWith("亲~你今天已经充过值"));

  // The gains are announced although the page is closed before the answer comes.
  game.hold();
  game.tap(kConfirm);
  game.tap(kClose);
  game.wait(1);
  game.release();
  game.waitForText("你获得了 钻石 x20", 1);
  // The player's own field may change after the notice, so it gets a second of its own.
  game.waitUntil([] { return app->player->cansign == 0; }, 1);
}

TEST_F(CalendarJourney, TheLastNewcomerGiftTakesItsRowOffTheWelfarePage) {
  // Six gifts are taken and one is due, so a single claim completes the seven.
  changeRole(game, R"({"7daycount": 6, "7dayreward": 1})");
  game.tap("Btn_Gift");
  tapGiftRow(game, "每日新手福利");
  game.waitFor(byText("新手礼包"), 1);
  EXPECT_EQ(game.findAll("giftitem").size(), 7u);
  game.tap(byText("领取"));
  game.waitFor("tx_End_Tip", 1);
  EXPECT_TRUE(game.shows("你获得了 来吉币 x10"));
  EXPECT_EQ(game.findAll("IMG_Finished").size(), 7u);

  game.tap(kClose);
  EXPECT_THAT(game.textsOf("tx_Gift_Info"), Not(Contains(StartsWith("每日新手福利"))));
}

TEST_F(CalendarJourney, OneCalendarLoadsAtATimeAndALostSessionLocksNone) {
  changeRole(game, R"({"7daycount": 0, "7dayreward": 1})");
  game.tap("Btn_Gift");
  game.waitFor("gift_page", 1);
  // The server doesn't accept this token, so the load below ends in the question to log in again.
  app->server.setUserAndToken(app->server.getUserAndToken().username, "stale");
  game.hold();
  tapGiftRow(game, "每日新手福利");
  // Called directly while the first load is held: the second calendar is refused with a notice.
  showGiftIntroPage(GiftIntroType::sign);
  EXPECT_TRUE(game.shows("正在加载数据,请稍等"));
  game.release();

  game.waitForText("请重新登陆");
  // The login scene's notice board opens over the question; the question is answered after it.
  closeNoticeBoard(game);
  game.tap(kConfirm);
  game.tap("Btn_Guest");
  // The guest login may or may not ask something first.
  if (game.has("msg_box")) game.tap(kConfirm);
  enterServer(game);
  reachHub(game);
  // If the failed load still counted as running, this would bring the notice again instead of the
  // calendar.
  showGiftIntroPage(GiftIntroType::remain);
  game.waitFor(byText("新手礼包"), 1);
}

}  // namespace
}  // namespace vaxo
