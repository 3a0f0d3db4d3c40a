/*
 * Plays the login from the player's side: guests, registered accounts and channel accounts, each
 * up to the hub and often across a restart. What must survive is read from the saved settings or
 * from the role's name; what must not be kept is looked for in the client's files. Other tests
 * cover the checks of the forms, logging out and the settings page. After each restart the notice
 * board has to be closed before the login can be used.
 */
#include <fstream>
#include <sstream>

#include "app/controller/battle_logic.h"
#include "app/model/player.h"
#include "driver/roads.h"
#include "engine/store/settings.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

// Reads what the client would find again after a restart.
std::string saved(const char* key) { return Settings::current().getString(key); }

// The login form has fields of the same names, so the shared ones are bound to the registration
// panel; the repeated password has a name of its own.
void submitRegistration(Driver& game, const std::string& name, const std::string& password,
                        const std::string& repeated) {
  game.type(Selector("Login_UserName").in("register"), name);
  game.type(Selector("Login_Password").in("register"), password);
  game.type("Login_Password_check", repeated);
  game.tap(Selector("Btn_Login").in("register"));
}

void tapPlatformLogin(Driver& game) {
  closeNoticeBoard(game);
  game.tap("Panel_Platform");
}

/// The first file below the folder that holds the text; empty when none does.
std::string fileHolding(const std::filesystem::path& folder, std::string_view text) {
  // A folder leaves the buffer empty and so never matches. The text must not be empty, since an
  // empty one would be found in the first entry.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::stringstream bytes;
    if (entry.is_regular_file()) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    if (bytes.str().find(text) != std::string::npos) return entry.path().string();
  }
  return "";
}

using Login = Journey;

TEST_F(Login, GuestFindsTheSameRoleAfterARestart) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  // A copy, because the restart replaces the player.
  const std::string role = app->player->name;

  game.restart();
  closeNoticeBoard(game);
  EXPECT_TRUE(game.shows("已获取到您的ID"));
  game.tap("Btn_Guest");
  // The server page names the guest's role before entering, so the saved id has led to the right
  // account.
  game.waitFor(byText(role).in("server_page"));
  game.tap(Selector("Btn_Login").in("server_page"));
  reachHub(game);
  EXPECT_EQ(app->player->name, role);
}

TEST_F(Login, RegisteredAccountIsPrefilledAfterARestartAndItsPasswordIsInNoFile) {
  const TempFolder home;
  // A home folder of its own limits the search at the end to files of this client.
  Driver& game = start({.client = {.home = home.path()}, .sample = "veteran"});
  closeNoticeBoard(game);
  game.tap("Btn_Register");
  submitRegistration(game, "islander2026", "coconut42", "coconut42");
  enterServer(game);
  reachHub(game);
  const std::string role = app->player->name;

  game.restart();
  closeNoticeBoard(game);
  EXPECT_EQ(game.textOf("Login_UserName"), "islander2026");
  // Nine stars for the nine characters of the password. The login below works without typing it
  // again.
  EXPECT_EQ(game.textOf("Login_Password"), "*********");
  EXPECT_FALSE(game.has("Btn_Guest"));
  game.tap("Btn_Login");
  enterServer(game);
  reachHub(game);
  EXPECT_EQ(app->player->name, role);

  // The name must be found first: this proves that the search reaches the client's files, without
  // which the empty result for the password would mean nothing.
  EXPECT_NE(fileHolding(home.path(), "islander2026"), "");
  EXPECT_EQ(fileHolding(home.path(), "coconut42"), "");
}

TEST_F(Login, RegistrationChecksItsFieldsInOrder) {
  // Each row breaks the rule it names and often a later one as well, which fixes the order:
  // repeated password, name, password, forbidden word. The second name has 17 characters, one too
  // many; the last password has 16, which is still allowed.
  const struct {
    const char *name, *password, *repeated, *notice;
  } cases[] = {
      {"short", "coconut42", "coconut43", "两次输入的密码不一致"},
      {"abcdefghijklmnopq", "short", "short", "8~16位字母与数字组合的账号"},
      {"under_score", "coconut42", "coconut42", "8~16位字母与数字组合的账号"},
      {"admin2026", "椰子椰子椰子", "椰子椰子椰子", "8~16位字母与数字组合的密码"},
      {"admin2026", "1234567890123456", "1234567890123456", "账号包含敏感词汇"},
  };
  Driver& game = start();
  closeNoticeBoard(game);
  game.tap("Btn_Register");
  for (const auto& [name, password, repeated, notice] : cases) {
    submitRegistration(game, name, password, repeated);
    EXPECT_TRUE(game.shows(notice)) << name;
    // Waits until the notice has gone, because two rows in a row expect the same text.
    game.wait(6);
  }
  game.tap("Btn_Close");
  EXPECT_TRUE(game.has("Login_UserName"));
  // No attempt got as far as creating an account.
  EXPECT_EQ(saved("UID"), "");
}

