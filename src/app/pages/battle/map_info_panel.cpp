/*
 * Fills the battle screen's map panel with the rates of the role's map and a row of pet cells. The
 * constructor looks up the cells once and wires their taps; `update` then redraws them from the
 * player model. Taps and drawing both go through `catchablePet`, so a cell opens the pet that
 * belongs to the map of the moment. The panel's own visibility is the sole record of whether it is
 * open.
 */
#include "app/pages/battle/map_info_panel.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/map_yield.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/battle/battle_tags.h"
#include "app/pages/battle/map_rates.h"
#include "app/routes.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr std::size_t kPetCells = 6;

/// One of the pets of the role's map, counted from 0.
std::optional<int> catchablePet(const Player& player, std::size_t index) {
  // A missing map row and an index past the end of `PETS` both give no pet, which callers treat as
  // an empty cell.
  const MapRow* map = app->qz.getMapConfig(player.map);
  if (!map || index >= map->PETS.size()) return std::nullopt;
  return map->PETS[index];
}

// The pet is looked up at the tap rather than when the button is wired, because the role may have
// changed maps since.
void catchPet(std::size_t index) {
  if (const auto pet = catchablePet(*app->player, index)) {
    routes::openHandBookDetail(*pet, app->player->chkPetGot(*pet), /*hideMapButton=*/true);
  }
}

}  // namespace

MapInfoPanel::MapInfoPanel(const CCSConNode& page)
    : page_(page),
      map_info(page.control(battle_tag::map_info)),
      battleinfo_btn(page.control<Button>(battle_tag::battleinfo_btn)) {
  map_info.setVisible(false);
  Node& cells = page.control("Panel_MapPetCatch");
  for (std::size_t i = 0; i < kPetCells; ++i) {
    // Node names count from 1, so index 0 belongs to `Panel_Pet_01` and index 5 to `Panel_Pet_06`.
    Node& cell = controlIn(cells, fmt::format("Panel_Pet_0{}", i + 1));
    auto& button = controlIn<Button>(cell, fmt::format("Btn_CatchPet_0{}", i + 1));
    button.onTap([i] { catchPet(i); });
    petitems_.push_back({cell, button, controlIn(cell, "IMG_Pet_Caught")});
  }
}

void MapInfoPanel::showBattleInfo() {
  map_info.setVisible(!isOpen());
  // `isOpen` is asked again after the switch above, so the picture matches the new state; moving
  // this line up would reverse it.
  battleinfo_btn.setImage(ButtonState::kNormal, ROOT_DIRECTORY + (isOpen() ? "BTN_Mapinfo_down.png"
                                                                           : "BTN_Mapinfo_up.png"));
}

void MapInfoPanel::update(const Player& player) {
  // Without a map row the rates keep their previous texts, while the loop below hides all the
  // cells.
  if (const MapRow* map = app->qz.getMapConfig(player.map)) showRates(*map, player);
  for (std::size_t i = 0; i < petitems_.size(); ++i) {
    const auto pet = catchablePet(player, i);
    petitems_[i].panel.setVisible(pet.has_value());
    // A hidden cell keeps its old picture and mark, which are set anew once it has a pet again.
    if (!pet) continue;
    petitems_[i].button.setAllImages(app->qz.getImageByQZ(*pet));
    petitems_[i].mark.setVisible(!player.chkPetGot(*pet));
  }
}

void MapInfoPanel::showRates(const MapRow& map, const Player& player) {
  const auto write = [this](int tag, std::string text) {
    page_.control<Label>(tag).setText(std::move(text));
  };
  // Worked out once, so that the time to the next level and the hourly experience rest on the same
  // estimate.
  const double perHour = experiencePerHour(map, player.winrate, app->qz);
  write(battle_tag::petNum, fmt::format("{}只", map.PETS.size()));
  write(battle_tag::LevelUp_Time, levelUpTimeText(player.level, player.nxtexp, perHour));
  write(battle_tag::Map_Level, fmt::format("{}级--{}级", map.MINLEVEL, map.MAXLEVEL));
  write(battle_tag::Map_WinRate, fmt::format("{}%", wholePart(player.winrate)));
  write(battle_tag::Player_Lucky, numberText(player.luk) + "%");
  write(battle_tag::Player_Exp, numberText(player.exexp) + "%");
  write(battle_tag::Map_Exp, experienceText(perHour) + " 每小时");
}

}  // namespace vaxo
