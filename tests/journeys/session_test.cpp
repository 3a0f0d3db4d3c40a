/*
 * Plays login, fights, returns from the background and server changes, mostly against a peer whose
 * answers are scripted. After entering, the session asks for the gains of the absence, then starts
 * a fight; the gains box and the prompts after it depend on the role and on the answer. Later
 * tests follow a refetched record into the player model and check when a new model replaces the
 * old one. The last test plays on a real sample and checks that leaving a server frees the
 * session, its model, its timers and its nodes.
 */
#include "app/model/player.h"
#include "driver/roads.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Other message boxes have a Btn_Confirm too, so the button is looked up inside the gains box.
const Selector kTakeGains = Selector("Btn_Confirm").in("msg_box_fight");

/// Two minutes away, which earned nothing.
constexpr auto kSomeGains = R"({"time": 120})";
/// A role whose arena teaching is due.
constexpr auto kPupil =
    R"("level": 25, "pets": [{"GUID": "a", "QZID": 20001}, {"GUID": "b", "QZID": 20002}])";

class Session : public ScriptedSession {
 protected:
  Session() : ScriptedSession({.client = {.channelLogin = true}}) {
    peer.answer("/back", kSomeGains);
  }
};

TEST_F(Session, FightsBeginWithTheGainsAnswerWhateverItIs) {
  for (const char* answer : {kSomeGains, R"({"error": "收益结算失败"})"}) {
    peer.answer("/back", answer);
    enter();
    // The two waits bracket the request: nothing by 0.9 s, one request by 1.1 s.
    game.wait(0.9);
    EXPECT_THAT(asked({"/back"}), IsEmpty());
    game.wait(0.2);
    EXPECT_THAT(asked({"/back"}), SizeIs(1));
    // Two bools that differ mean exactly one is true: either the box opens or the error shows,
    // never both or neither.
    EXPECT_NE(game.has(kTakeGains), game.shows("收益结算失败"));
    game.wait(6.5);
    EXPECT_THAT(asked({"/battle"}), SizeIs(1));
  }
}

TEST_F(Session, AfterTheOpeningStoryNoGainsAreAskedFor) {
  app->SHOWSTORY = true;
  enter();
  game.wait(6.5);
  // Both paths are looked for, so a /back sent before the fight would appear in the list and fail
  // the match.
  EXPECT_THAT(asked({"/back", "/battle"}), ElementsAre(testing::StartsWith("/battle")));
}

TEST_F(Session, ATeachingThatIsDueKeepsTheGainsBoxAway) {
  const std::string pupil = kPupil;
  // The order matters: the first and last cases enter with the same fields, and only what the
  // earlier cases left behind makes their results differ.
  const std::pair<std::string, bool> cases[] = {
      {pupil, false},
      {pupil + R"(, "onridepet": "a")", true},
      {pupil + R"(, "onpvpfightpet1": "a")", true},
      // The arena pet has marked the teaching as done.
      {pupil, true},
  };
  for (const auto& [fields, shown] : cases) {
    enter(fields);
    game.wait(1.2);
    EXPECT_EQ(game.has(kTakeGains), shown) << fields;
  }
}

TEST_F(Session, GainsBoxIsFollowedByOnePromptForTheRoleAsItWas) {
  // The first role is due both a sign-in and a timed gift, yet only the sign-in prompt is
  // expected, so it takes precedence.
  const struct {
    const char* fields;
    bool signIn;
    bool timedGift;
  } cases[] = {{R"("cansign": 1, "timegift": 0)", true, false},
               {R"("timegift": 0)", false, true},
               {R"("timegift": 5)", false, false}};
  for (const auto& c : cases) {
    enter(c.fields);
    game.waitFor(kTakeGains);
    // The refetch now gets a role without the case's fields. The prompts are still expected, so
    // they must be chosen from the role that entered.
    peer.answer("/role", role());
    game.tap(kTakeGains);
    EXPECT_EQ(game.shows("你今天还没有签到哦"), c.signIn) << c.fields;
    EXPECT_EQ(game.shows("好康福利时间到啦"), c.timedGift) << c.fields;
  }
}

TEST_F(Session, AnAbsenceTooShortToPayOpensNoBoxButStillRefetchesAndPrompts) {
  // The pupil comes first: a role past the teachings' levels marks them done.
  const struct {
    std::string fields;
    const char* answer;
    bool fetched;
  } cases[] = {
      {kPupil, "{}", false},
      {"", R"({"error": "收益结算失败"})", false},
      {R"("cansign": 1, "timegift": 0)", "{}", true},
  };
  // The same empty answer leads to a refetch in the third case but not in the first, where a
  // teaching is due; an error leads to none.
  for (const auto& c : cases) {
    peer.answer("/back", c.answer);
    enter(c.fields);
    game.wait(1.2);
    EXPECT_FALSE(game.has(kTakeGains)) << c.answer << c.fields;
    // The role's own path, not the sign-in's below it.
    EXPECT_THAT(asked({"/role "}), SizeIs(c.fetched ? 1 : 0)) << c.answer << c.fields;
  }
  // This looks at the last case, the only one whose role may sign in.
  EXPECT_TRUE(game.shows("你今天还没有签到哦"));
}

