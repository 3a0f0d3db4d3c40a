/*
 * Plays the map page and the boss fights that open new maps, from a newcomer's first fights to
 * refused moves and the reports after a fight. A test starts as novice or veteran, shapes the role
 * on the server or in the client, and then taps through the map, its rows and its details. Moves
 * are answered by the server, so they are checked by the notice that follows and by the map stored
 * in the player model.
 */
#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/battle/battle_tags.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// An upper limit for waits that depend on how the fights go. They end as soon as their condition
// holds.
constexpr double kLongestFights = 300;
constexpr auto kVeteran = "逐风旅人";
constexpr auto kNovice = "小岛新人";

// The start methods store the driver that the helpers below use, so one of them must run first;
// until then game_ is null.
class MapJourney : public Journey {
 protected:
  Driver& startVeteran() {
    game_ = &start({.sample = "veteran"});
    enterGame(*game_);
    game_->tap(kBattleTab);
    return *game_;
  }

  Driver& startNovice() {
    game_ = &start();
    startAsNewRole(*game_, kNovice);
    game_->tap(kBattleTab);
    return *game_;
  }

  void openMap() { game_->tap(battle_tag::changemap_btn); }
  void tapRow(const std::string& map) { game_->tap(byText(map).in("map_item")); }

  std::vector<std::string> listedMaps() const {
    return game_->textsOf(Selector("Map_Name_zebtxwd").in("map_item"));
  }

  /// Lets the notices so far pass, and expects this one from the tap.
  void expectNotice(const Selector& target, std::string_view notice) {
    // The same notice may still be on screen from an earlier step, and would end the last wait
    // before the tap had any effect.
    game_->waitUntil([&] { return !game_->shows(notice); });
    game_->tap(target);
    game_->waitForText(notice, 2);
  }

 private:
  Driver* game_ = nullptr;
};

TEST_F(MapJourney, ANewRoleFightsHuntsBeatsTheBossMovesOnAndIsPaidForANightAway) {
  Driver& game = startNovice();
  game.waitForText("造成伤害");
  game.waitUntil([] { return app->player->level >= 3; }, kLongestFights);

  // Taken before the hunt, because the number of starting pets isn't fixed here.
  const int petsBefore = app->player->pets.size();
  game.waitForText("开始捕猎吧", kLongestFights);
  game.tap(battle_tag::catchpet_btn);
  game.waitFor("Hunting_Report");
  game.tap("Btn_Get_Pet");
  game.tap(Selector("Btn_Back").in("hunting_page"));
  EXPECT_EQ(app->player->pets.size(), petsBefore + 1);

  game.tap(kPetTab);
  // The page lists pets by name, so the name from the model finds the row to open.
  game.tap(byText(app->player->pets.begin()->name));
  game.tap("Btn_Fight");
  game.tap("Btn_Fight1");
  game.waitForText("出战了");
  game.tap(kBattleTab);
  game.waitUntil([] { return app->player->level >= 5; }, kLongestFights);

  openMap();
  EXPECT_THAT(listedMaps(), ElementsAre("椰风海岸"));
  game.tap("Btn_Map_Boss");
  EXPECT_FALSE(game.has("map_page"));
  game.waitFor("IMG_Boss_Fight_Win", kLongestFights);
  EXPECT_THAT(game.textOf("TX_Boss_Fight_Report_zebtxwd"),
              StartsWith("恭喜你！[椰风海岸]地图守护兽"));
  game.wait(1);
  game.tap(byText("继续冒险"));
  // The victory opens the second map, and the list grows from one row to two without the page
  // being opened by hand.
  EXPECT_THAT(listedMaps(), ElementsAre("椰风海岸", "青草平原"));

  tapRow("青草平原");
  game.waitForText("到达了[青草平原]区域");
  EXPECT_TRUE(game.shows("你离开了[椰风海岸]区域"));
  EXPECT_TRUE(game.has(byText("南岛 - 青草平原").in("Fence_Map")));
  EXPECT_TRUE(game.has(byText("地图等级 8级")));
  game.tap("Btn_BackToBattle");
  game.waitFor(byText("青草平原").in("battle_page"), kLongestFights);

  // Both values are read before the app goes to the background, as the time away changes them.
  const int levelBefore = app->player->level;
  const std::int64_t coinsBefore = app->player->scoin;
  game.event("background");
  // One minute more than eight hours keeps the shown duration from falling just short of them. The
  // check on the text looks at its beginning and leaves the minutes open.
  game.skipTime(8 * 3600 + 60);
  game.event("foreground");
  game.waitFor("msg_box_fight");
  EXPECT_EQ(game.textOf("Message_MapName"), "青草平原");
  EXPECT_THAT(game.textOf("Message_OfflineTime"), StartsWith("8小时"));
  EXPECT_TRUE(game.shows(fmt::format("恭喜你从{}升级至", levelBefore)));
  game.tap(Selector("Btn_Confirm").in("msg_box_fight"));
  game.waitUntil([&] { return app->player->level > levelBefore + 1; }, kLongestFights);
  EXPECT_GT(app->player->scoin, coinsBefore);
}