TEST_F(Login, AccountLoginIsCheckedAndLimitedToOneTryASecond) {
  Driver& game = start();
  closeNoticeBoard(game);
  game.tap("Btn_Login");
  EXPECT_TRUE(game.shows("请输入账号密码再登陆"));

  // Seven characters, one fewer than allowed, so the form refuses it without asking the server.
  game.type("Login_UserName", "seven77");
  game.type("Login_Password", "coconut42");
  game.tap("Btn_Login");
  EXPECT_TRUE(game.shows("用户名/密码有误"));
  game.type("Login_UserName", "nobody2026");
  // Well formed, but too soon: a tap that got no further than the checks still counts towards the
  // limit.
  game.tap("Btn_Login");
  EXPECT_TRUE(game.shows("正在连接中,请稍后再试"));

  // After the second has passed the login goes out, and the refusal now comes from the server.
  game.wait(1);
  game.tap("Btn_Login");
  game.waitForText("账号或密码错误");
}

TEST_F(Login, UnknownGuestIsForgottenAndTheNextOneIsNew) {
  Driver& game = start();
  // An id the server does not know, stored before the restart so that the login screen starts with
  // it.
  Settings::current().setString("UID", "lost");
  game.restart();
  closeNoticeBoard(game);
  game.tap("Btn_Guest");
  game.waitForText("服务器找不到您的账号,请重新游戏");
  // Forgetting the id is what makes the next tap create a new guest instead of failing again.
  EXPECT_EQ(saved("UID"), "");

  game.tap("Btn_Guest");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitFor("server_page");
  EXPECT_NE(saved("UID"), "");
}

TEST_F(Login, ChannelAccountTakesOverTheGuestUntilAndAfterItsLogout) {
  Driver& game =
      start({.client = {.channelId = kOwnChannelId, .channelLogin = true}, .sample = "veteran"});
  // A guest from before the game came through this channel.
  std::string guest;
  // An empty id asks for a new guest. The answer comes later through the callback, which writes to
  // a local variable, so the test has to wait here.
  app->server.autologin("", [&](Result<Json> answer) { guest = *answer.value()["uid"].text(); });
  game.waitUntil([&] { return !guest.empty(); });
  // Makes the client believe it has played as this guest, which is why the channel login then
  // offers to bind the two.
  Settings::current().setString("UID", guest);

  tapPlatformLogin(game);
  // With a channel login the game's own form is not shown.
  EXPECT_FALSE(game.has("Panel_Login"));
  game.waitForText("是否将平台账户绑定原来的游戏账户?");
  game.tap("Btn_Confirm");
  enterServer(game);
  reachHub(game);
  EXPECT_EQ(saved("UID"), guest);
  EXPECT_NE(saved("ACCOUNT"), "");
  std::vector<std::string> calls;
  for (const auto& call : CallRecord::current().take()) calls.push_back(call.method);
  // Checks that the channel was told of the role; other calls and their order are left open.
  EXPECT_THAT(calls, testing::IsSupersetOf({"submitLoginGameRole", "setUserInfo"}));

  // Once bound, the channel account logs in to the same guest without asking again.
  game.tap("Btn_Setting");
  game.tap("Btn_ModifySever");
  tapPlatformLogin(game);
  enterServer(game);
  reachHub(game);
  EXPECT_EQ(saved("UID"), guest);

  game.tap("Btn_Setting");
  game.tap("Btn_LogoutUser");
  // Logging out takes a moment; afterwards neither the session nor the player may remain.
  game.wait(0.6);
  EXPECT_EQ(game.scene(), "LoginScene");
  EXPECT_FALSE(app->server.isLogin());
  EXPECT_FALSE(app->player);

  tapPlatformLogin(game);
  game.waitFor("server_page");
  EXPECT_EQ(saved("UID"), guest);
  // The channel can also log out on its own. That closes the server page, and the notice board
  // must not open over the login later.
  game.event("logout");
  EXPECT_FALSE(game.has("server_page"));
  game.wait(2);
  EXPECT_FALSE(game.has("server_notice_message_page"));
}

// The client has a channel id but no channel login, so switching accounts has to end at the login
// form instead.
TEST_F(Login, SwitchingAccountsWithoutAChannelLoginLeadsToTheForm) {
  Driver& game = start({.client = {.channelId = kOwnChannelId}, .sample = "veteran"});
  enterGame(game);
  game.tap("Btn_Setting");
  game.tap("Btn_LogoutUser");
  EXPECT_EQ(game.scene(), "LoginScene");
}

TEST_F(Login, SettingsSwitchTheSoundAndKeepThePlayerInASpecialFight) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  game.tap("Btn_Setting");
  EXPECT_EQ(game.textOf("Setting_Sever"), saved("SEVERNAME"));
  // Without a channel there is no account to switch, so the button is missing.
  EXPECT_FALSE(game.has("Btn_LogoutUser"));
  game.tap("Btn_Music");
  EXPECT_EQ(game.textOf("Setting_Music"), "音乐:关");
  EXPECT_EQ(game.textOf("Setting_SoundEffect"), "音效:开");

  // This sets the fight that follows the current one, so the test waits up to 120 seconds for it
  // to begin.
  app->battle->setNextFight(FightType::TRANSBOSS);
  game.waitUntil([] { return app->battle->curfight() == FightType::TRANSBOSS; }, 120);
  // Leaving during this fight is refused, and the player stays in the main scene.
  game.tap("Btn_ModifySever");
  EXPECT_TRUE(game.shows("请等待当前战斗结束后再切换服务器"));
  EXPECT_EQ(game.scene(), "MainScene");
}

}  // namespace
}  // namespace vaxo