TEST_F(Session, ComingBackAsksForGainsOnlyDuringASession) {
  const auto comeBack = [this] {
    // Called only to drop the requests logged so far, so that the count covers this return alone.
    asked({});
    game.event("background");
    game.event("foreground");
    game.wait(1.2);
    return asked({"/back"});
  };
  enter();
  game.waitFor(kTakeGains);
  game.tap(kTakeGains);
  EXPECT_THAT(comeBack(), SizeIs(1));
  EXPECT_TRUE(game.has(kTakeGains));

  app->showLoginScene();
  EXPECT_THAT(comeBack(), IsEmpty());
}

TEST_F(Session, OnlyANewLevelIsReported) {
  Settings::current().setString("ACCOUNT", "tiger2024");
  enter();
  // Coins change first, so a report made on every fetch instead of on a new level would show here.
  become(R"("scoin": 5)");
  EXPECT_THAT(callsOf("submitLoginGameRole"), IsEmpty());
  become(R"("level": 76)");
  EXPECT_THAT(callsOf("submitLoginGameRole"), ElementsAre(HasSubstr("76")));
  become(R"("level": 77)");
  EXPECT_THAT(callsOf("setLevel"), ElementsAre(R"(["77"])"));
}

TEST_F(Session, ARefetchIsTakenInPlaceUnlessARequestAwaitsItsModel) {
  const std::string pets = R"("pets": [{"GUID": "p1", "QZID": 20001}])";
  enter(pets);
  // This keeps the first model alive after the session has let go of it, which the end of the test
  // needs.
  const auto first = app->player;
  const Pet* pet = first->pets.find("p1");
  peer.answer("/role", R"({"error": "忙"})");
  Result<> outcome;
  app->game_logic->refreshRoleData([&](Result<> result) { outcome = result; });
  game.wait(0.1);
  EXPECT_EQ(outcome, failure("忙"));
  EXPECT_EQ(app->player, first);

  // The pet comes again under the same GUID, so its address must survive the update.
  become(R"("scoin": 5, )" + pets);
  EXPECT_EQ(app->player, first);
  EXPECT_EQ(game.textOf("StoneCoin_Cout_zebtxwd"), "5");
  EXPECT_EQ(first->pets.find("p1"), pet);

  // The lock's answer comes after the record, and is told to the model that asked.
  peer.answer("/lock", "{}");
  peer.answer("/role", role(R"("scoin": 7)"));
  // The record is asked for before the lock, so it arrives while the lock's answer is still
  // awaited. The session then builds a new model and leaves the asking one as it was.
  app->game_logic->refreshRoleData();
  first->lockAnything("p1", true, {});
  game.wait(Driver::kFrameSeconds);
  EXPECT_NE(app->player, first);
  EXPECT_EQ(game.textOf("StoneCoin_Cout_zebtxwd"), "7");
  const auto version = app->game_logic->data_version();
  // The session no longer listens to the old model: its event must not move the version, while the
  // new model's event below refreshes the screen.
  first->EVENT_DATA_UPDATE.emit();
  EXPECT_EQ(app->game_logic->data_version(), version);
  app->player->scoin = 6;
  app->player->EVENT_DATA_UPDATE.emit();
  EXPECT_EQ(game.textOf("StoneCoin_Cout_zebtxwd"), "6");
}

using ServerChange = Journey;

TEST_F(ServerChange, LeavesNothingOfTheOldSession) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);

  const auto playAndLeave = [&] {
    // Visiting the tabs first gives the session pages that it has to clean up.
    for (const int tab : {1364, 1363, 1361, 1362, 1359}) {
      game.tap(tab);
      game.wait(2);
    }
    // Weak handles do not keep the session or the model alive, so they show whether something else
    // still does.
    const Weak<GameLogic> session(*app->game_logic);
    const std::weak_ptr<Player> player = app->player;
    game.tap("Btn_Setting");
    game.tap("Btn_ModifySever");
    game.wait(15);
    EXPECT_FALSE(session);
    EXPECT_TRUE(player.expired());
    EXPECT_FALSE(app->im.isLoad());
    EXPECT_EQ(Scheduler::current().timerCount(), 0u);
    // The count is compared between two rounds; nodes left behind by a session would make the
    // second one larger.
    return countNodes();
  };

  const auto nodesAtLogin = playAndLeave();
  enterGame(game);
  // The new session starts on the hub, with pages of its own.
  EXPECT_EQ(app->game_logic->page(TabId::equipment_bag_page), nullptr);
  EXPECT_EQ(playAndLeave(), nodesAtLogin);
}

}  // namespace
}  // namespace vaxo
