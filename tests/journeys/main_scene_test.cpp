/*
 * Checks the main scene around the pages: tabs, reminder dots, news polling, the marquee, the back
 * key, the start of the guide and the parts hidden in some modes. A scripted peer answers the
 * requests, so a test sets answers and role fields first, enters, lets game time pass, and then
 * looks at the screen or at the recorded requests. The timing tests depend on exact waits, and
 * their steps can't be reordered freely.
 */
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"
#include "driver/roads.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kEquipmentDot = 35648;
constexpr int kBagDot = 35649;
constexpr int kPetDot = 35650;

constexpr auto kTwoPets = R"("pets": [{"GUID": "a", "QZID": 20001}, {"GUID": "b", "QZID": 20002}])";

class MainScene : public ScriptedSession {
 protected:
  // Both addresses get the same list, because the client asks /last first and fetches /msg when
  // that shows something new. A test that wants them to differ overrides one afterwards.
  void postNews(const std::string& messages) {
    peer.answer("/last", messages);
    peer.answer("/msg", messages);
  }
  // The tests count on this reporting just the requests made since the previous call, so an extra
  // call in between would swallow some.
  std::vector<std::string> polls() { return asked({"/last", "/msg"}); }
};

TEST_F(MainScene, TabTapSwitchesPageHighlightChatStripAndMusic) {
  enter();
  EXPECT_THAT(*game.get(kHubTab).image, EndsWith("BTN_Main_Click.png"));
  EXPECT_FALSE(game.has("foreverLayer"));
  // The result is dropped on purpose: this clears the calls recorded while entering, so the later
  // check sees the music of the tab change alone.
  callsOf("playMusic");

  game.tap(kEquipmentTab);
  EXPECT_FALSE(game.has("main_page"));
  EXPECT_THAT(*game.get(kHubTab).image, EndsWith("BTN_Main_Normal.png"));
  EXPECT_THAT(*game.get(kEquipmentTab).image, EndsWith("BTN_Equipment_Click.png"));
  EXPECT_TRUE(game.shows("还没有人说话，快来发言吧！"));
  EXPECT_THAT(callsOf("playMusic"), ElementsAre(testing::HasSubstr("map_south")));

  // Showing a page from code, without a tap on its tab, changes the page but leaves the highlight
  // where it was.
  app->game_logic->ShowPage(TabId::main_page);
  EXPECT_TRUE(game.has("main_page"));
  EXPECT_THAT(*game.get(kEquipmentTab).image, EndsWith("BTN_Equipment_Click.png"));
}

TEST_F(MainScene, EquipmentDotPointsAtTalentPointsAndBetterPieces) {
  // Both shields are for slot 1; the second asks for level 30.
  const auto shields = [](int level, bool wearsFirst, int secondPower, int rebirths = 0) {
    // The comma belongs to the first piece, so the list stays valid JSON when that piece is left
    // out.
    const auto first = R"({"GUID": "old", "QZID": 10101, "combateffectiveness": 50},)";
    return fmt::format(R"("level": {}, "reincarnation": {}, "position1": "{}", "equips": [{}
                          {{"GUID": "new", "QZID": 10104, "combateffectiveness": {}}}])",
                       level, rebirths, wearsFirst ? "old" : "", wearsFirst ? first : "",
                       secondPower);
  };
  // Power must be strictly higher: 51 against 50 lights the dot, 50 does not. With a shield worn,
  // level 25 is enough for the piece that asks for 30 and 24 is not, while one rebirth makes even
  // level 1 enough. With the slot empty, 25 is too low and 26 suffices.
  const std::pair<std::string, bool> cases[] = {
      {R"("skillpoints": 0)", false},  {R"("skillpoints": 1)", true},
      {shields(25, true, 51), true},   {shields(25, true, 50), false},
      {shields(24, true, 51), false},  {shields(1, true, 51, 1), true},
      {shields(25, false, 51), false}, {shields(26, false, 51), true},
  };
  enter();
  for (const auto& [fields, lit] : cases) {
    become(fields);
    EXPECT_EQ(game.has(kEquipmentDot), lit) << fields;
  }
}

