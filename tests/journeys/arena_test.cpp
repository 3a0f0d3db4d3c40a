/*
 * Plays the arena, the hundred-floor challenge and the leaderboards through their buttons, and
 * judges them by the texts, controls and client state that follow. A test usually sets its scene
 * with changeRole, taps its way to a page, and checks refusals beside the case that succeeds.
 * Steps build on those before them: a fight must be under way before a second one can be refused,
 * and a ranking must have been fetched before it can be shown from memory. The fixture's helpers
 * carry the shared moves, and the aliases let the other two groups reuse them under their own
 * names.
 */
#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kHealDot = 57810;
// Bounds the reading of the tutorial's dialogue, so that a guide that is stuck fails the test
// instead of looping for ever.
constexpr int kMostDialogueTaps = 20;

class ArenaJourney : public VeteranJourney {
 protected:
  void tapAndConfirm(const Selector& target) {
    tap(target);
    tap("Btn_Confirm");
  }
  void openFromHub(const Selector& target) {
    tap(kHubTab);
    tap(target);
  }
  /// Up to the role record that follows it.
  void awaitFight(FightType type) {
    // The start has to be seen first: before it, the fight's type differs already, and the second
    // wait would return at once.
    game.waitUntil([&] { return app->battle->curfight() == type; }, kLongestFight);
    game.waitUntil([&] { return app->battle->curfight() != type; }, kLongestFight);
  }
};

TEST_F(ArenaJourney, AWonFightTakesTheRivalsRankAndItsCard) {
  tap("Btn_PVP");
  const auto rivals = game.textsOf("Player_PVPName");
  ASSERT_THAT(rivals, SizeIs(3));
  // Read before the fight, because the rival and its card are gone from the page afterwards.
  const std::string prize = game.textOf(Selector("PVP_Rank").in("Player_Rank31_50"));
  const Selector ownRank = Selector("PVP_Rank").in("Panel_Standing");
  ASSERT_NE(game.textOf(ownRank), prize);

  tap(Selector("Btn_GoFight").in("Player_Rank31_50"));
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::battle_page);
  game.waitUntil([] { return app->battle->curfight() == FightType::PK; });
  // The challenge has led to the battle page, so the way back goes through the hub while the fight
  // still runs.
  openFromHub("Btn_PVP");
  tap("Btn_GoFight");
  EXPECT_TRUE(game.shows("正在竞技场PK，请稍候！"));

  awaitFight(FightType::PK);
  EXPECT_EQ(game.textOf(ownRank), prize);
  // The beaten rival was the middle one of three, and its place stays empty until the refresh
  // below.
  EXPECT_THAT(game.textsOf("Player_PVPName"), ElementsAre(rivals[0], rivals[2]));
  EXPECT_FALSE(game.has(Selector("pvp_cell").in("Player_Rank51_200")));

  const auto coins = app->player->scoin;
  tapAndConfirm("Btn_Refresh_PVP");
  EXPECT_THAT(game.textsOf("Player_PVPName"), SizeIs(3));
  EXPECT_EQ(app->player->scoin, coins - 2000);
}

TEST_F(ArenaJourney, RefusesWhatCannotBeHadAndSellsProtectionOnce) {
  tap("Btn_PVP");
  // One short of each price: a refresh costs 2000 stone coins and protection 50 diamonds. The
  // rivals are emptied in the role while the page still lists three, so the challenge names one
  // that is no longer there.
  changeRole(game, R"({"scoin": 1999, "dcoin": 49, "features": {"arena": {"rivals": []}}})");
  tap("Btn_GoFight");
  EXPECT_TRUE(game.shows("此玩家已被其他玩家挑战,请选择其他玩家"));
  EXPECT_THAT(game.textsOf("Player_PVPName"), SizeIs(3));
  tap("Btn_Refresh_PVP");
  EXPECT_TRUE(game.shows("当前石币不足以消耗"));
  tap("Btn_Refresh_Protect_time");
  EXPECT_FALSE(game.has("msg_box"));
  EXPECT_EQ(game.textOf("PVPProtect_time"), "--");

  changeRole(game, R"({"dcoin": 50})");
  tapAndConfirm("Btn_Refresh_Protect_time");
  // The countdown may have lost its first unit by the time it is read.
  EXPECT_THAT(game.textOf("PVPProtect_time"), testing::AnyOf("2:0", "1:59"));
  tap("Btn_Refresh_Protect_time");
  EXPECT_TRUE(game.shows("你还在保护时间内"));
}

