#include <algorithm>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/map/island_chart.h"
#include "app/pages/map/map_item_content.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/room.h"
#include "engine/scene/label.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr int kSkyIsland = 6;
constexpr int kFirstSecretMap = 2001;
constexpr int kLastSecretMap = 2004;
constexpr int kSecretMapLevel = 120;

/// The first island stands in for a map that lies on none, such as a family's.
int islandOf(int mapId) {
  const MapRow* config = app->qz.getMapConfig(mapId);
  if (!config) return 1;
  const auto found = std::ranges::find(kIslandNames, config->MAPISLANDNAME);
  return found == kIslandNames.end() ? 1 : static_cast<int>(found - kIslandNames.begin()) + 1;
}

bool isOpen(const MapRow& config, const Player& player) {
  const bool secret = config.MAPID >= kFirstSecretMap && config.MAPID <= kLastSecretMap;
  return player.chkQzExist(config.UNLOCKMAP) && !(secret && player.level < kSecretMapLevel);
}

void announceMove(const std::string& from, int toMapId) {
  const MapRow* to = app->qz.getMapConfig(toMapId);
  app->showArrNotic({{"你离开了[" + from + "]区域", NoticeColor::WHITE},
                     {"到达了[" + (to ? to->MAPNAME : "") + "]区域", NoticeColor::YELLOW},
                     {"重新计算捕猎时间", NoticeColor::BLUE}});
}

/// The world map, on which the player chooses where the role fights and challenges the boss there.
class MapPage : public CCSNode {
 public:
  MapPage();

  void updateUI_() override;
  void close() override;

 private:
  void updateList_();
  void chooseIsland(int island);
  void changeToMap(int mapId);

  Label& mapName_ = control<Label>("Map_Name_zebtxwd");
  Label& mapLevel_ = control<Label>("Map_Level_zebtxwd");
  IslandChart chart_{*this, [this](int island) { chooseIsland(island); }};
  ListView& list_ = add<ListView>(roomOf(*this, "Map_List"), ScrollDirection::kVertical);

  /// The island whose maps are listed.
  int cur_idx = islandOf(app->player->map);
  /// The map of each row.
  std::vector<int> mapIdList;
  /// The map that the page shows as the current one.
  int currentMap_ = 0;
  /// The role has moved while the page was open.
  bool updataBattle = false;
};

MapPage::MapPage() : CCSNode("map_page") {
  onClick(control("Btn_BackToBattle"), [this] { close(); });
  list_.itemTapped.connect(*this, [this](int row, Vec2) { changeToMap(mapIdList.at(row)); });
  // It follows the model, since a pet's handbook page, opened over this one, moves the role too.
  app->game_logic->dataChanged.connect(*this, [this] {
    if (app->player->map == currentMap_) return;
    updataBattle = true;
    updateUI_();
  });

  chart_.select(cur_idx);
  chart_.scrollToIsland(cur_idx);
  chart_.showLocks(*app->player);
}

void MapPage::updateUI_() {
  currentMap_ = app->player->map;
  const MapRow* config = app->qz.getMapConfig(currentMap_);
  mapName_.setText(config ? config->MAPISLANDNAME + " - " + config->MAPNAME : "");
  mapLevel_.setText(config ? fmt::format("地图等级 {}级", config->MAXLEVEL) : "");
  updateList_();
}

void MapPage::close() {
  CCSNode::close();
  if (updataBattle) app->battle->updateBattleInfo();
}

void MapPage::updateList_() {
  const Player& player = *app->player;
  mapIdList.clear();
  list_.removeAllItems();
  int currentRow = 0;
  for (const int mapId : app->qz.getMapIdList(cur_idx)) {
    const MapRow* config = app->qz.getMapConfig(mapId);
    if (!config || !isOpen(*config, player)) continue;
    if (mapId == player.map) currentRow = list_.itemCount();
    mapIdList.push_back(mapId);
    list_.addItem(std::make_unique<MapItemContent>(MapItemContent::Params{
        .config = *config,
        .unfight = player.chkQzExist(config->UNFIGHTTAG),
        .isTips = mapId == player.map,
        .BOSS_FIGHT_EVENT = whileAlive([this] { close(); }),
        .GO_TO_MAP = whileAlive([this, mapId] { changeToMap(mapId); }),
    }));
  }
  list_.reload();
  if (currentRow > 0) list_.scrollToItem(currentRow);
}

void MapPage::chooseIsland(int island) {
  const Player& player = *app->player;
  if (island == cur_idx) return app->showNotic("你已经在该岛屿！");
  if (!player.chkQzExist(item::kIslandMarks[island - 1])) return app->showNotic("你还未解锁此大陆");
  if (island == kSkyIsland && player.reincarnation < 1) {
    return app->showNotic("转生后才能进入天空岛");
  }

  chart_.select(island);
  cur_idx = island;
  updateList_();
}

void MapPage::changeToMap(int mapId) {
  if (mapId == app->player->map) return app->showNotic("你已在本张地图!");
  if (app->battle->nextfight() == FightType::NORMALBOSS ||
      app->battle->curfight() == FightType::NORMALBOSS) {
    return app->showNotic("你正在挑战地图首领，请等待战斗结束！");
  }

  // The outcome is told even if the page has been closed meanwhile.
  const auto onAnswer = [from = app->player->getCurMapName()](const Result<int>& arrivedAt) {
    if (!arrivedAt) return app->showNotic(arrivedAt.error());
    announceMove(from, *arrivedAt);
  };
  app->player->changeMapNetwork(mapId, app->game_logic->whileAlive(onAnswer));
}

}  // namespace

void routes::openWorldMap() { showNewPage<MapPage>(); }

}  // namespace vaxo
