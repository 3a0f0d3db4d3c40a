/*
 * Fills the page for one map row in the constructor and then only answers taps. A pet box opens
 * the handbook entry, and the move button runs the caller's callback and closes the page. The row
 * is held by reference, so it must outlive the page.
 */
#include "app/pages/map/map_detail_page.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/bag_grid_cell.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr std::size_t kPetBoxes = 6;

}  // namespace

MapDetailPage::MapDetailPage(const MapRow& config, Callback goToMap)
    : CCSNode("map_detail"), config_(config), goToMap_(std::move(goToMap)) {
  control<Label>("Map_Name").setText(config.MAPISLANDNAME + " - " + config.MAPNAME);
  control<Label>("Map_Level").setText(fmt::format("{}级 ~ {}级", config.MINLEVEL, config.MAXLEVEL));
  control<Sprite>("Map_Scenery").setImage(ROOT_DIRECTORY + config.MAPISLANDICON);

  for (std::size_t index = 0; index < kPetBoxes; ++index) {
    Node& box = control(fmt::format("ShowPet_{:02}", index + 1));
    // Boxes beyond the map's pets stay empty but still get a tap handler, which `showPet` ignores
    // by checking the index. Pets after the sixth have no box.
    if (index < config.PETS.size()) fillPetBox(box, config.PETS[index]);
    onClick(box, [this, index] { showPet(index); });
  }
  onClick(control("Btn_Back_to_HandBookPage"), [this] { close(); });
  onClick(control("Btn_ChangeStaus"), [this] { go(); });
}

void MapDetailPage::fillPetBox(Node& box, int qzid) {
  auto& cell = box.add<BagGridCell>();
  if (const PetRow* pet = app->qz.getPetInfo(qzid)) cell.getLabelUI().setText(pet->NAME);

  const bool caught = app->player->chkPetGot(qzid);
  const std::string icon = app->qz.getImageByQZ(qzid);
  // Pets not caught yet are shown in grey.
  if (caught) {
    cell.setNormalImage(icon);
  } else {
    cell.setGrayImage(icon);
  }
  cell.setBanner(true, caught);
}

void MapDetailPage::showPet(std::size_t index) const {
  if (index >= config_.PETS.size()) return;
  const int qzid = config_.PETS[index];
  routes::openHandBookDetail(qzid, app->player->chkPetGot(qzid), /*hideMapButton=*/false);
}

void MapDetailPage::go() {
  // Asking for the current map leaves the page open and does not run the callback.
  if (config_.MAPID == app->player->map) return app->showNotic("你已经进入了这张地图");
  goToMap_();
  close();
}

}  // namespace vaxo
