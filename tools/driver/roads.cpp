/*
 * Leads the driven client from the login scene through the server list to the main scene, for a
 * returning or a new player. The longer roads are chained from the shorter ones in the order in
 * which the screens appear, so each function must be called on the screen it expects. Nothing is
 * kept here between calls; what is on screen is asked of `Driver` each time, and waits stand where
 * a page may still be on its way.
 */
#include "driver/roads.h"

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {
namespace {

constexpr int kGuestButtonTag = 30128;
/// The offline gains are asked for a second after the hub opens.
constexpr double kGainsArrival = 1.2;
/// A prompt may follow the one that was closed.
constexpr double kNextPromptArrival = 0.2;
constexpr int kMostPrompts = 4;

/// Closes one of the boxes that greet a returning player, if any is open.
bool dismissPrompt(Driver& game) {
  const Selector dismissButtons[] = {
      Selector("Btn_Confirm").in("msg_box"),
      Selector("Btn_Confirm").in("msg_box_fight"),
      Selector("Btn_Back").in("giftintro_page"),
  };
  // One call closes at most one box, the first found in this order, so the caller can give the
  // next one time to appear.
  for (const Selector& button : dismissButtons) {
    if (!game.has(button)) continue;
    game.tap(button);
    return true;
  }
  return false;
}

}  // namespace

void closeNoticeBoard(Driver& game) {
  const Selector close = Selector("Btn_Back_to_HandBookPage").in("server_notice_message_page");
  game.waitFor(close);
  game.tap(close);
}

void enterServer(Driver& game) {
  game.waitFor("server_page");
  const auto cannotEnter = [&] {
    return game.textOf("tx_user_lastserver_02") == "--" || game.shows("状态：即将开放");
  };
  for (const ScreenNode& row : game.findAll("server_each_page")) {
    // The test is made again for each row: if the first row's server can't be entered and the
    // second's can, the third is left untapped and the second stays chosen.
    if (cannotEnter()) game.tapAt(row.rect.center());
  }
  game.tap(Selector("Btn_Login").in("server_page"));
}

void logInAsGuest(Driver& game) {
  closeNoticeBoard(game);
  game.tap(kGuestButtonTag);
  if (game.has("msg_box")) game.tap(Selector("Btn_Confirm").in("msg_box"));
  enterServer(game);
}

void logInAsGuestTo(Driver& game, const std::string& server) {
  closeNoticeBoard(game);
  game.tap(kGuestButtonTag);
  if (game.has("msg_box")) game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitFor("server_page");
  game.tap(byText(server));
  game.tap(Selector("Btn_Login").in("server_page"));
}

void reachHub(Driver& game) {
  game.waitUntil([&] { return game.scene() == "MainScene"; });
  game.wait(kGainsArrival);
  // The limit is tested first, so a fifth box is never closed here; with no box open the loop ends
  // at once, without a wait.
  for (int i = 0; i < kMostPrompts && dismissPrompt(game); ++i) game.wait(kNextPromptArrival);
  game.waitUntil([&] { return !game.shows("你今天还没有签到哦"); });
}

void enterGame(Driver& game) {
  logInAsGuest(game);
  reachHub(game);
}

void changeRole(Driver& game, const std::string& patch, double seconds) {
  game.server().patchRole(app->player->name, patch);
  // The patch has to be on the server before this fetch, or the client would get the old role.
  app->game_logic->refreshRoleData();
  game.wait(seconds);
}

void createRole(Driver& game, std::string_view name) {
  game.waitUntil([&] { return game.has("Btn_SkipStory") || game.scene() == "SelectRoleScene"; });
  if (game.has("Btn_SkipStory")) game.tap("Btn_SkipStory");
  skipTutorial(game);
  game.type("PlayerName", name);
  game.tap("Btn_NextStep");

  skipTutorial(game);
  game.tap("BTN_Select_Pet_01");
  game.tap("Btn_NextStep");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  game.waitUntil([&] { return game.scene() == "MainScene"; });
}

void readDialogue(Driver& game) {
  game.waitFor("Talking_More");
  while (game.has("Talking_More")) game.tap("talking_page");
}

Rect highlightOf(const Driver& game) {
  const Rect screen = game.get("GuideMask").rect;
  float left = 0;
  float right = screen.width;
  float bottom = 0;
  float top = screen.height;
  // For example, on a 640 by 960 screen, full-width shades over y 0 to 300 and 500 to 960 with
  // side shades over x 0 to 200 and 400 to 640 give {200, 300, 200, 200}. A side without a shade
  // keeps the screen's edge.
  for (const ScreenNode& node : game.findAll(Selector().in("GuideMask"))) {
    const Rect shade = node.rect;
    if (node.kind != "ColorLayer" || shade.width <= 0 || shade.height <= 0) continue;
    if (shade.width >= screen.width && shade.y <= 0) {
      bottom = shade.top();
    } else if (shade.width >= screen.width) {
      top = shade.y;
    } else if (shade.x <= 0) {
      left = shade.right();
    } else {
      right = shade.x;
    }
  }
  return {left, bottom, right - left, top - bottom};
}

void tapHighlight(Driver& game) {
  game.waitFor("GuideMask");
  if (game.has("Talking_More")) readDialogue(game);
  game.tapAt(highlightOf(game).center());
}

void skipTutorial(Driver& game) {
  game.waitFor("Btn_SkipGuide");
  game.tap("Btn_SkipGuide");
}

void startAsNewRole(Driver& game, std::string_view name) {
  logInAsGuest(game);
  createRole(game, name);
  // `createRole` has already skipped two guides on its way; this one is waited for in the main
  // scene.
  skipTutorial(game);
  reachHub(game);
}

}  // namespace vaxo