TEST_F(ArenaJourney, PetsAreHealedAndRested) {
  // The weakness begins now, so the countdown further down has barely started, and its last digit
  // is left out of the comparison.
  changeRole(game, fmt::format(R"({{"pets": {{"{}": {{"weak": {}}}}}}})",
                               app->player->onpvpfightpet1, Clock::current().nowMs()));
  tap("Btn_PVP");
  EXPECT_TRUE(game.has("Pet_WeakState_01") && game.has("Reminder"));
  EXPECT_FALSE(game.has("Pet_WeakState_02"));
  tap("Btn_ChangePet");
  game.wait(1);
  EXPECT_TRUE(game.has(kHealDot) && game.shows("14:5"));

  // Healing redraws the dialog, which must also forget the pet that was chosen before.
  tap("Btn_ChoisePet");
  game.tapAt(game.findAll("pet_bag_item").front().rect.center());
  // The button's label tells whether a pet is chosen: it offers a change while one is, and a rest
  // after healing has dropped the choice.
  EXPECT_EQ(game.textOf("Btn_ChangePetStaus_2st"), "更换战宠");
  tapAndConfirm("Btn_PetRelax");
  EXPECT_TRUE(game.shows("你的PK战宠已恢复最佳状态"));
  EXPECT_FALSE(game.has(kHealDot) || game.has("Pet_WeakState_01"));
  EXPECT_EQ(game.textOf("Btn_ChangePetStaus_2st"), "休息");
  tap("Btn_ChangePetStaus_2st");
  EXPECT_TRUE(game.shows("主人,我歇息去啦!"));
  EXPECT_EQ(game.textOf("Pet_Tips_01"), "你还可以选择一个出战宠物");

  tap("Panel_Pet_OnFightInfo_2st");
  EXPECT_TRUE(game.shows("请先去选择一只宠物作为你的战宠"));
}

TEST_F(ArenaJourney, TheTutorialFillsBothSlotsByTapsInsideItsHighlight) {
  changeRole(game,
             R"({"level": 20, "reincarnation": 0, "onpvpfightpet1": "", "onpvpfightpet2": ""})");
  // The flag is kept in the client's settings, not in the role, so it is reset separately to let
  // the tutorial run again.
  Settings::current().setBool(accountKey("PKTEACH"), false);
  tap("Btn_PVP");
  ASSERT_EQ(app->guidType, GuideKind::kArena);

  // Returns the condition's final state, so running out of taps shows up as a failed assertion at
  // the caller.
  const auto readOn = [&](const std::function<bool()>& done) {
    for (int taps = 0; taps < kMostDialogueTaps && !done(); ++taps) tap("talking_page");
    return done();
  };
  for (const char* target :
       {"Btn_ChangePet", "Btn_ChoisePet", "pet_bag_item", "Btn_ChangePetStaus_1st", "Btn_ChoisePet",
        "pet_bag_item", "Btn_ChangePetStaus_2st", "Btn_Back_to_PetPage"}) {
    // The point is taken before the dialogue is read on, and tapped only once the mask lets it
    // through. A highlight beside the control therefore fails the test and names the target.
    const Vec2 point = game.findAll(target).at(0).rect.center();
    ASSERT_TRUE(readOn([&] { return GuideMask::existing()->letsThrough(point); })) << target;
    game.tapAt(point);
    settle();
  }
  EXPECT_TRUE(readOn([] { return !app->guidType; }));
  EXPECT_TRUE(getPKTeach());
  EXPECT_TRUE(app->player->petIn(PetSlot::kArena1) && app->player->petIn(PetSlot::kArena2));
  EXPECT_FALSE(game.has("pvp_change_pet") || game.has("Reminder"));
}

using HundredJourney = ArenaJourney;

TEST_F(HundredJourney, ARunClimbsUntilThePartyFallsAndAWingRevivesIt) {
  // No wings, no second pet and no attributes: strong enough for the first floor, too weak for the
  // high one set later.
  changeRole(game, R"({"items": [], "level": 20, "basevit": 0, "basestr": 0, "basesta": 0,
            "onfightpet2": "", "onridepet": ""})");
  tap("Btn_100P_Challenge");
  EXPECT_EQ(game.textOf("100P_Challenge_Place"), "百人道场第1层");
  EXPECT_TRUE(game.has("Pet_01_InfoBar") && game.has("Panel_Boss_Info_01"));
  EXPECT_FALSE(game.has("Pet_02_InfoBar"));
  tapAndConfirm("Btn_Start_100P_Challenge");
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::battle_page);

  openFromHub("Btn_100P_Challenge");
  tap("Btn_Start_100P_Challenge");
  EXPECT_TRUE(game.shows("你已经开启百人挑战！"));
  awaitFight(FightType::k100P);
  EXPECT_EQ(game.textOf("100P_Challenge_Place"), "百人道场第2层");

  // Lifts the run to floors where this party is sure to fall, instead of fighting through them one
  // by one.
  changeRole(game, R"({"dayfloor": 99})");
  game.waitFor("Panel_Relive", kLongestFight);
  EXPECT_FALSE(app->battle->isStart100P || game.has("Player_InfoBar"));
  EXPECT_EQ(game.textOf("Relive_Cost"), "X0");
  tap("Btn_Start_100P_Challenge");
  EXPECT_TRUE(game.shows("请先复活后再来挑战百人！"));
  tap("Btn_Relive");
  EXPECT_TRUE(game.shows("治愈之翼数量不足"));
  tap("Btn_Cancel");

  game.server().grant(app->player->name, item::kHealingWing);
  // The empty patch alters nothing, but brings the granted wing to the client: the count goes from
  // X0 to X1.
  changeRole(game, "{}");
  EXPECT_EQ(game.textOf("Relive_Cost"), "X1");
  tap("Btn_Relive");
  EXPECT_TRUE(game.shows("恭喜你全体复活，继续去征战吧"));
  EXPECT_FALSE(game.has("Panel_Relive"));
  EXPECT_EQ(game.get("ProgressBar_Player_Hp").percent, 100);
}

