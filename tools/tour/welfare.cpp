/*
 * Pictures the gift, VIP, shop and lucky wheel pages in one veteran game, and the new server's
 * activities in another. Before a page is opened, the role is changed on the server so that the
 * page has something to show. Pages are then reached by taps, by ShowPage() or by a route, and
 * waited for by name. Pictures go through shotWhenQuiet(), which holds them back until the reward
 * notices are gone.
 */
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "driver/gift_rows.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kAnswer = 0.3;

// The first wait gives a notice raised by the last tap time to appear; without it the check could
// pass too early. The three texts are those of the reward notices: something gained, claimed or
// harvested.
void shotWhenQuiet(Tour& tour, Driver& game, const std::string& name) {
  game.wait(0.3);
  game.waitUntil(
      [&] { return !game.shows("你获得") && !game.shows("领取成功") && !game.shows("收获"); });
  tour.shot(name);
}

}  // namespace

/// The welfare page's two tabs, the timed gift that one of its rows opens, the VIP page and the
/// currency shops.
void tourWelfare(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.server().grant(app->player->name, 60001, 1);
  changeRole(game, R"({"timegift": 1, "dt1c": 1, "cansign": 0})", kAnswer);

  game.tap("Btn_Gift");
  game.waitFor("gift_page");
  shotWhenQuiet(tour, game, "welfare_daily");
  game.tap("Btn_Adventure");
  shotWhenQuiet(tour, game, "welfare_adventure");
  game.tap(Selector("Btn_Back").in("gift_page"));

  // The timed gift's row comes first once the day's diamonds are taken.
  changeRole(game, R"({"daygift": 0, "weekgift": 0, "7daycount": 7})", kAnswer);
  game.tap("Btn_Gift");
  game.waitFor("gift_page");

  tapGiftRow(game, "好康福利送不停");
  game.waitFor("dailytimegift_page");
  game.wait(1.5);
  shotWhenQuiet(tour, game, "timed_gift");
  // The timed gift's page lies over the gift page, so the two are closed from the top down, each
  // by its own Btn_Back.
  game.tap(Selector("Btn_Back").in("dailytimegift_page"));
  game.tap(Selector("Btn_Back").in("gift_page"));

  changeRole(game, R"({"vipreward": 1, "recharge": 1200})", kAnswer);
  game.tap("Btn_VIP");
  game.waitFor("vip_page");
  shotWhenQuiet(tour, game, "vip_reward");
  game.tap("Btn_Privilege");
  game.tap("Btn_Prev");
  shotWhenQuiet(tour, game, "vip_privileges");
  game.tap(Selector("Btn_Back").in("vip_page"));

  // The VIP shop and the honour shop open the same popularity_lucky_page, one from the shop page
  // and the other from the arena page. The first has to be closed before the second is opened, or
  // the wait for Panel_Goods_1 would be met by the old goods.
  app->game_logic->ShowPage(TabId::shop_page);
  game.wait(0.5);
  game.tap("Btn_VipShop");
  game.waitFor("Panel_Goods_1");
  shotWhenQuiet(tour, game, "vip_shop");
  game.tap(Selector("Btn_Back").in("popularity_lucky_page"));

  app->game_logic->ShowPage(TabId::pvp_page);
  game.wait(0.5);
  game.tap("Btn_Popularity_Store");
  game.waitFor("Panel_Goods_1");
  shotWhenQuiet(tour, game, "honour_shop");
  game.tap(Selector("Btn_Back").in("popularity_lucky_page"));

  game.server().grant(app->player->name, 30207, 8);
  changeRole(game, R"({"lukrou": 0})", kAnswer);
  routes::openLuckyWheel();
  game.waitFor(byText("银蛋抽1次"));
  shotWhenQuiet(tour, game, "lucky_wheel");
  game.tap("Btn_Draw_1");
  // With the wait inside shotWhenQuiet(), the picture comes at least 1.8 seconds after the tap,
  // while the wheel still turns.
  game.wait(1.5);
  shotWhenQuiet(tour, game, "lucky_wheel_spinning");
  // Lets the single draw come to its end before eight more are asked for.
  game.wait(4);
  game.tap("Btn_Draw_8");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  // Eight draws take longer to show than one, so the wait for the collect button has its own limit
  // of 10 seconds.
  game.waitFor("Btn_Collect", 10);
  shotWhenQuiet(tour, game, "lucky_wheel_eight");
  game.tap("Btn_Collect");
  game.tap("Btn_Buy");
  shotWhenQuiet(tour, game, "lucky_wheel_tickets");
  game.tap("Btn_Buy_Close");
  game.tap("Btn_Store");
  game.waitFor("luckygift_getitem_page");
  shotWhenQuiet(tour, game, "lucky_store");
}

/// The calendars of the server that opened two days ago.
void tourNewServer(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  // The server is chosen by name at login, so this walk goes through the login steps itself
  // instead of calling enterGame().
  logInAsGuestTo(game, "6区 云端圣殿");
  reachHub(game);

  game.tap("Btn_TimeGift");
  game.waitFor("activity_page");
  game.tap("Btn_OpenServer");
  shotWhenQuiet(tour, game, "new_server_benefits");
  for (const char* row : {"新服福利活动", "新服竞技场活动"}) {
    tapGiftRow(game, row);
    game.waitFor("giftintro_page");
    // The std::string makes this a comparison of the text; two plain char pointers would compare
    // their addresses.
    shotWhenQuiet(tour, game,
                  row == std::string("新服福利活动") ? "new_server_gift" : "new_server_arena");
    game.tap(Selector("Btn_Back").in("giftintro_page"));
  }
}

}  // namespace vaxo
