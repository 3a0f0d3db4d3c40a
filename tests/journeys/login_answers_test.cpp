// The login screens against a server that answers as each test says.

#include <fmt/format.h>

#include "app/controller/login_logic.h"
#include "app/new_role.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "layout_loader/find_node.h"
#include "support/journey.h"
#include "support/scripted_peer.h"

namespace vaxo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The peer stands in for the login server and for the game servers it lists. The constructor
// scripts a guest login that works, and a test overrides single answers. An answer stays in force
// until it is replaced, so tests that fail a step on purpose have to restore it.
class LoginAnswers : public Journey {
 protected:
  LoginAnswers() {
    offerServers(7);
    peer.answer("/enter", R"({"username":"u","token":"t"})");
  }

  /// Servers "1" and up, each newer than the one before.
  void offerServers(int count) {
    std::vector<std::string> servers;
    for (int id = 1; id <= count; ++id) {
      // Start equals the id, so S7 is the newest and heads the list. It alone is "ready", which
      // means not open yet; the others can be entered. Doubled braces are literal ones for fmt.
      servers.push_back(fmt::format(
          R"("{0}":{{"Host":"{1}","Port":"{2}","Name":"S{0}","Status":"{3}","Start":{0}}})", id,
          ScriptedPeer::kHost, peer.port(), id == 7 ? "ready" : "flue"));
    }
    peer.answer("/autologin",
                fmt::format(R"({{"uid":"g1","server":{{{}}}}})", fmt::join(servers, ",")));
  }

  // The box asks for a confirmation at some logins and not at others, so it is answered only when
  // it is there. The pause lets the server list arrive.
  void tapGuest() {
    game.tap("Btn_Guest");
    if (game.has("msg_box")) game.tap("Btn_Confirm");
    game.wait(0.1);
  }

  // The login form has a button of the same name, hence the page in the selector.
  void tapEnter() { game.tap(Selector("Btn_Login").in("server_page")); }
  void tapRow(const char* name) { game.tap(byText(name).in("server_each_page")); }

  std::vector<std::string> rows() const { return game.textsOf("tx_server_name_zebtxwd"); }

  // Must stay above game: members are initialised in order of declaration, and starting the game
  // needs the peer's port.
  ScriptedPeer peer;
  Driver& game =
      start({.client = {.loginServer = {ScriptedPeer::kHost, peer.port()}}, .ownServer = false});
};

TEST_F(LoginAnswers, OnlyAChangedAnnouncementCarriesADotAtTheNextLogin) {
  // Changes nothing but the stamp of the second tab, so any other dot would be wrong.
  const auto loginWith = [&](int serversStamp) {
    peer.answer("/anno", fmt::format(R"({{"activies":{{"msg":"甲","time":"a"}},
                                         "servers":{{"msg":"乙","time":{}}}}})",
                                     serversStamp));
    game.restart();
    game.waitFor("server_notice_message_page");
  };
  // The first login stores the stamps, and the second one is compared with them.
  loginWith(1);
  loginWith(2);
  EXPECT_EQ(game.textOf("Server_Message"), "甲");
  EXPECT_TRUE(game.has("Reminder_02"));
  EXPECT_FALSE(game.has("Reminder_03"));
  // One stamp per tab, kept as sent: the text "a", the number 2, and 0 for the tab the answer
  // leaves out. That tab shows the default greeting.
  EXPECT_EQ(Settings::current().getString("NOTICEMESSAGE"), R"(["a",2,0])");
  game.tap("Btn_Message_01_1");
  EXPECT_EQ(game.textOf("Server_Message"), "欢迎来到Vaxo！");
  closeNoticeBoard(game);

  // Closing the board does not count as reading: the changed tab stays unseen until it is opened.
  EXPECT_TRUE(routes::hasUnseenNotice());
  routes::openNoticeBoard();
  game.tap("Btn_Message_01_0");
  EXPECT_EQ(game.textOf("Server_Message"), "乙");
  EXPECT_FALSE(routes::hasUnseenNotice());
}

TEST_F(LoginAnswers, LongAnnouncementScrollsAndOnlyAnotherTabGoesBackToTheTop) {
  std::string text;
  for (int line = 0; line < 60; ++line) text += "很长的公告\\n";
  // The doubled backslash puts \n into the JSON text, where it becomes a line break. Sixty lines
  // are more than the view can show.
  peer.answer("/anno", R"({"activies":{"time":1,"msg":")" + text + R"("}})");
  game.restart();
  const Rect view = game.waitFor("ScrollView_Msg").rect;
  // The label's own box: the screen holds only the part of it that the view shows.
  const auto top = [] {
    return findNodeByName(runningScene(), "Server_Message")->worldRect().top();
  };
  EXPECT_NEAR(top(), view.top(), 1);

  // Drags by 150 and expects a shift of more than 100, which leaves room for the start of the
  // drag.
  game.drag(view.center(), view.center() + Vec2{0, 150});
  // Tapping the tab that is already open must keep the reading position.
  game.tap("Btn_Message_01");
  EXPECT_GT(top(), view.top() + 100);
  game.tap("Btn_Message_01_0");
  EXPECT_NEAR(top(), view.top(), 1);
}