TEST_F(MapJourney, ALostBossFightLeadsToTheAdvice) {
  Driver& game = startNovice();
  // The mark and the move to map 1004 put a newcomer in front of a guardian far too strong for it,
  // which makes the defeat certain enough to test.
  game.server().grant(kNovice, 45006);
  changeRole(game, R"({"map": 1004})");
  openMap();
  game.tap("Btn_Map_Boss");
  game.waitFor("IMG_Boss_Fight_Lose", kLongestFights);
  EXPECT_FALSE(game.has("IMG_Boss_Fight_Win"));
  EXPECT_THAT(game.textOf("TX_Boss_Fight_Report_zebtxwd"), StartsWith("你被[浮冰海湾]地图守护兽"));

  game.tap(byText("战斗报告"));
  EXPECT_EQ(game.textOf("Map_Score"), "1580");
  EXPECT_THAT(game.textOf("Message_Tips_Power"), HasSubstr("未达到"));
  // The newcomer has neither a second pet nor a ring. The report must leave out the picture and
  // write 无 in place of the values.
  EXPECT_FALSE(game.has("IMG_2st_Pet"));
  EXPECT_EQ(game.textOf("2st_Pet_Level"), "无");
  EXPECT_EQ(game.textOf("Ring_Score"), "无");

  game.tap(byText("兽栏背包"));
  EXPECT_FALSE(game.has("battle_report_page"));
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::pet_bag_page);
}

TEST_F(MapJourney, TheBossReportShowsThePlayersOwnLook) {
  Driver& game = startVeteran();
  app->battle->releaseAll();
  // An unknown look is shown as the default one.
  for (const auto& [look, shown] :
       {std::pair{903, "_903.png"}, {902, "_902.png"}, {77, "_901.png"}}) {
    changeRole(game, fmt::format(R"({{"roleImageId": {}}})", look));
    // The report is opened directly with an empty result, so the look can be tested without a
    // fight.
    routes::openBossFightReport({}, /*overLimit=*/false, [] {});
    // The report shows one of four pictures. The loop finds out which, and the count makes sure
    // that it is neither none nor several, as the check on the image would be skipped if none were
    // found.
    int cartoons = 0;
    for (const char* name : {"IMG_Boss_01", "IMG_Boss_02", "IMG_Boss_03", "IMG_Boss_04"}) {
      const Selector cartoon = Selector(name).in("IMG_Boss_Fight_Lose");
      if (!game.has(cartoon)) continue;
      ++cartoons;
      EXPECT_THAT(game.get(cartoon).image.value_or(""), EndsWith(shown)) << look;
    }
    EXPECT_EQ(cartoons, 1);
    // Both pages are closed so that the next look starts without a report on screen.
    game.tap("Btn_Fight_Finsh");
    game.tap(Selector("Btn_Back").in("battle_report_page"));
  }
}

TEST_F(MapJourney, TheAdviceIsAFastFightOnceEitherPetLagsFiveLevels) {
  Driver& game = startVeteran();
  app->battle->releaseAll();
  // The role is level 60 and its first pet 58, two behind. A second pet at 56 is four behind and
  // the advice is the card draw; at 55 it is five behind and the advice becomes the fast fight.
  for (const auto& [secondPet, title] : {std::pair{56, "来吉抽卡"}, {55, "快速战斗"}}) {
    changeRole(
        game,
        fmt::format(R"({{"level": 60, "pets": {{"{}": {{"level": 58}}, "{}": {{"level": {}}}}}}})",
                    app->player->onfightpet1, app->player->onfightpet2, secondPet));
    // The callback sets this flag, which must stay false when the advice is the card draw.
    bool pointedAtFastFight = false;
    routes::openBossFightReport({}, /*overLimit=*/true, [&] { pointedAtFastFight = true; });
    EXPECT_EQ(game.textOf("TX_Boss_Fight_Report_zebtxwd"),
              "战斗回合达到上限，[怒涛海沟]地图守护兽表示你太弱了...");
    game.tap("Btn_Fight_Finsh");
    EXPECT_EQ(game.textOf("Btn_LuckCard"), title);
    game.tap("Btn_LuckCard");
    EXPECT_EQ(pointedAtFastFight, secondPet == 55);
  }
}

