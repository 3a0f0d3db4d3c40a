/*
 * Sends and receives chat lines and checks where they appear: the dialogue panel, the horn panel,
 * the strip and the reminders. Lines come from a second client, from a Neighbour on the same
 * server, or from receive(), which hands a message straight to the ChatWindow with no server
 * between. The first two arrive by polling, so a test waits before it looks; receive() shows its
 * effect at once.
 */
#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/model/player.h"
#include "app/ui/chat_window.h"
#include "driver/covered_controls.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "engine/scene/label.h"
#include "journeys/other_client.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Longer than the pause between two lines, and than that between two polls for lines or horns.
constexpr double kPause = 6;

class Chat : public VeteranJourney {
 protected:
  void open() {
    game.tap("Image_24");
    game.wait(0.3);
  }

  void close() {
    game.tap(Selector("Btn_Back").in("Panel_Talking"));
    game.wait(0.3);
  }

  // The text stays in the input when sending is refused or has to be confirmed first, which some
  // tests use to send it again without typing.
  void submit(std::string_view text, const char* button = "Btn_Send") {
    game.type("input_Dialogue", text);
    game.tap(button);
    game.wait(0.1);
  }

  /// As if the plug-in had brought it.
  static void receive(const ChatMessage& message) {
    controlIn<ChatWindow>(runningScene(), "dialogue_with_world").receiveMsg(message);
  }

  /// The hub hides it.
  static std::string strip() { return controlIn<Label>(runningScene(), "foreverLabel_").text(); }

  std::vector<std::string> lines(const char* area = "Panel_Dialogue") const {
    return game.textsOf(Selector().in(area));
  }
};

TEST_F(Chat, TwoClientsSeeEachOthersLines) {
  OtherClient other(game.server().port());
  other.enterGame(Settings::current().getString("SEVERNAME"));
  other.tap("Image_24");
  other.wait(1);
  other.say("有人吗", kPause);
  game.wait(kPause);
  EXPECT_TRUE(game.has("Reminder_Talking"));
  EXPECT_EQ(strip(), "逐风旅人2:有人吗");

  open();
  submit("在呢");
  game.wait(kPause);
  EXPECT_THAT(lines(), ElementsAre("正在切换聊天室......", "欢迎来到 篝火广场", "逐风旅人2 :有人吗",
                                   "我 :在呢"));
  other.wait(kPause);
  // The player's own line is headed 我 on this side but carries the role's name on the other
  // client.
  EXPECT_THAT(other.screen(), HasSubstr("逐风旅人 :在呢"));

  other.tap("Btn_Family");
  other.say("自己人", kPause);
  game.waitFor("Reminder_Family");
  game.tap("Btn_Family");
  EXPECT_THAT(lines(), ElementsAre("逐风旅人2 :自己人"));
}

TEST_F(Chat, SwitchingRoomsClearsTheLinesAndFollowsTheNewRoom) {
  Neighbour neighbour(game, "邻居");
  open();
  game.tap("Btn_Change_ChatRoom");
  game.tap(byText("新手营地"));
  EXPECT_FALSE(game.has("Panel_Change_ChatRoom"));
  EXPECT_EQ(game.textOf("Btn_ChatRoom"), "新手营地");
  EXPECT_THAT(lines(), ElementsAre("正在切换聊天室......"));

  game.wait(1);
  // Both rooms get a line after the switch; only the one from room-2 may show.
  neighbour.say("旧房间", "room-1");
  neighbour.say("新房间", "room-2");
  game.wait(kPause);
  game.tap("Btn_Change_ChatRoom");
  // The room button now bears the same text, so the search is limited to the panel. Choosing the
  // current room adds a line and clears nothing.
  game.tap(byText("新手营地").in("Panel_Change_ChatRoom"));
  EXPECT_TRUE(game.shows("你已在新手营地"));
  EXPECT_THAT(lines(), ElementsAre("正在切换聊天室......", "欢迎来到 新手营地", "邻居 :新房间",
                                   "欢迎来到 新手营地"));
}

TEST_F(Chat, EmojiAreTypedDeletedAndShownAsPictures) {
  open();
  game.type("input_Dialogue", "嗨");
  // Delete removes the last emoji's whole code, not one character of it, which leaves 嗨[微笑].
  for (const char* target : {"Btn_Emoji", "emoji_1", "emoji_49", "Btn_Delete"}) game.tap(target);
  EXPECT_EQ(game.textOf("input_Dialogue"), "嗨[微笑]");

  // With the emoji open, the first close folds just them away; the talk panel stays for Btn_Send
  // and needs the second close below.
  close();
  EXPECT_FALSE(game.has("Panel_Emoji"));
  game.tap("Btn_Send");
  EXPECT_THAT(*game.get(byText("我 :嗨")).images, testing::Contains(HasSubstr("emoji_1.png")));
  EXPECT_EQ(strip(), "我：嗨[微笑]");

  submit("太快了");
  EXPECT_TRUE(game.shows("发送消息太频繁"));
  EXPECT_EQ(game.textOf("input_Dialogue"), "太快了");
  close();
  EXPECT_FALSE(game.has("Panel_Talking"));
}

