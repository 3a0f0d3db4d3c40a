/*
 * Checks the VIP page against the player's VIP level, recharge and daily reward. Each case sets
 * those fields through changeRole and only then opens the page. The expected rewards are taken
 * from the page's own text, so that what it promises is compared with the notices and the diamonds
 * that a claim brings.
 */
#include <regex>

#include <fmt/format.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class VipJourney : public VeteranJourney {
 protected:
  void openVip() {
    game.tap("Btn_VIP");
    game.waitFor("vip_page", 1);
  }
};

TEST_F(VipJourney, AFirstLevelPlayerBrowsesAllLevelsAndTakesTheDailyRewardOnce) {
  // A recharge of 12 towards 30 fills 12 / 30 = 40 percent of the bar.
  changeRole(game, R"({"vip": 1, "vipreward": 1, "recharge": 12})");
  openVip();
  EXPECT_EQ(game.get("IMG_VIP_Player").image, "VAXO_ALL/UI_RE/Badge_VIP_1.png");
  EXPECT_EQ(game.textOf("tx_VIP_Progress"), "12/30");
  EXPECT_EQ(game.get("LoadingBar_VIP").percent, 40);
  EXPECT_EQ(game.textOf("tx_Heading"), "VIP每日奖励");
  EXPECT_THAT(game.textOf("tx_VIP_Text"), StartsWith(" [炎之圣石] x 1个\n [火种] x 100个"));
  EXPECT_TRUE(game.has("Reminder_VIP"));

  // Browsing wraps round: back from level 1 leads to 15, and on from 15 to 1.
  game.tap("Btn_Prev");
  EXPECT_EQ(game.get("IMG_VIP_Browse").image, "VAXO_ALL/UI_RE/Badge_VIP_15.png");
  game.tap("Btn_Privilege");
  EXPECT_EQ(game.textOf("tx_Heading"), "VIP尊贵特权");
  EXPECT_THAT(game.textOf("tx_VIP_Text"), HasSubstr(" 骑宠属性+20%"));
  game.tap("Btn_Next");
  EXPECT_EQ(game.get("IMG_VIP_Browse").image, "VAXO_ALL/UI_RE/Badge_VIP_1.png");

  game.tap("Btn_Get");
  game.waitForText("获得 钻石 x50", 1);
  EXPECT_FALSE(game.has("Reminder_VIP"));
  // The second claim must start from a spent reward, or it would not test the refusal.
  game.waitUntil([] { return app->player->vipreward == 0; }, 1);
  game.tap("Btn_Get");
  EXPECT_TRUE(game.shows("你今天已经领取过奖励,请明天再来哟~"));
}

// The claim gives what the page lists for the player's level, line for line.
TEST_F(VipJourney, TheDailyRewardIsWhatThePageLists) {
  for (const int vip : {1, 8, 15}) {
    SCOPED_TRACE(vip);
    changeRole(game, fmt::format(R"({{"vip": {}, "vipreward": 1}})", vip));
    // Read after the change of role and before the claim, so the difference is the claim's alone.
    const std::int64_t diamonds = app->player->dcoin;
    openVip();
    std::vector<std::string> expected;
    std::int64_t listedDiamonds = 0;
    // Captures name and count: the line " [火种] x 100个" becomes the expected notice "获得 火种 x100".
    const std::regex line(R"( \[(.+)\] x (\d+)(个|颗))");
    const std::string text = game.textOf("tx_VIP_Text");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& match = *it;
      expected.push_back(fmt::format("获得 {} x{}", match[1].str(), match[2].str()));
      if (match[1] == "钻石") listedDiamonds = std::stoll(match[2]);
    }
    // Ends the test if the pattern found too little; back() below may not be called on an empty
    // vector.
    ASSERT_GE(expected.size(), 5U);

    game.tap("Btn_Get");
    game.waitForText(expected.back(), 1);
    for (const std::string& notice : expected) EXPECT_TRUE(game.shows(notice)) << notice;
    game.waitUntil([&] { return app->player->vipreward == 0; }, 1);
    EXPECT_EQ(app->player->dcoin, diamonds + listedDiamonds);
    game.tap(Selector("Btn_Back").in("vip_page"));
    game.waitUntil([&] { return !game.has("vip_page"); }, 1);
    // Lets this level's notices go before the next level looks for its own.
    game.wait(3);
  }
}

TEST_F(VipJourney, TheTopLevelFillsItsBarAndANonVipIsTurnedAway) {
  changeRole(game, R"({"vip": 15, "vipreward": 0, "recharge": 40000})");
  openVip();
  // The text shows the true 40000 of 30000, while the bar stops at 100 percent.
  EXPECT_EQ(game.textOf("tx_VIP_Progress"), "40000/30000");
  EXPECT_EQ(game.get("LoadingBar_VIP").percent, 100);
  EXPECT_FALSE(game.has("Reminder_VIP"));
  game.tap(Selector("Btn_Back").in("vip_page"));
  game.waitUntil([&] { return !game.has("vip_page"); }, 1);

  changeRole(game, R"({"vip": 0, "vipreward": 1})");
  openVip();
  EXPECT_EQ(game.get("IMG_VIP_Player").image, "VAXO_ALL/UI_RE/Badge_VIP_0.png");
  // Level 0 has a badge but is not browsed, so the browser starts at 1.
  EXPECT_EQ(game.get("IMG_VIP_Browse").image, "VAXO_ALL/UI_RE/Badge_VIP_1.png");
  game.tap("Btn_Get");
  EXPECT_TRUE(game.shows("不让你领,你又不是vip,哼!"));
}

}  // namespace
}  // namespace vaxo
