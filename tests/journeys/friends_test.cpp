/*
 * Drives the social side of the game through its screens: friends, private chat, the mailbox with
 * its arena, notice, social and family tabs, and the paging of online players. The Social tests
 * play a veteran against a running game server, put mail into the box with postMail, and read
 * results both from the screen and from the stored role. A second client or Neighbour roles stand
 * in for other people. The tests at the end use a scripted session instead, where fixed answers
 * per route let odd or failing replies be tried.
 */
#include <memory>

#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "journeys/other_client.h"
#include "journeys/veteran_journey.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Longer than the chat plug-in's pause between two polls.
constexpr double kPause = 6;

// The helpers act on app->player, so they need the session that the base fixture has entered. The
// two pages are opened from the hub or from an already visible button, and a test closes one
// before it opens the next.
class Social : public VeteranJourney {
 protected:
  // Details is JSON text whose fields depend on the type: rob and venage for pvp, fid for
  // familyreq, text for text. It goes straight to the server, so the client learns of the mail
  // only when it next asks.
  void post(const std::string& type, const std::string& from, const std::string& details) {
    game.server().postMail(app->player->name, type, from, details);
  }
  void openMailbox() {
    tap(kHubTab);
    tap("Btn_Mail");
  }
  void openFriends() {
    // The chat window stays open behind the friends page.
    if (game.has("Image_24")) tap("Image_24");
    tap("Btn_Person");
  }
  // Back buttons exist on several pages under the same name, so the tap is narrowed to the friends
  // page. A bare Btn_Back could hit another page that is open at the same time.
  void closeFriends() { tap(Selector("Btn_Back").in("friendship_page")); }

  // A row that isn't on the screen gives an empty string rather than a failed lookup. Tests rely
  // on this to say that a mail is gone or that a slot is vacant.
  std::string cell(int index) const {
    const auto name = fmt::format("Mes_0{}", index);
    return game.has(Selector("Mes_Detail").in(name)) ? game.textOf(Selector("Mes_Detail").in(name))
                                                     : "";
  }
  // The result has four entries even for a short page. With three mails left it ends in an empty
  // string, so ElementsAre checks the vacant slot too.
  std::vector<std::string> page() const {
    std::vector<std::string> texts;
    for (int index = 1; index <= 4; ++index) texts.push_back(cell(index));
    return texts;
  }
  /// The lines of the friends page's conversation, the page's only rich labels.
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const ScreenNode& node : game.findAll(Selector().in("friendship_page"))) {
      if (node.kind == "RichLabel" && node.text) texts.push_back(*node.text);
    }
    return texts;
  }
  // Reads the server's copy, not the client's, so it proves that a change was really saved. A
  // field that is absent or isn't an integer gives -1.
  std::int64_t stored(const std::string& field) const {
    const auto role = Json::parse(game.server().storedRole(app->player->name));
    return (*role)[field].integer().value_or(-1);
  }
};

