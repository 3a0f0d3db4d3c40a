#include <vector>

#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

/// Longer than the chat plug-in's pause between two polls.
constexpr double kPause = 4;

void tourMailbox(Tour& tour, Driver& game) {
  const std::string role = app->player->name;
  game.server().postMail(role, "pvp", "阿宝", R"({"rob": 12840, "venage": 0})");
  game.server().postMail(role, "familyreq", "小雨", R"({"fid": "1"})");
  game.server().postMail(role, "familynotic", "",
                         R"({"text": "今晚八点守护庄园，大家准时上线！"})");
  game.wait(1);

  game.tap("Btn_Mail");
  game.wait(1);
  tour.shot("mailbox_arena");
  game.tap("Btn_Social");
  game.wait(1);
  tour.shot("mailbox_social");
  // Two of them become friends here, and the third request waits.
  game.tap(Selector("Btn_Avenge").in("Mes_01"));
  game.wait(1);
  game.tap(Selector("Btn_Avenge").in("Mes_01"));
  game.wait(1);
  game.tap("Btn_Notice");
  game.wait(1);
  tour.shot("mailbox_notices");
  game.tap("Btn_Family");
  game.wait(1);
  tour.shot("mailbox_family");
  game.tap(Selector("Btn_Back").in("mailbox_page"));
  game.wait(0.3);
}

void tourFriends(Tour& tour, Driver& game, std::vector<Neighbour>& neighbours) {
  neighbours[0].sayInPrivate("在吗？今晚一起打百人道场[得意]");
  neighbours[0].sayInPrivate("我的火狐刚升到80级了");
  game.tap("Image_24");
  game.wait(kPause);
  game.tap("Btn_Person");
  game.wait(1);
  tour.shot("friends_list");

  game.tap(byText("小蓝"));
  game.wait(0.3);
  game.type("input_Dialogue", "好啊，八点见[鼓掌]");
  game.tap("Btn_Send_zebtxwd");
  game.wait(kPause);
  tour.shot("friends_conversation");
  game.tap("Btn_Emoji");
  tour.shot("friends_emoji");
  game.tap("Btn_Emoji");

  game.tap("Btn_AddFriend_zebtxwd");
  game.wait(1);
  game.tap(Selector("otherplayer_each_page"));
  game.wait(0.3);
  tour.shot("friends_search");
  game.tap("Btn_Back_zebtxwd");
  game.tap(Selector("Btn_Back").in("friendship_page"));
  game.wait(0.3);
}

}  // namespace

void tourFriendsAndMail(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // The results of the fights would float over the pictures.
  app->hideMsgStr = true;
  std::vector<Neighbour> neighbours;
  for (const char* name : {"小蓝", "星星", "木木", "石头", "小雨", "阿宝"}) {
    neighbours.emplace_back(game, name);
  }
  // The newest request comes first in the mailbox, where the first two are accepted.
  for (int asking = 2; asking >= 0; --asking) neighbours[asking].askFriendship();
  tourMailbox(tour, game);
  tourFriends(tour, game, neighbours);
}

}  // namespace vaxo
