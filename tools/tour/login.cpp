/*
 * Follows two ways into the game. The first registers an account, picks a server, and returns from
 * the settings to a form that is now filled in. The second starts another game whose client logs
 * in through a channel. Both share enterAndOpenSettings, which expects a server to be ready to
 * enter.
 */
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

void enterAndOpenSettings(Driver& game) {
  enterServer(game);
  reachHub(game);
  game.tap("Btn_Setting");
  // The day's greetings take this long to fade.
  game.wait(5);
}

}  // namespace

void tourLogin(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  game.wait(1);
  tour.shot("login_notice_board");
  closeNoticeBoard(game);
  game.wait(0.5);
  tour.shot("login_form");

  game.tap("Btn_Register");
  // The register panel reuses field names of the login form, so the search is limited to it.
  game.type(Selector("Login_UserName").in("register"), "islander2026");
  game.type(Selector("Login_Password").in("register"), "coconut42");
  game.type("Login_Password_check", "coconut42");
  tour.shot("login_register");
  game.tap(Selector("Btn_Login").in("register"));

  game.waitFor("server_page");
  tour.shot("login_servers");
  // Takes the second server in the list, as at() counts from 0.
  game.tapAt(game.findAll("server_each_page").at(1).rect.center());
  game.wait(0.1);
  tour.shot("login_server_chosen");

  enterAndOpenSettings(game);
  tour.shot("login_settings");
  game.tap("Btn_ModifySever");
  closeNoticeBoard(game);
  game.wait(1);
  tour.shot("login_form_prefilled");

  // A new start with its own driver. From here on only channel is driven.
  Driver& channel = tour.start(
      {.client = {.channelId = kOwnChannelId, .channelLogin = true}, .sample = "veteran"});
  closeNoticeBoard(channel);
  channel.wait(1.9);
  tour.shot("login_channel");
  channel.tap("Panel_Platform");
  enterAndOpenSettings(channel);
  tour.shot("login_channel_settings");
}

}  // namespace vaxo
