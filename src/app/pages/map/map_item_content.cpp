/*
 * Fills one row of the map list and starts the boss fight from it. The row's parameters decide
 * which of the two buttons is visible and whether the tip and highlight nodes show. The boss
 * button works only on the map where the player is.
 */
#include "app/pages/map/map_item_content.h"

#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/map/map_detail_page.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

/// The top of the layout, without the tip that only the current map's row has.
constexpr float kPlainRowHeight = 103;

}  // namespace

MapItemContent::MapItemContent(Params params) : CCSConNode("map_item"), params_(std::move(params)) {
  onClick(control("Btn_Map_Boss"), [this] { challengeBoss(); });
  onClick(control("Btn_UnFight_Boss"),
          [this] { showNewPage<MapDetailPage>(params_.config, params_.GO_TO_MAP); });
  updateUI();
}

void MapItemContent::updateUI() {
  const MapRow& config = params_.config;
  control<Label>("Map_Name_zebtxwd").setText(config.MAPNAME);
  control<Label>("Map_Level_zebtxwd").setText(fmt::format("{}级", config.MAXLEVEL));
  if (!config.PETS.empty()) {
    control<Sprite>("Map_Emblem").setImage(app->qz.getImageByQZ(config.PETS.back()));
  }
  control("Btn_Map_Boss").setVisible(!params_.unfight);
  control("Btn_UnFight_Boss").setVisible(params_.unfight);
  for (const char* mark : {"Tips_MapInfo", "MapStatus", "Map_Highlight"}) {
    control(mark).setVisible(params_.isTips);
  }

  if (params_.isTips) return;
  setSize({layoutSize().width, kPlainRowHeight});
  // The layout is moved down by the height cut off, so its top stays at the row's top: a layout
  // 140 high gets y 103 - 140 = -37.
  rootNode().setPosition({0, kPlainRowHeight - layoutSize().height});
}

void MapItemContent::challengeBoss() const {
  if (params_.config.MAPID != app->player->map) return app->showNotic("你不在该地图~");
  // A refused fight ends here, before the event is raised or the battle page opened.
  if (!app->battle->setNextFight(FightType::NORMALBOSS)) return;
  params_.BOSS_FIGHT_EVENT();
  app->game_logic->ShowPage(TabId::battle_page);
}

}  // namespace vaxo