TEST_F(Chat, AHornIsFreeThenBoughtThenTakenFromTheBag) {
  changeRole(game, R"({"items":[],"dcoin":250})");
  open();
  EXPECT_TRUE(game.has("Reminder_FreeHorn"));
  submit("第一声", "Btn_Send_Horn");
  EXPECT_FALSE(game.has("Reminder_FreeHorn"));
  game.wait(kPause);

  submit("第二声", "Btn_Send_Horn");
  EXPECT_TRUE(game.shows("您当前 [喇叭] 数量不足,是否消耗200钻石购买10个 [喇叭] ?"));
  game.tap("Btn_Confirm");
  game.waitForText("你获得了10个 [喇叭]");
  game.wait(0.2);
  EXPECT_EQ(app->player->dcoin, 50);

  // The second text is still in the input. Ten horns for 200 of the 250 diamonds leave 50, and
  // sending one leaves nine horns.
  game.tap("Btn_Send_Horn");
  EXPECT_TRUE(game.shows("发送会消耗1个 [喇叭]\n(你当前还有10个喇叭)"));
  game.tap("Btn_Confirm");
  game.wait(kPause);
  EXPECT_EQ(app->player->getProertyNumByQZID(item::kHorn), 9);
  EXPECT_THAT(lines("Panel_PlayerHorn"), ElementsAre(HasSubstr("第一声"), HasSubstr("第二声")));
}

TEST_F(Chat, AHornFromTwoSourcesShowsOnce) {
  open();
  // The first two share text and create time and count as one horn; the third has another time, so
  // three messages make two lines.
  for (const double time : {1, 1, 2})
    receive({.text = "喂", .systype = "broadcast", .create = time});
  EXPECT_THAT(lines("Panel_PlayerHorn"), ElementsAre("喂", "喂"));
}

TEST_F(Chat, TheFamilyTabNeedsAFamilyButNoLevelAndEndsWithTheSession) {
  changeRole(game, R"({"level":29,"reincarnation":0})");
  open();
  submit("大家好");
  EXPECT_TRUE(game.shows("30级以上才能聊天室发言"));
  game.tap("Btn_Family");
  // Sends the text that was refused before the change of tab; the family has no level limit.
  game.tap("Btn_Send");
  EXPECT_THAT(lines(), ElementsAre("我 :大家好"));

  const auto logInAgain = [&] {
    app->showLoginScene();
    enterGame(game);
  };
  logInAgain();
  Neighbour(game, "族人").sayToFamily("欢迎回来");
  game.wait(kPause);
  open();
  game.tap("Btn_Family");
  EXPECT_THAT(lines(), ElementsAre("族人 :欢迎回来"));

  changeRole(game, R"({"fid":""})");
  logInAgain();
  open();
  receive({.text = "迟到的话", .m = "family"});
  EXPECT_FALSE(game.has("Reminder_Family"));
  game.tap("Btn_Family");
  EXPECT_TRUE(game.shows("加入家族才有家族聊天啊"));
}

TEST_F(Chat, TheHandleKeepsOffTheControlsOfEachPage) {
  const auto handle = [&] { return game.get(kChatHandle).rect; };
  const auto covered = [] {
    std::vector<std::string> names;
    for (const ScreenNode& control : controlsCoveredBy(readScreen(), kChatHandle)) {
      names.push_back(control.name);
    }
    return names;
  };
  EXPECT_THAT(covered(), IsEmpty());
  const Rect onHub = handle();

  // The battle tab has nothing at the middle of the left edge, where the handle usually lies.
  game.tap(kBattleTab);
  const Rect usual = handle();
  EXPECT_NE(usual, onHub);

  // The tab bar stays in reach while the talk panel is out, so a page can change behind it.
  open();
  game.tap(kEquipmentTab);
  close();
  EXPECT_THAT(covered(), IsEmpty());
  EXPECT_NE(handle(), usual);

  game.tap(kBattleTab);
  // The place is found anew for each page, so leaving the equipment tab puts the handle back.
  EXPECT_EQ(handle(), usual);
}

TEST_F(Chat, HostileLinesShowAsPlainTextAndOnlyTheLatestAreKept) {
  log::setThreshold(log::Level::kError);
  open();
  const std::string markup = "[/fontColor][image=x.png][/image]%s[[";
  // 0xff never occurs in UTF-8, and 0xe4 opens a three-byte character that the newline cuts off.
  // The second text is one long word with no space to break at, and the third is markup with a
  // printf code.
  for (const std::string& text : {std::string("\xff\xe4\n\n"), std::string(10000, 'W'), markup}) {
    receive({.from = "[fontSize=99]", .text = text, .vip = 99});
    game.picture();
    const Rect area = game.get("Panel_Dialogue").rect;
    const Rect line = game.findAll(Selector().in("Panel_Dialogue")).back().rect;
    EXPECT_LE(line.width, area.width);
    EXPECT_GE(line.y, area.y);
  }
  EXPECT_EQ(lines().back(), "[fontSize=99] :" + markup);

  // Fifty lines fill the panel. After that a new line has to push out an old one, so the node
  // count stays the same; the private line adds nothing here either.
  for (int i = 0; i < 50; ++i) receive({.text = "刷屏"});
  const std::size_t nodes = countNodes();
  receive({.text = "最后"});
  receive({.text = "私聊", .m = "10002"});
  EXPECT_EQ(countNodes(), nodes);
  EXPECT_EQ(lines().back(), "某人 :最后");
}

}  // namespace
}  // namespace vaxo