TEST_F(MainScene, BagAndPetDotsShowWhatIsNewOrFull) {
  const std::string onePiece = R"("equips": [{"GUID": "x", "QZID": 10101}])";
  enter(onePiece + "," + kTwoPets);
  EXPECT_TRUE(game.has(kBagDot));
  EXPECT_TRUE(game.has(kPetDot));

  // Visiting the pet tab stores the current number of pets as seen, which puts the dot out.
  game.tap(kPetTab);
  EXPECT_EQ(getPetCount(), 2);
  EXPECT_FALSE(game.has(kPetDot));
  // Storing the count that the bag really holds marks its one piece as seen. The dot follows once
  // the reminder is worked out again.
  setBagEquipCount(1);
  app->game_logic->main_scene().updataEquipBagReminder();
  EXPECT_FALSE(game.has(kBagDot));

  // One piece in one slot and two pets in two slots: a full bag or pen keeps its dot even though
  // nothing in it is new.
  become(onePiece + "," + kTwoPets + R"(, "bagslots": 1, "petslots": 2)");
  game.tap(kPetTab);
  EXPECT_TRUE(game.has(kBagDot));
  EXPECT_TRUE(game.has(kPetDot));
}

TEST_F(MainScene, PollFetchesOnlyWhatIsNew) {
  postNews(R"([{"text": "开服了", "create": 1772416000123}])");
  enter();
  // The two waits enclose the first poll, which comes later than 1.8 and no later than 2.3 seconds
  // after entering.
  game.wait(1.8);
  EXPECT_THAT(polls(), IsEmpty());
  game.wait(0.5);
  EXPECT_THAT(polls(), ElementsAre("/last sid=1", "/msg sid=1 time=0"));
  // The next poll finds the same newest message, so /msg isn't asked again.
  game.wait(5.5);
  EXPECT_THAT(polls(), ElementsAre("/last sid=1"));

  postNews(R"([{"text": "又开服了", "create": 1772416000456}])");
  game.wait(0.5);
  // The time sent is the creation time of the newest message already fetched, so the server can
  // leave out older ones.
  EXPECT_THAT(polls(), ElementsAre("/last sid=1", "/msg sid=1 time=1772416000123"));
}

TEST_F(MainScene, FailedPollIsRepeatedSilentlyAndOneAtATime) {
  peer.answer("/last", "", 500);
  enter();
  game.wait(2.5);
  // The first poll comes at about two seconds, so more than ten requests fall into the short rest
  // of the 2.5 seconds. A failure is repeated at once and doesn't wait for the regular interval.
  EXPECT_GT(polls().size(), 10u);
  EXPECT_FALSE(game.shows("请求失败"));

  // While an answer is outstanding no further poll may start, so a whole second adds one request
  // at the most.
  game.hold();
  game.wait(1);
  EXPECT_LE(polls().size(), 1u);

  postNews(R"([{"text": "恢复了", "create": 5}])");
  // Now /last succeeds and /msg fails. The failed fetch must not count the message as received, or
  // the text awaited at the end would not appear.
  peer.answer("/msg", "", 500);
  game.release();
  game.wait(0.3);
  EXPECT_THAT(polls(), ElementsAre("/last sid=1", "/msg sid=1 time=0"));
  postNews(R"([{"text": "恢复了", "create": 5}])");
  game.waitForText("恢复了", 1.2);
}

TEST_F(MainScene, MarqueeScrollsEachLineInTurnAndWaitsOnTheBattlePage) {
  // The argument replaces [@@] in the text, and the message with the empty text gets no turn.
  postNews(R"([{"text": "恭喜[@@]", "args": "阿虎", "create": 1}, {"text": "", "create": 2},
               {"text": "第二条", "create": 3}])");
  enter();
  game.tap(kBattleTab);
  game.wait(20);
  EXPECT_FALSE(game.has("horseEffectNode"));

  game.tap(kHubTab);
  game.wait(3);
  const ScreenNode line = game.get("horseLabel");
  EXPECT_EQ(line.text, "恭喜阿虎");
  // The line starts at about 640 and moves 100 units a second to the left: 640 - 3 * 100 = 340.
  EXPECT_NEAR(line.rect.x, 340, 4);
  // A full run covers 620 units plus the width of the line. Three seconds of it have passed, and
  // the extra 0.2 leads into the next line.
  game.wait((620 + line.rect.width) / 100 - 3 + 0.2);
  EXPECT_EQ(game.textOf("horseLabel"), "第二条");
  game.wait(7);
  EXPECT_FALSE(game.has("horseEffectNode"));
}

