/*
 * Pictures the chat and the family page in one veteran game. Two simulated neighbours talk while
 * the player answers through the real input field, so the rooms fill with lines from both sides.
 * The chat comes first because it uses the family room, and the family part ends by taking the
 * role out of its family.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kPause = 3;

// The pause after sending gives the line time to travel through the server and back into the room
// before the next step.
void say(Driver& game, const std::string& text) {
  game.type("input_Dialogue", text);
  game.tap("Btn_Send");
  game.wait(kPause);
}

void tourChat(Tour& tour, Driver& game) {
  Neighbour hunter(game, "月下的小猎手");
  Neighbour elder(game, "石头爷爷");
  hunter.say("有人知道剑齿虎在哪张地图吗[疑问]");
  elder.say("去雪原看看吧，记得多带些肉，它可不好抓[偷笑]");
  elder.shout("星火部落招人啦[鼓掌]");
  elder.sayToFamily("今晚一起守庄园，大家别迟到[奋斗]");
  game.wait(6);
  tour.shot("chat_handle");

  game.tap("Image_24");
  game.wait(0.3);
  say(game, "我昨天刚抓到一只[得意]");
  hunter.say("太厉害了[厉害][厉害]");
  game.wait(kPause);
  tour.shot("chat_room");

  game.tap("Btn_Change_ChatRoom");
  tour.shot("chat_room_picker");
  game.tap("Btn_Change_ChatRoom");

  game.tap("Btn_Family");
  say(game, "收到[好哒]");
  game.tap("Btn_Emoji");
  game.tap("emoji_1");
  tour.shot("chat_family_and_emoji");
  game.tap("Btn_Emoji");
  // Several pages have a Btn_Back, so the tap is confined to the chat's own page.
  game.tap(Selector("Btn_Back").in("dialogue_with_world"));
  game.wait(0.3);
}

void tourFamily(Tour& tour, Driver& game) {
  game.tap("Btn_Guild");
  game.waitFor("Panel_HaveFamily");
  tour.shot("family_page");

  game.tap(kHubTab);
  // An empty fid takes the role out of its family on the server. Nothing here tells the client to
  // reload, so the long wait lets it learn of the change before the family button is tapped again.
  game.server().patchRole(app->player->name, R"({"fid":""})");
  game.wait(11);
  game.tap("Btn_Guild");
  game.waitFor("Panel_NoFamily");
  tour.shot("family_page_without_family");
}

}  // namespace

void tourSocial(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // The results of the fights would float over the pictures.
  app->hideMsgStr = true;
  tourChat(tour, game);
  tourFamily(tour, game);
}

}  // namespace vaxo
