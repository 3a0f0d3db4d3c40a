// The welfare-map panel: the three family maps of a manor-holding family, where the role idles
// for the day's reward of each.

#include <array>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_state.h"
#include "app/pages/family/welfare_maps.h"
#include "app/routes.h"
#include "app/ui/ccs_con_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr std::string_view kExplain =
    "当家族夺取了四大庄园后，族员可以进入庄园福利地图获取道具\n"
    "福利地图获得的道具数量比普通地图获得数量要多\n"
    "若某个地图挂机满6小时之后，可直接领取当日奖励！";

// Ties one map to its controls and its count of seconds. The controls are references, so a row
// cannot be assigned anew; refreshMap_ changes the plain fields in place.
struct WelfareRow {
  int mapId = 0;
  Node& panel;
  Label& time;
  Button& button;
  Node& current;
  // A negative count hides the button and is not counted up.
  std::int64_t seconds = 0;
  /// The day's reward waits to be claimed.
  bool reward = false;
};

void updateFamilyWelfare_(bool show);

// Draws from the family record already held, without a request of its own to open. refreshMap_
// sets the state of the rows, and between refreshes tick moves one row on.
class FamilyMapPanel final : public CCSConNode {
 public:
  FamilyMapPanel();

  void refreshMap_();

 private:
  WelfareRow bindRow(int number);
  void drawTime(WelfareRow& row);
  void tapRow(WelfareRow& row);
  void tick(WelfareRow& row);

  std::array<WelfareRow, 3> rows_{bindRow(1), bindRow(2), bindRow(3)};
  /// Counts the seconds on the family map that the role idles on.
  Timer idleCounter_;
};

FamilyMapPanel::FamilyMapPanel() : CCSConNode("family_map_panel") {
  onClick(control("Btn_Back"),
          [] { FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu); });
  onClick(control("Btn_Q"), [] { showMessage(std::string(kExplain)); });
  // The handlers and the timer hold references to the rows, which stay valid because rows_ is a
  // member array that does not move its elements.
  for (WelfareRow& row : rows_) onClick(row.button, [this, &row] { tapRow(row); });
}

WelfareRow FamilyMapPanel::bindRow(int number) {
  const std::string n = std::to_string(number);
  // Rows are numbered from 1 in the control names and from 0 in FAMILYMAP.
  const int mapId = FAMILYMAP.at(number - 1);
  const MapRow* config = app->qz.getMapConfig(mapId);
  control<Label>("Map_Name_0" + n).setText(config ? config->MAPNAME : "");
  return {.mapId = mapId,
          .panel = control("Panel_Map_0" + n),
          .time = control<Label>("Map_Time_0" + n),
          .button = control<Button>("Btn_Map_0" + n),
          .current = control("Map_Current_0" + n)};
}

void FamilyMapPanel::refreshMap_() {
  // Stopped first, before the error return as well, so that an old counter does not run on beside
  // a new one or over hidden rows.
  idleCounter_.cancel();
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  const auto times = readTimeManor(family ? family->timemanor : std::nullopt);
  if (!times) {
    app->showNotic("数据出错");
    for (WelfareRow& row : rows_) row.panel.setVisible(false);
    return;
  }

  const int idlingOn = app->player->map;
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    WelfareRow& row = rows_[index];
    row.seconds = (*times)[index];
    row.reward = row.seconds >= kWelfareFullTime;
    row.panel.setVisible(true);
    row.current.setVisible(row.mapId == idlingOn);
    row.button.setVisible(row.seconds >= 0);
    row.button.setTitle(row.reward ? "领取奖励" : "前往挂图");
    drawTime(row);
    // On the map where the role already is, the button has nowhere to lead until the reward is
    // due, so it gives way to the counter. One timer is enough, as the role is on one map at a
    // time.
    if (row.mapId == idlingOn && row.seconds >= 0 && !row.reward) {
      row.button.setVisible(false);
      idleCounter_ = every(1, [this, &row] { tick(row); });
    }
  }
}

void FamilyMapPanel::drawTime(WelfareRow& row) { row.time.setText(welfareTimeText(row.seconds)); }

void FamilyMapPanel::tick(WelfareRow& row) {
  ++row.seconds;
  drawTime(row);
  if (row.seconds < kWelfareFullTime) return;
  // Puts the row in the state that refreshMap_ would give it at full time, so the next tap claims
  // the reward.
  row.reward = true;
  row.button.setTitle("领取奖励");
  row.button.setVisible(true);
  idleCounter_.cancel();
}

void FamilyMapPanel::tapRow(WelfareRow& row) {
  // The same button serves two requests: it claims when the reward is due and otherwise travels to
  // the map.
  if (row.reward) {
    return app->player->serverForManorGift(
        row.mapId, whileAlive([&row](const Rewards& rewards) {
          row.button.setVisible(false);
          std::vector<NoticeLine> lines;
          for (const RewardEntry& entry : rewards) {
            lines.push_back({"你获得了 " + app->qz.getNameByQZ(entry.QZID) + " X " +
                                 std::to_string(entry.COUNT) + "!",
                             NoticeColor::YELLOW});
          }
          app->showArrNotic(lines);
        }));
  }

  // The name is captured now, before the move, because afterwards the player's current map would
  // be the new one.
  const auto arrived = [this, from = app->player->getCurMapName()](const Result<int>& mapId) {
    if (!mapId) return app->showNotic(mapId.error());
    const MapRow* to = app->qz.getMapConfig(*mapId);
    app->showArrNotic({{"你离开了[" + from + "]区域", NoticeColor::WHITE},
                       {"到达了[" + (to ? to->MAPNAME : "") + "]区域", NoticeColor::YELLOW},
                       {"重新计算捕猎时间", NoticeColor::BLUE}});
    app->battle->updateBattleInfo();
    // Moves the mark and the counter to the row of the new map.
    refreshMap_();
  };
  app->player->changeMapNetwork(row.mapId, whileAlive(arrived));
}

/// `show` opens the panel for a family that holds a manor, and otherwise returns to the menu.
void updateFamilyWelfare_(bool show) {
  FamilyMainPage& tab = FamilyMainPage::current();
  if (!show) return tab.updateFamilyPanels_(FamilyPanel::menu);
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  // Turned away before the panel is made, leaving the tab as it is.
  if (!family || family->manor == ManorKind::kNone) {
    return app->showNotic("只有四大家族才能进入噢");
  }
  auto& panel = tab.panel<FamilyMapPanel>(FamilyPanel::map);
  tab.updateFamilyPanels_(FamilyPanel::map);
  panel.refreshMap_();
}

}  // namespace

void routes::openFamilyWelfareMaps() { updateFamilyWelfare_(true); }

}  // namespace vaxo