TEST_F(Social, TwoClientsBefriendEachOtherTalkInPrivateAndPart) {
  const std::string me = app->player->name;
  const std::string friendName = me + "2";
  OtherClient other(game.server().port());
  // Both clients take the server name from the same setting, so that they meet on one server and
  // can find each other.
  other.enterGame(Settings::current().getString("SEVERNAME"));
  other.tap("Image_24");
  other.wait(1);
  other.tap("Btn_Person");
  other.wait(0.5);
  other.tap("Btn_AddFriend_zebtxwd");
  // Seven characters are too many for a role name. The notice is looked for without a wait, while
  // the searches and requests that follow get half a second for their answers.
  other.type("input_PlayerName", "一二三四五六七");
  other.tap("Btn_Search_zebtxwd");
  EXPECT_THAT(other.screen(), HasSubstr("输入的角色名字太长"));
  other.type("input_PlayerName", me);
  other.tap("Btn_Search_zebtxwd");
  other.wait(0.5);
  other.tap("Btn_AddPlayer_zebtxwd");
  other.wait(0.5);
  EXPECT_THAT(other.screen(), HasSubstr("发送好友请求成功,请等待该玩家确认"));

  // The request waits in the mailbox, and only its acceptance makes friends of both.
  openMailbox();
  tap("Btn_Social");
  EXPECT_THAT(cell(1), HasSubstr("[ " + friendName + " ]在"));
  tap(Selector("Btn_Avenge").in("Mes_01"));
  // Accepting takes effect with one tap, and the row leaves the box. Refusing, as a later test
  // shows, asks for a confirmation first.
  EXPECT_EQ(cell(1), "");
  tap(Selector("Btn_Back").in("mailbox_page"));

  openFriends();
  EXPECT_EQ(game.textOf("Online_Friend_Count"), "在线好友(1/1)");
  tap(byText(friendName));
  for (const char* text : {"你好", "在吗"}) {
    game.type("input_Dialogue", text);
    tap("Btn_Send_zebtxwd");
  }
  EXPECT_THAT(lines(), ElementsAre("我 :你好", "我 :在吗"));

  // Chat lines reach a client by polling, so the other side must be given longer than one pause.
  // Reading its screen earlier could miss both lines.
  other.wait(kPause);
  other.tap("Btn_Back_zebtxwd");
  other.tap("Btn_Back");
  other.tap("Btn_Person");
  other.wait(0.5);
  other.tapText(me);
  other.wait(0.5);
  // The same line carries a different speaker on each side: the sender sees 我, the receiver sees
  // the sender's name.
  EXPECT_THAT(other.screen(), HasSubstr(me + " :在吗"));
  // The text holds both an HTML-like tag and a bracketed colour code. It must come back letter for
  // letter on this side, not as formatting.
  other.type("input_Dialogue", "<b>[#f00]收到</b>");
  other.tap("Btn_Send_zebtxwd");
  game.wait(kPause);
  EXPECT_THAT(lines(), ElementsAre("我 :你好", "我 :在吗", friendName + " :<b>[#f00]收到</b>"));

  // Opened again, the conversation replays its latest lines.
  closeFriends();
  openFriends();
  // The reopened page has no friend chosen yet, so no conversation is drawn until the name is
  // tapped.
  EXPECT_THAT(lines(), IsEmpty());
  tap(byText(friendName));
  EXPECT_THAT(lines(), ElementsAre("我 :你好", "我 :在吗", friendName + " :<b>[#f00]收到</b>"));

  tap("Btn_DeleteFriend_zebtxwd");
  tap("Btn_Confirm");
  EXPECT_TRUE(game.shows("删除好友成功"));
  EXPECT_EQ(game.textOf("Online_Friend_Count"), "在线好友(0/0)");
  // Deleting the friend also ends the choice of chat partner. The message is therefore met with a
  // request to choose someone, although the input still accepts text.
  game.type("input_Dialogue", "还在吗");
  tap("Btn_Send_zebtxwd");
  EXPECT_TRUE(game.shows("请先选择聊天好友"));

  // The other side never confirmed the parting, yet its list is empty as well once the page is
  // opened afresh.
  other.tap("Btn_Back");
  other.tap("Btn_Person");
  other.wait(0.5);
  EXPECT_THAT(other.screen(), HasSubstr("在线好友(0/0)"));
}