TEST_F(MainScene, BackKeyExitsOnlyWhenPressedTwiceWithinTenSeconds) {
  enter();
  game.event("back");
  // Eleven seconds are past the limit, so the second press counts as a first one again. The press
  // nine seconds after it is in time and quits.
  game.wait(11);
  game.event("back");
  EXPECT_TRUE(game.shows("10秒内再按一次返回键立即退出"));
  EXPECT_FALSE(game.platform().quitRequested());

  game.wait(9);
  game.event("back");
  EXPECT_TRUE(game.platform().quitRequested());
}

TEST_F(MainScene, GuideStartsOnlyForANewcomerWhoNeedsIt) {
  const std::string armed = R"("level": 1, "position2": "x")";
  // At step 0 the guide starts up to level 10 and points at the first thing still missing: the
  // equipment tab while slot 2 is empty or talent points are left, then the pet tab until two pets
  // fight. With nothing missing, at level 11 or after a rebirth it is marked as finished. A
  // newcomer already at step 4 keeps that step and gets no mask.
  const struct {
    std::string fields;
    int step;
    int stepAfter;
    std::optional<int> pointsAt;
  } cases[] = {
      {R"("level": 10)", 0, 0, kEquipmentTab},
      {armed + R"(, "skillpoints": 5)", 0, 0, kEquipmentTab},
      {armed + R"(, "onfightpet1": "a")", 0, 0, kPetTab},
      {armed + R"(, "onfightpet1": "a", "onfightpet2": "b")", 0, kGuideFinished, {}},
      {R"("level": 11)", 0, kGuideFinished, {}},
      {R"("level": 1, "reincarnation": 1)", 4, kGuideFinished, {}},
      {R"("level": 1)", 4, 4, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // The step must be stored before entering, because entering decides whether the guide starts.
    setNewUserGuideStep(c.step);
    enter(c.fields);
    game.wait(0.6);
    EXPECT_EQ(getNewUserGuide(), c.stepAfter);
    ASSERT_EQ(GuideMask::existing() != nullptr, c.pointsAt.has_value());
    if (!c.pointsAt) continue;
    const Vec2 tab = game.get(*c.pointsAt).rect.center();
    // Taps in the middle of the screen move the dialogue on until the mask opens over the expected
    // tab. Returning false lets game time pass before the next look.
    game.waitUntil([&] {
      if (GuideMask::existing()->letsThrough(tab)) return true;
      game.tapAt({320, 480});
      return false;
    });
  }
}

TEST_F(MainScene, ReviewModeHidesPartsOfTheGame) {
  const std::string eventRole = R"("activity": "transfer")";
  postNews(R"([{"text": "开服了", "create": 1}])");

  // Set before entering, since the scene is built from it.
  app->isVerify = true;
  enter(eventRole);
  for (const char* name : {"Btn_LuckCard", "Menu_LuckCard_bg", "Btn_Activity"}) {
    EXPECT_FALSE(game.has(name)) << name;
  }
  for (const char* name : {"Btn_Rank", "Btn_DefendWar", "tx_remind_Main_zebtxwd"}) {
    EXPECT_TRUE(game.has(name)) << name;
  }

  app->isVerify = false;
  // With this server id other parts disappear. Polling still goes on with its two requests, but
  // neither the marquee nor the chat strip shows.
  Settings::current().setString("SID", "9990");
  enter(eventRole);
  game.wait(2.5);
  EXPECT_THAT(polls(), SizeIs(2));
  for (const char* name : {"Btn_LuckCard", "Btn_Rank", "Btn_DefendWar", "horseEffectNode"}) {
    EXPECT_FALSE(game.has(name)) << name;
  }
  game.tap(kEquipmentTab);
  EXPECT_FALSE(game.has("foreverLayer"));
  EXPECT_FALSE(game.has("tx_remind_Main_zebtxwd"));
}

}  // namespace
}  // namespace vaxo