TEST_F(LoginAnswers, ChosenServerStaysChosenWhileThePlayerLeafsThroughTheList) {
  peer.answer("/roleinfo", R"({"name":"阿椰","level":"31","rein":2,"npof":7,"npoe":3})");
  closeNoticeBoard(game);
  tapGuest();
  // Five to a page, newest first, which leaves S2 and S1 for the second page.
  EXPECT_THAT(rows(), ElementsAre("S7", "S6", "S5", "S4", "S3"));
  tapEnter();
  EXPECT_TRUE(game.shows("你还没有选择服务器哟"));
  game.tap("Btn_Up");
  EXPECT_TRUE(game.shows("已经是第一页了"));

  tapRow("S5");
  tapRow("S7");
  // A server that is not open yet can be chosen and is remembered by name, but not entered.
  tapEnter();
  EXPECT_TRUE(game.shows("即将开服,请耐心等待！"));
  EXPECT_EQ(Settings::current().getString("SEVERNAME"), "S7");

  // Forgets the requests up to here, so that the list at the end holds those for entering.
  peer.takeRequests();
  tapRow("S5");
  EXPECT_EQ(game.textOf("Player_Reincarnation_Times"), "2 转 31 级");
  EXPECT_THAT(*game.get("Player_NPOX").image, testing::HasSubstr("npof"));
  game.tap("Btn_Down");
  // The second tap goes beyond the last page: it shows a notice and keeps the rows.
  game.tap("Btn_Down");
  EXPECT_THAT(rows(), ElementsAre("S2", "S1"));
  EXPECT_TRUE(game.shows("已经是最后一页了"));

  // S5 is no longer among the rows, yet sid=5 is sent. The second tap must not send another
  // request.
  tapEnter();
  tapEnter();
  game.wait(0.1);
  EXPECT_THAT(peer.takeSummaries(),
              ElementsAre("/enter sid=5 uid=g1 verify=2.32", StartsWith("/role")));
}

TEST_F(LoginAnswers, EachStepThatFailsShowsItsNoticeAndCanBeTriedAgain) {
  closeNoticeBoard(game);
  // After the check it waits for the notice to vanish. The same text is expected more than once,
  // and one left over would satisfy the next check.
  const auto expectNotice = [&](std::string_view notice) {
    game.wait(0.5);
    EXPECT_TRUE(game.shows(notice)) << notice;
    EXPECT_FALSE(game.has("net_loading"));
    game.wait(6);
  };
  const auto enter = [&] {
    tapGuest();
    enterServer(game);
  };

  // The failures move along the login: first no answer to /enter, then a role request refused with
  // the server's own words, then a role without content.
  peer.drop("/enter");
  enter();
  expectNotice("Login Fail! Please Check Network");

  peer.answer("/enter", R"({"username":"u","token":"t"})");
  peer.answer("/role", R"({"error":"维护中"})");
  enter();
  expectNotice("维护中");
  peer.answer("/role", "{}");
  enter();
  expectNotice(kRequestFailed);

  // Two kinds of bad answer get two notices: text that is not JSON counts as a network failure,
  // JSON of the wrong shape as bad server data. Neither makes the client forget its guest id.
  peer.answer("/autologin", "<html>");
  tapGuest();
  expectNotice("Login Fail! Please Check Network");
  peer.answer("/autologin", "[]");
  tapGuest();
  expectNotice("Load ServerData Error");
  EXPECT_EQ(Settings::current().getString("UID"), "g1");

  // An empty server list is valid; the page opens with nothing to leaf through.
  offerServers(0);
  tapGuest();
  expectNotice("已经是最后一页了");
}

TEST_F(LoginAnswers, TapsWhileASlowAnswerIsAwaitedSendNothing) {
  closeNoticeBoard(game);
  peer.takeRequests();
  // Both taps fall before the first answer, so the second must be ignored; otherwise there would
  // be two requests and two server pages.
  game.hold();
  tapGuest();
  tapGuest();
  game.release();
  game.wait(0.1);
  EXPECT_THAT(peer.takeSummaries(), ElementsAre(StartsWith("/autologin")));
  EXPECT_EQ(game.findAll("server_page").size(), 1u);
}

TEST_F(LoginAnswers, SessionLostDuringRoleCreationLeavesTheLoginFree) {
  // This answer means that the account has no role yet, and it leads to the creation scene.
  peer.answer("/role", R"({"error":"create"})");
  peer.answer("/newrole", R"({"error":"0x443"})");
  logInAsGuest(game);
  game.waitForText("人物数据正在努力加载中(100%)...");
  game.waitUntil([&] { return game.scene() == "NewUserAnimationScene"; });

  // Fills in the new role directly instead of walking through the creation pages. CreateRole()
  // reads it, so it has to be set first.
  new_role() = {.name = "阿椰", .rolemodel = "901", .petqzid = "20049", .rolenp = "npof"};
  app->state<LoginLogic>().CreateRole();
  game.waitForText("网络连接错误");
  EXPECT_THAT(peer.takeSummaries(),
              Contains("/newrole imageId=901 npof=10 pet=20049 playername=阿椰"));

  // Back at the login, the notice board and the error box are closed; a guest login must then work
  // as if nothing were pending.
  game.wait(0.5);
  closeNoticeBoard(game);
  game.tap("Btn_Confirm");
  tapGuest();
  EXPECT_TRUE(game.has("server_page"));
}

}  // namespace
}  // namespace vaxo