TEST_F(Social, EightMailsFillTwoPagesAndADeleteDuringATurnTakesItsOwnMail) {
  Neighbour robber(game, "大盗");
  for (int robbed = 1; robbed <= 8; ++robbed) {
    // The doubled braces are how fmt writes a single one: for 3 the details are {"rob": 3,
    // "venage": 1}. The coin count also serves as the mail's identity in the checks below.
    post("pvp", "大盗", fmt::format(R"({{"rob": {}, "venage": 1}})", robbed));
  }
  const auto robbery = [](int coins) { return HasSubstr(fmt::format("[{}] 石币", coins)); };
  openMailbox();
  EXPECT_EQ(game.textOf("MailBox_Page_Count"), "第1页");
  // The newest mail comes first. Eight mails posted as 1 to 8 give 8, 7, 6, 5 on the first page
  // and 4, 3, 2, 1 on the second.
  EXPECT_THAT(page(), ElementsAre(robbery(8), robbery(7), robbery(6), robbery(5)));
  // Btn_BeforePage leads to older mail and a higher page number, Btn_NextPage back towards page
  // one. The names are easily read the other way round.
  tap("Btn_BeforePage");
  EXPECT_EQ(game.textOf("MailBox_Page_Count"), "第2页");
  EXPECT_THAT(page(), ElementsAre(robbery(4), robbery(3), robbery(2), robbery(1)));
  tap("Btn_BeforePage");
  EXPECT_TRUE(game.shows("无更多的邮件信息"));
  EXPECT_EQ(game.textOf("MailBox_Page_Count"), "第2页");

  // The answer comes after the player has turned back to the first page.
  game.hold();
  // The second row of page two is mail 3. While the answer is held the view turns to page one,
  // whose second row is mail 7, so a removal by row at the time of the answer would take the wrong
  // mail.
  tap(Selector("Btn_Delete").in("Mes_02"));
  tap("Btn_NextPage");
  game.release();
  settle();
  EXPECT_TRUE(game.shows("邮件删除成功"));
  EXPECT_THAT(page(), ElementsAre(robbery(8), robbery(7), robbery(6), robbery(5)));
  tap("Btn_BeforePage");
  EXPECT_THAT(page(), ElementsAre(robbery(4), robbery(2), robbery(1), ""));

  // Deleting the only row of the last page moves the view back a page.
  tap("Btn_NextPage");
  tap("Btn_NextPage");
  EXPECT_TRUE(game.shows("已经是第一页喽"));
  // Mails 4, 2 and 1 are left on page two. The first pass turns there and deletes 4; the next two
  // turns find no further page, stay, and delete 2 and 1. The last deletion empties the page, and
  // the view falls back to page one.
  for (int left = 3; left > 0; --left) {
    tap("Btn_BeforePage");
    tap(Selector("Btn_Delete").in("Mes_01"));
  }
  tap("Btn_BeforePage");
  tap(Selector("Btn_Delete").in("Mes_01"));
  EXPECT_EQ(game.textOf("MailBox_Page_Count"), "第1页");
}

TEST_F(Social, TheArenaTabIsLookedAtOnOpeningAndOthersOnClosing) {
  // Zero makes existing mail count as unread and gives the later checks a known start, since a
  // value above zero can then only come from this test.
  Settings::current().setInt("MAILTIME0", 0);
  Settings::current().setInt("MAILTIME1", 0);
  Settings::current().setInt("MAILTIME2", 0);
  post("text", "", R"({"text": "更新公告"})");
  // The role data is fetched again so that the client can hear of the new mail before the mailbox
  // opens.
  app->game_logic->refreshRoleData();
  settle();
  openMailbox();
  EXPECT_EQ(game.textOf("Message_Sys_zebtxwd"), "您还有未读的邮件，请注意查收哦！");
  EXPECT_TRUE(game.has(Selector("Reminder").in("Btn_Notice")));
  EXPECT_GT(Settings::current().getInt("MAILTIME1"), 0);
  // Only the arena's time is set by opening the page. The notice tab's time is still zero here and
  // is found set after the page has closed, while MAILTIME0, whose tab wasn't visited, stays zero.
  EXPECT_EQ(Settings::current().getInt("MAILTIME2"), 0);
  tap("Btn_Notice");
  EXPECT_FALSE(game.has(Selector("Reminder").in("Btn_Notice")));
  tap(Selector("Btn_Back").in("mailbox_page"));
  EXPECT_GT(Settings::current().getInt("MAILTIME2"), 0);
  EXPECT_EQ(Settings::current().getInt("MAILTIME0"), 0);
}