TEST_F(HundredJourney, AVipSweepsToTheWeeksBestFloorAndClaimsItsRewardOnce) {
  // VIP 3 is one level short of the sweep, which VIP 4 opens. With a best floor of 37 the sweep
  // ends at 38, the next one to fight.
  changeRole(game, R"({"weekfloor": 37, "vip": 3})");
  tap("Btn_100P_Challenge");
  tap("Btn_Start_100P_Challenge_VIP");
  EXPECT_FALSE(game.has("msg_box"));

  changeRole(game, R"({"vip": 4})");
  tapAndConfirm("Btn_Start_100P_Challenge_VIP");
  EXPECT_TRUE(game.shows("你速战获得 石币X "));
  EXPECT_EQ(game.textOf("100P_Challenge_Place"), "百人道场第38层");

  tap("Btn_Start_100P_Challenge_Gift");
  EXPECT_THAT(game.textsOf(Selector("Item_Count_zebtxwd").in("challenge_100p_giftpage")),
              ElementsAre("x60", "x80"));
  tap("Btn_Get_100P_Gift");
  EXPECT_TRUE(game.shows("恭喜你获得钻石X60"));
  tap("Btn_Get_100P_Gift");
  EXPECT_TRUE(game.shows("你已经领取了今日奖励"));
}

using LeaderboardJourney = ArenaJourney;

TEST_F(LeaderboardJourney, PagesThroughAKeptRankingUntilItExpires) {
  changeRole(game, R"({"vip": 15})");
  tap("Btn_Rank");
  // The buttons work against their names: this one stays on page 1, while Btn_BeforePage moves
  // forward. Nine taps reach page 10, and the tenth must not go past it.
  tap("Btn_NextPage");
  EXPECT_EQ(game.textOf("Page_Count"), "1/10页");
  for (int page = 1; page <= 10; ++page) game.tap("Btn_BeforePage");
  EXPECT_EQ(game.textOf("Page_Count"), "10/10页");
  EXPECT_EQ(game.textOf("Rank"), "第100名");

  tap("Btn_VIP_Rank");
  EXPECT_EQ(game.textOf("Page_Count"), "1/10页");
  EXPECT_THAT(game.findAll("bg_light"), SizeIs(1));
  // The role no longer belongs on the board, yet its highlighted row stays, even after the page is
  // reopened, until the kept ranking is over a minute old.
  changeRole(game, R"({"vip": 0})");
  tap("Btn_Back");
  tap("Btn_Rank");
  tap("Btn_VIP_Rank");
  EXPECT_TRUE(game.has("bg_light"));

  game.skipTime(61);
  tap("Btn_VIP_Rank");
  EXPECT_FALSE(game.has("bg_light"));
}

TEST_F(LeaderboardJourney, OneBoardsRowsNeverStandUnderAnothersHeader) {
  const Selector values = Selector("Special_Count").in("Panel_Rank_List");
  tap("Btn_Rank");
  ASSERT_EQ(game.textsOf(values).front(), "1");

  // With the answers held back, the board is left while its request is still pending. Values above
  // 1000 then prove that the rows belong to the fight score and not to the VIP levels.
  game.hold();
  tap("Btn_VIP_Rank");
  EXPECT_THAT(game.textsOf(values), IsEmpty());
  tap("Btn_FightScore_Rank");
  EXPECT_TRUE(game.shows("正在连接网络请稍候..."));
  game.release();
  game.waitFor(values);
  EXPECT_GT(std::stoi(game.textsOf(values).front()), 1000);

  // The answer for the board that was left has been kept.
  game.hold();
  tap("Btn_VIP_Rank");
  ASSERT_THAT(game.textsOf(values), SizeIs(10));
  EXPECT_LE(std::stoi(game.textsOf(values).front()), 15);
  game.release();
}

}  // namespace
}  // namespace vaxo
