/*
 * Reads role records from JSON and draws them as rows of the friend list and cells of the online
 * grid. A missing field gets a default, or stays absent where a reader must tell it from zero.
 * `setData` rewrites all that a row shows except its light, so a row can be reused for another
 * role if the caller also sets the light.
 */
#include "app/pages/social/friend_cells.h"

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr Color kOfflineGrey = Color::rgb(0x828282);
constexpr float kPortraitScale = 2.f / 3;

}  // namespace

FriendRecord FriendRecord::read(const Json& record) {
  // A role counts as online unless `ol` is missing or is the boolean false; a number counts as
  // online, even 0.
  const Json online = record["ol"];
  return {.rid = record["rid"].text().value_or(""),
          .urid = record["urid"].text().value_or(""),
          .name = record["name"].text().value_or(""),
          .ol = online.present() && !(online.isBool() && !online.flag()),
          .rein = record["rein"].toInt().value_or(0),
          .lv = record["lv"].toInt(),
          .vip = record["vip"].toInt().value_or(0),
          .family = record["family"].text(),
          .face = record["face"].toInt(),
          .cval = record["cval"].number().value_or(0)};
}

std::vector<FriendRecord> FriendRecord::readList(const Json& list) {
  return vaxo::readList(list, FriendRecord::read);
}

std::string rebirthAndLevel(int rein, int level) { return fmt::format("{} 转 {} 级", rein, level); }

FriendEachPage::FriendEachPage() : CCSConNode("friend_each_page") { setLight(false); }

void FriendEachPage::setData(const FriendRecord& record) {
  auto& name = control<Label>("Player_PVPName");
  name.setText(record.name);
  // Grey marks an offline friend and takes the place of the rebirth colour.
  name.setColor(record.ol ? REIN_TXT_COLOR(record.rein) : kOfflineGrey);
  control<Sprite>("Self_VIP_Level").setImage(VIPICON(record.vip));
  control<Label>("Player_Reincarnation_Times")
      .setText(rebirthAndLevel(record.rein, record.lv.value_or(0)));
}

void FriendEachPage::setLight(bool shown) { control("light").setVisible(shown); }

OtherPlayerEachPage::OtherPlayerEachPage() : CCSConNode("otherplayer_each_page") {
  setLight(false);
}

void OtherPlayerEachPage::setData(const FriendRecord& record) {
  auto& portrait = control<Sprite>("Player_ICON");
  portrait.setImage(app->player->getRoleIconImage(record.face));
  portrait.setScale(kPortraitScale);
  control<Sprite>("Self_VIP_Level").setImage(VIPICON(record.vip));
  // An absent level reads "未知级" here, while a friend's row shows it as 0.
  control<Label>("Player_Level_zebtxwd")
      .setText((record.lv ? std::to_string(*record.lv) : "未知") + "级");
}

void OtherPlayerEachPage::setLight(bool shown) { control("light").setVisible(shown); }

}  // namespace vaxo
