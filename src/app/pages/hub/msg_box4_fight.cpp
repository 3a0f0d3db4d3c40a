/*
 * Shows the result of unwatched fighting in a box. The answer is first read into a plain record,
 * with defaults for absent numbers, and the constructor then writes that record into the labels
 * beside what the player model holds. Confirming asks for fresh role data and closes the box, and
 * closing runs the caller's callback.
 */
#include "app/pages/hub/msg_box4_fight.h"

#include <utility>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/hub/hub_texts.h"
#include "app/routes.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

struct OfflineGains {
  /// Pieces sold because the bag was full.
  int equipsell = 0;
  std::string map;
  std::int64_t time = 0;
  std::int64_t exp = 0;
  std::int64_t scoin = 0;
  /// Pieces by quality, from white to orange.
  std::optional<std::vector<int>> equips;
  int pets = 0;
  std::int64_t fireseed = 0;
  /// Absent when unchanged.
  std::optional<int> level;
};

OfflineGains readGains(const Json& answer) {
  OfflineGains gains{.equipsell = answer["equipsell"].toInt().value_or(0),
                     .map = answer["map"].text().value_or(""),
                     .time = answer["time"].integer().value_or(0),
                     .exp = answer["exp"].integer().value_or(0),
                     .scoin = answer["scoin"].integer().value_or(0),
                     .pets = answer["pets"].toInt().value_or(0),
                     .fireseed = answer["fireseed"].integer().value_or(0),
                     .level = answer["level"].toInt()};
  // Absence is kept apart from an empty haul: without the member the label stays blank, while a
  // list of zeros reads "无". An unreadable count becomes 0 and keeps its place, so the qualities
  // after it do not shift.
  if (const Json counts = answer["equips"]; counts.present()) {
    gains.equips = readList(counts, [](const Json& count) { return count.toInt().value_or(0); });
  }
  return gains;
}

}  // namespace

MsgBox4Fight::MsgBox4Fight(const Json& answer, Callback closed)
    : CCSNode("msg_box_fight", kDimmed), closed_(std::move(closed)) {
  const OfflineGains gains = readGains(answer);
  const Player& player = *app->player;
  const auto write = [this](std::string_view label, std::string text) {
    control<Label>(label).setText(std::move(text));
  };
  write("Message_MapName", gains.map);
  write("Message_OfflineTime", durationText(gains.time));
  write("Message_GetExp", std::to_string(gains.exp));
  write("Message_GetMoney", std::to_string(gains.scoin));
  write("Message_GetEquipment", gains.equips ? qualityCountsText(*gains.equips) : "");
  write("Message_GetPet", fmt::format("宠物宝宝x{}", gains.pets));
  write("Message_GetTreasure", fmt::format("火种x{}", gains.fireseed));
  // The model's level serves as the one before the fights, so the role must not be fetched again
  // before this. With 30 in the model and 32 in the answer the text tells of a rise from 30 to 32;
  // without a level in the answer both are 30 and it says that nothing changed.
  write("Message_LevelUp_zebtxwd",
        levelGainText(player.level, gains.level.value_or(player.level), player.reincarnation));

  auto& sold = control<Label>("Message_SellEquipment_zebtxwd");
  sold.setText(fmt::format("背包已满,自动卖出 {} 件装备", gains.equipsell));
  sold.setVisible(gains.equipsell > 0);

  onClick(control("Btn_Confirm"), "confirm", [this] {
    app->game_logic->refreshRoleData();
    close();
  });
}

// The callback is moved out of the member before it runs, so a second call of close, even from
// within the callback, does not run it again.
void MsgBox4Fight::close() {
  // The box has no other way out, so a failure of what follows it must not keep it open.
  if (const Callback closed = std::exchange(closed_, {})) runGuarded(closed);
  CCSNode::close();
}

void routes::openOfflineGains(const Json& gains, Callback closed) {
  showNewPage<MsgBox4Fight>(gains, std::move(closed));
}

}  // namespace vaxo