TEST_F(Social, AGiftIsClaimedOnceAndALetterDeleted) {
  const std::int64_t diamonds = stored("dcoin");
  openMailbox();
  tap("Btn_Notice");
  EXPECT_THAT(cell(1), HasSubstr("赠送给你100个钻石5000个石币"));
  // One button does two jobs. On an unclaimed gift it reads 领取 and claims; the row then shows a
  // letter, and the same button deletes it.
  EXPECT_EQ(game.textOf(Selector("Btn_Delete").in("Mes_01")), "领取");
  EXPECT_FALSE(game.has(Selector("Btn_Avenge").in("Mes_01")));
  tap(Selector("Btn_Delete").in("Mes_01"));
  EXPECT_TRUE(game.shows("你获得 钻石 X 100"));
  EXPECT_EQ(stored("dcoin"), diamonds + 100);
  EXPECT_THAT(cell(1), HasSubstr("时间是"));
  tap(Selector("Btn_Delete").in("Mes_01"));
  EXPECT_TRUE(game.shows("邮件删除成功"));
  EXPECT_THAT(page(), ElementsAre("", "", "", ""));

  tap(Selector("Btn_Back").in("mailbox_page"));
  // The box is opened anew to show that the deletion was stored and that the diamonds were
  // credited once, not again.
  openMailbox();
  tap("Btn_Notice");
  EXPECT_TRUE(game.shows("无更多的邮件信息"));
  EXPECT_EQ(stored("dcoin"), diamonds + 100);
}

TEST_F(Social, AnAvengeQueuesAFightAndIsThenSpent) {
  Neighbour robber(game, "大盗");
  // With venage at 0 the robbery can still be avenged, and the button offers it.
  post("pvp", "大盗", R"({"rob": 500, "venage": 0})");
  openMailbox();
  EXPECT_EQ(game.textOf(Selector("Btn_Avenge").in("Mes_01")), "复仇");
  tap(Selector("Btn_Avenge").in("Mes_01"));
  game.wait(0.3);
  EXPECT_FALSE(game.has("mailbox_page"));
  EXPECT_TRUE(game.has("battle_page"));
  // The avenging fight is only queued, so the first wait is for its turn to come and the second
  // for it to be over. A single wait for another fight type would pass at once, before it had
  // begun.
  game.waitUntil([] { return app->battle->curfight() == FightType::VENAGE; }, kLongestFight);
  game.waitUntil([] { return app->battle->curfight() != FightType::VENAGE; }, kLongestFight);

  openMailbox();
  // The mail stays in the box after the fight. This time the tap gives a notice and leaves the
  // page open, where the first tap had closed it.
  tap(Selector("Btn_Avenge").in("Mes_01"));
  EXPECT_TRUE(game.shows("你已复仇,请删除此邮件"));
  EXPECT_TRUE(game.has("mailbox_page"));
}

TEST_F(Social, FriendRequestsAreAcceptedOrRefusedFromTheMailbox) {
  Neighbour kind(game, "好心人");
  Neighbour shy(game, "陌生人");
  kind.askFriendship();
  shy.askFriendship();
  openMailbox();
  tap("Btn_Social");
  // The later request stands first. Once it is refused, the earlier one moves up into the first
  // row.
  EXPECT_THAT(cell(1), HasSubstr("[ 陌生人 ]"));
  EXPECT_EQ(game.textOf(Selector("Btn_Delete").in("Mes_01")), "拒绝");
  tap(Selector("Btn_Delete").in("Mes_01"));
  tap("Btn_Confirm");
  EXPECT_THAT(cell(1), HasSubstr("[ 好心人 ]"));
  tap(Selector("Btn_Avenge").in("Mes_01"));
  EXPECT_THAT(page(), ElementsAre("", "", "", ""));
  tap(Selector("Btn_Back").in("mailbox_page"));

  openFriends();
  EXPECT_EQ(game.textOf("Online_Friend_Count"), "在线好友(1/1)");
  EXPECT_TRUE(game.has(byText("好心人")));
}

