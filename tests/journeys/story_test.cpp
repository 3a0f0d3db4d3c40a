/*
 * Drives a new guest from login through the opening story and the choice of looks, name and pet
 * into the tutorial, then checks that the role is found again after a restart. The fixture logs in
 * and waits for the story scene, so each of its tests begins there and may skip ahead. Refused
 * names are read back from the notice on screen. The last test needs no running game and tries the
 * name generator against the rule for refusing names.
 */
#include <set>

#include "app/model/player.h"
#include "app/new_role.h"
#include "app/pages/story/role_names.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "support/journey.h"

namespace vaxo {
namespace {

class Newcomer : public Journey {
 protected:
  Newcomer() {
    logInAsGuest(game);
    waitForScene("NewUserAnimationScene");
  }

  void waitForScene(const std::string& name) {
    game.waitUntil([&] { return game.scene() == name; }, 60);
  }

  void skipToLooks() {
    game.waitFor("Btn_SkipStory");
    game.tap("Btn_SkipStory");
    skipTutorial(game);
  }

  /// The notice that the name brings.
  std::string noticeFor(const std::string& name) {
    // Gives an earlier notice time to leave; otherwise the wait below could be met by the old one
    // and its text be returned.
    game.wait(6);
    game.type("PlayerName", name);
    game.tap("Btn_NextStep");
    game.waitFor("Notice");
    return game.findAll(Selector().in("Notice")).back().text.value_or("");
  }

  bool isLit(const std::string& button) {
    return game.get(button).image.value_or("").ends_with("_Light.png");
  }

  // Default member initialisers run before the constructor's body, so the game is started by the
  // time the login there uses it.
  Driver& game = start();
};

TEST_F(Newcomer, WatchesTheStoryMakesARoleAndFindsItAgainAfterARestart) {
  game.waitForText("载入动画中(9");
  EXPECT_FALSE(game.has("Btn_SkipStory"));
  // Each clip must have replaced the one before it: when Opening_03 appears, Opening_02 is gone.
  for (int clip = 1; clip <= 8; ++clip) {
    game.waitFor("Opening_0" + std::to_string(clip));
    EXPECT_FALSE(game.has("Opening_0" + std::to_string(clip - 1)));
  }
  waitForScene("SelectRoleScene");
  EXPECT_FALSE(game.has("Btn_NextStep"));
  readDialogue(game);

  // One step back lands on 04 and one step on from there on 01, so the choice wraps round.
  game.tap("BTN_ToBefore_Player");
  EXPECT_TRUE(isLit("BTN_Select_Player_04"));
  game.tap("BTN_ToAfter_Player");
  EXPECT_TRUE(isLit("BTN_Select_Player_01"));
  game.tap("BTN_Select_Player_02");
  game.type("PlayerName", "小贝壳");
  game.tap("Btn_NextStep");
  readDialogue(game);

  game.tap("Btn_NextStep");
  EXPECT_TRUE(game.shows("请选择你喜欢的宠物~"));
  game.tap("BTN_Select_Pet_01");
  EXPECT_TRUE(game.shows("风精灵克制==>地精灵克制==>水精灵"));
  game.tap("BTN_Select_Pet_02");
  EXPECT_TRUE(game.shows("恭喜您已选择水精灵：可增加5%的生命值地精灵克制==>水精灵克制==>火精灵"));
  game.tap("Btn_NextStep");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitFor("GuideMask");
  EXPECT_EQ(app->guidType, GuideKind::kNewUser);

  game.restart();
  logInAsGuest(game);
  waitForScene("MainScene");
  EXPECT_EQ(app->player->name, "小贝壳");
  EXPECT_EQ(app->player->roleImageId, 901);
  EXPECT_EQ(app->player->npoo, 10);
}

TEST_F(Newcomer, IsToldWhatIsWrongWithAName) {
  createRole(game, "先来的");
  // With the UID setting overwritten, the next login arrives as a newcomer, while the first role
  // keeps its name taken on the server.
  Settings::current().setString("UID", "");
  game.restart();
  logInAsGuest(game);
  skipToLooks();

  EXPECT_EQ(noticeFor(""), "角色名不能空,请重新输入");
  // Seven characters are one too many. The limit counts characters, not bytes: 先来的 takes nine
  // bytes in UTF-8 and still gets past this check.
  EXPECT_EQ(noticeFor("一二三四五六七"), "角色名字长度为 1~6");
  EXPECT_EQ(noticeFor("a b"), "角色名字不能包含空格");
  EXPECT_EQ(noticeFor("管理员"), "角色名字包含敏感词汇");
  EXPECT_EQ(noticeFor("先来的"), "此角色名不能使用,请重新输入");
  // While answers are held back, the refusal can only come from what the client remembers of the
  // first one.
  game.hold();
  EXPECT_EQ(noticeFor("先来的"), "此角色名不能使用,请重新输入") << "it needs no second answer";

  // What is typed or tapped while a name is being checked doesn't count.
  game.type("PlayerName", "后来的");
  game.tap("Btn_NextStep");
  game.type("PlayerName", "先来的");
  game.tap("Btn_NextStep");
  game.release();
  waitForScene("SelectPetScene");
  EXPECT_EQ(new_role().name, "后来的");
}

TEST_F(Newcomer, LosingTheSessionInMidTalkEndsTheTutorial) {
  routes::enterSelectRoleScene();
  game.waitFor("talking_page");
  app->server.sessionLost.emit();
  EXPECT_FALSE(app->guidType);
}

TEST(RandomNames, AreVariedAndAlwaysAllowed) {
  RandomNames names(1772416800);
  std::set<std::string> made;
  // The set drops repeats, so at least 401 of the 500 names must differ.
  for (int i = 0; i < 500; ++i) made.insert(names.next());
  EXPECT_GT(made.size(), 400u);
  for (const std::string& name : made) EXPECT_FALSE(refusalOf(name)) << name;
}

}  // namespace
}  // namespace vaxo