TEST_F(MapJourney, MarksAndLevelDecideWhatIsOpen) {
  Driver& game = startNovice();
  for (const int mark : {45006, 45009, 45013, 45015, 45301}) {
    game.server().grant(kNovice, mark);
  }
  // One level short of the 120 that the last map in this test asks for.
  changeRole(game, R"({"level": 119})");
  openMap();
  // Locks 1 and 2 show neither picture, lock 3 shows the open one, and locks 4 to 6 the closed
  // one.
  for (int lock = 1; lock <= 6; ++lock) {
    EXPECT_EQ(game.has(fmt::format("MapLock_{:02}", lock)), lock > 3) << lock;
    EXPECT_EQ(game.has(fmt::format("MapLock_Open_{:02}", lock)), lock == 3) << lock;
  }
  expectNotice("Btn_Map_Island_South", "你已经在该岛屿！");
  expectNotice("Btn_Map_Island_Bola", "你还未解锁此大陆");

  // The closed map between the two gets no row, and doesn't shift the taps.
  game.tap("Button_Map_Island_Cave");
  EXPECT_TRUE(game.has("Map_Select_04"));
  EXPECT_FALSE(game.has("Map_Select_01"));
  EXPECT_THAT(listedMaps(), ElementsAre("回音石廊", "幽光深渊"));
  expectNotice("Btn_Map_Boss", "你不在该地图~");
  expectNotice(byText("幽光深渊"), "到达了[幽光深渊]区域");
  const auto rows = game.findAll("map_item");
  // The tip with the map's details has to lie inside the second row, where the role has just
  // moved.
  EXPECT_EQ(rows.at(0).rect.height, 103);
  EXPECT_TRUE(rows.at(1).rect.contains(game.get("Tips_MapInfo").rect.center()));

  game.server().grant(kNovice, 45022);
  // The empty patch changes no field; it follows the grant so that the client learns of the new
  // mark.
  changeRole(game, "{}");
  expectNotice("Btn_Map_Island_Sky", "转生后才能进入天空岛");
  changeRole(game, R"({"reincarnation": 1})");
  game.tap("Btn_Map_Island_Sky");
  EXPECT_THAT(listedMaps(), ElementsAre("云端花田"));
  changeRole(game, R"({"level": 120})");
  // Going to another island and back has the list of the sky island built again, now with level
  // 120.
  game.tap("Btn_Map_Island_South");
  game.tap("Btn_Map_Island_Sky");
  EXPECT_THAT(listedMaps(), ElementsAre("云端花田", "星落秘境"));
}

TEST_F(MapJourney, ARefusedMoveLeavesTheRoleWhereItIs) {
  Driver& game = startVeteran();
  openMap();
  expectNotice(byText("怒涛海沟").in("map_item"), "你已在本张地图!");

  // The client doesn't know yet that the server would refuse.
  game.tap("Btn_Map_Island_Sky");
  game.server().patchRole(kVeteran, R"({"reincarnation": 0})");
  expectNotice(byText("雷霆之巅"), "转生后才能进入天空岛");
  // The refusal leaves the role on 1015, the map named as its own at the start of the test.
  EXPECT_EQ(app->player->map, 1015);

  game.server().patchRole(kVeteran, R"({"reincarnation": 1})");
  expectNotice(byText("雷霆之巅"), "到达了[雷霆之巅]区域");
  // Asking for the boss is enough to block a move, even before that fight has begun.
  game.tap("Btn_Map_Boss");
  openMap();
  expectNotice(byText("天马牧场"), "你正在挑战地图首领，请等待战斗结束！");

  game.waitUntil([] { return app->battle->curfight() == FightType::NORMALBOSS; }, kLongestFights);
  // During the boss fight the button has no effect, so the page stays open. Outside a fight the
  // same tap closes it.
  game.tap("Btn_Map_Boss");
  EXPECT_TRUE(game.has("map_page"));
  EXPECT_EQ(app->player->map, 1018);
}

TEST_F(MapJourney, TheDetailsShowTheCatchablePetsAndLeadToTheMap) {
  Driver& game = startVeteran();
  openMap();
  game.tap("Btn_UnFight_Boss");
  EXPECT_EQ(game.textOf(Selector("Map_Name").in("map_detail")), "波拉岛 - 怒涛海沟");
  EXPECT_EQ(game.textOf(Selector("Map_Level").in("map_detail")), "101级 ~ 110级");
  // The expected name comes from the map's configuration, so the test doesn't depend on which pet
  // is listed first.
  const int pet = app->qz.getMapConfig(1015)->PETS.front();
  EXPECT_TRUE(game.has(byText(app->qz.getPetInfo(pet)->NAME).in("ShowPet_01")));
  // The picture tells whether this role has had the pet before, which depends on the sample and is
  // therefore asked of the model.
  EXPECT_THAT(*game.get(Selector("IMG_For_Pet").in("ShowPet_01")).image,
              EndsWith(app->player->chkPetGot(pet) ? "_getpet.png" : "_Nogetpet.png"));
  expectNotice("Btn_ChangeStaus", "你已经进入了这张地图");
  game.tap("Btn_Back_to_HandBookPage");

  // The move is announced although the map is closed before the answer comes.
  game.tap("Btn_Map_Island_South");
  game.tap("Btn_UnFight_Boss");
  game.hold();
  game.tap("Btn_ChangeStaus");
  game.tap("Btn_BackToBattle");
  game.wait(1);
  game.release();
  game.waitForText("到达了[花蜜山谷]区域");
  EXPECT_EQ(app->player->map, 1003);
}

}  // namespace
}  // namespace vaxo