TEST_F(Social, ALeaderTakesInOneApplicantAndTurnsAnotherAway) {
  game.server().patchRole(app->player->name,
                          R"({"features": {"family": {"right": "kfamily_right_leader"}}})");
  Neighbour welcome(game, "求入者");
  Neighbour turnedAway(game, "路人");
  Neighbour taken(game, "抢先者");
  for (const char* name : {"求入者", "路人", "抢先者"}) {
    // The applicants are first taken out of any family, so that accepting one is a real change of
    // fid.
    game.server().patchRole(name, R"({"fid": ""})");
    post("familyreq", name, R"({"fid": "1"})");
  }
  // This comes after the application was posted: the request is still in the box, but its sender
  // now belongs to family 2.
  game.server().patchRole("抢先者", R"({"fid": "2"})");
  const auto fid = [&](const std::string& name) {
    return (*Json::parse(game.server().storedRole(name)))["fid"].text();
  };

  openMailbox();
  tap("Btn_Family");
  EXPECT_THAT(cell(1), HasSubstr("[ 抢先者 ]在"));
  EXPECT_THAT(cell(1), HasSubstr("请求加入家族"));
  tap(Selector("Btn_Avenge").in("Mes_01"));
  EXPECT_TRUE(game.shows("这位玩家已经加入了别的家族"));
  // A failed acceptance keeps the row, so the leader has to clear it by refusing.
  EXPECT_THAT(cell(1), HasSubstr("[ 抢先者 ]"));
  tap(Selector("Btn_Delete").in("Mes_01"));
  tap("Btn_Confirm");

  EXPECT_THAT(cell(1), HasSubstr("[ 路人 ]"));
  tap(Selector("Btn_Delete").in("Mes_01"));
  tap("Btn_Confirm");
  EXPECT_EQ(fid("路人"), "");

  EXPECT_THAT(cell(1), HasSubstr("[ 求入者 ]"));
  tap(Selector("Btn_Avenge").in("Mes_01"));
  EXPECT_TRUE(game.shows("【求入者】成为你的家族一员啦"));
  EXPECT_EQ(fid("求入者"), "1");
  EXPECT_THAT(page(), ElementsAre("", "", "", ""));
}

TEST_F(Social, OnlinePlayersArePagedTwelveAtATimeAndFetchedOnce) {
  std::vector<std::unique_ptr<Neighbour>> crowd;
  for (int number = 1; number <= 13; ++number) {
    // Each Neighbour is kept in the vector until the test ends, so all thirteen are there while
    // the pages are turned. Thirteen is one more than a page holds.
    crowd.push_back(std::make_unique<Neighbour>(game, fmt::format("路人{}", number)));
  }
  const auto shown = [&] { return game.findAll("otherplayer_each_page").size(); };
  openFriends();
  tap("Btn_AddFriend_zebtxwd");
  EXPECT_EQ(shown(), 12u);
  tap("Btn_UpPage_zebtxwd");
  EXPECT_TRUE(game.shows("已经是第一页了"));
  tap("Btn_DownPage_zebtxwd");
  EXPECT_EQ(shown(), 1u);
  tap("Btn_DownPage_zebtxwd");
  EXPECT_TRUE(game.shows("已经是最后一页了"));
  EXPECT_EQ(shown(), 1u);

  // Held players are drawn again without asking, and the end is known.
  game.hold();
  // With answers held back, a page that needed the server could not be drawn. Seeing 12 and then 1
  // shows that the client kept both pages.
  tap("Btn_UpPage_zebtxwd");
  EXPECT_EQ(shown(), 12u);
  tap("Btn_DownPage_zebtxwd");
  EXPECT_EQ(shown(), 1u);
  game.release();

  tap("otherplayer_each_page");
  // Tapping a player fills the search input and the card together, so the request that follows
  // goes to the one shown.
  EXPECT_EQ(game.textOf("player_name_zebtxwd"), "路人13");
  EXPECT_EQ(game.textOf(Selector("Player_PVPName").in("friendship_page")), "路人13");
  tap("Btn_AddPlayer_zebtxwd");
  EXPECT_TRUE(game.shows("发送好友请求成功,请等待该玩家确认"));
}

TEST_F(Social, AHostileNameShowsAsPlainTextInTheMailboxAndTheFriendList) {
  // The name mixes tags, colour codes and an unmatched brace, which fmt would reject in a format
  // string. In UTF-8 it starts with 13 bytes and grows by 9 each time, ending at 10003.
  std::string name = "<b>[红]</b>{";
  while (name.size() < 10'000) name += "[#f00]长";
  Neighbour hostile(game, name);
  hostile.askFriendship();
  openMailbox();
  tap("Btn_Social");
  EXPECT_THAT(cell(1), HasSubstr("[ <b>[红]</b>{[#f00]长"));
  tap(Selector("Btn_Avenge").in("Mes_01"));
  tap(Selector("Btn_Back").in("mailbox_page"));

  openFriends();
  EXPECT_EQ(game.textOf("Online_Friend_Count"), "在线好友(1/1)");
  EXPECT_TRUE(game.has(byText(name)));
  tap(byText(name));
  EXPECT_EQ(game.textOf("Player_PVPName"), name);
}

using FriendSearch = ScriptedSession;

TEST_F(FriendSearch, AnAnswerThatNamesNoRoleLeavesTheOwnCardAndOffersNoOne) {
  peer.answer("/back", "{}");
  peer.answer("/role/friends/ol", R"([{"rid": "8", "name": "路人"}])");
  enter();
  game.wait(1.2);
  routes::openFriends(*Json::parse("[]"), {});
  game.wait(0.2);
  game.tap("Btn_AddFriend_zebtxwd");
  game.wait(0.2);
  const Selector card = Selector("Player_PVPName").in("friendship_page");
  const Selector notices = Selector().in("Notice");

  // The last answer has a name but no rid, so a name alone doesn't make a role that can be
  // befriended.
  for (const char* answer : {"{}", "null", "[]", R"({"name": "路人"})"}) {
    peer.answer("/role/friends/seh", answer);
    game.type("input_PlayerName", "无此人");
    game.tap("Btn_Search_zebtxwd");
    game.wait(0.2);
    EXPECT_EQ(game.textOf(card), "阿虎") << answer;

    asked({});
    // Older notices may still be on the screen, so the texts are compared before and after instead
    // of being expected empty. The tap must send no request and say nothing.
    const auto shownBefore = game.textsOf(notices);
    game.tap("Btn_AddPlayer_zebtxwd");
    game.wait(0.2);
    EXPECT_THAT(asked({"/role/friends/req"}), IsEmpty()) << answer;
    EXPECT_EQ(game.textsOf(notices), shownBefore) << answer;
  }
}

using FriendMail = ScriptedSession;

TEST_F(FriendMail, AnAnsweredRequestLeavesTheBoxAndOnlyAFailedAcceptanceIsTold) {
  peer.answer("/back", "{}");
  peer.answer("/role/friends/acp", R"({"error": "对方好友已满"})");
  enter();
  game.wait(1.2);
  const Selector notices = Selector().in("Notice");

  // Refusal runs first because the acceptance leaves an error notice behind, which could still be
  // showing when the refusal is checked for silence.
  for (const bool accept : {false, true}) {
    peer.answer("/mailinfotag", R"([{"type": "friend", "msgid": "m2", "name": "阿龙"}])");
    routes::openMailbox();
    game.wait(0.2);
    // The request is already drawn by now. If the box is read again after the answer, it comes
    // back empty, as it would once the request was dealt with.
    peer.answer("/mailinfotag", "[]");
    ASSERT_TRUE(game.shows("[ 阿龙 ]在")) << accept;

    const auto shownBefore = game.textsOf(notices);
    if (accept) {
      game.tap(Selector("Btn_Avenge").in("Mes_01"));
    } else {
      game.tap(Selector("Btn_Delete").in("Mes_01"));
      game.wait(0.2);
      game.tap(Selector("Btn_Confirm").in("msg_box"));
    }
    game.wait(0.2);
    // The row goes even when the acceptance fails. The player learns of the failure only through
    // the server's error text.
    EXPECT_FALSE(game.shows("[ 阿龙 ]在")) << accept;
    EXPECT_EQ(game.shows("对方好友已满"), accept);
    if (!accept) {
      EXPECT_EQ(game.textsOf(notices), shownBefore);
    }
    game.tap("Btn_Back");
    game.wait(0.2);
  }
}

}  // namespace
}  // namespace vaxo
