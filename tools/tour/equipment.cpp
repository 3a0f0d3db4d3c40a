/*
 * Walks through the equipment tab, the bag and a role stripped bare, taking pictures of the
 * details, pickers and selling page on the way. The three visits share one game and build on its
 * state. visitSheet needs the gear that the sample wears, so it runs before visitEmptySlots, which
 * empties every worn slot and removes the spare helmets.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

// Must name the same slot as the "position3" tapped in visitEmptySlots, whose picker is to be
// empty.
constexpr int kHeadSlot = 3;
constexpr double kGreetingsFade = 5;
// Patches find the role by name, so this has to match the name in the sample.
const std::string kRole = "逐风旅人";
constexpr double kAnswer = 0.3;

void visitSheet(Tour& tour, Driver& game) {
  game.tap(kEquipmentTab);
  game.wait(0.3);
  tour.shot("equipment_tab");
  game.tap("Suit_Badge");
  tour.shot("equipment_suit_effects");
  game.tap(Selector("Btn_Confirm").in("msg_box"));

  game.tap("set_point");
  game.tap("vit_Add5");
  game.tap("allot_ATT");
  tour.shot("equipment_talents");
  game.tap(Selector("Btn_Back").in("skill_point_page"));

  game.tap("position2");
  tour.shot("equipment_detail_worn");
  game.tap("put_on");
  tour.shot("equipment_picker");
  game.tap(Selector("Btn_Back").in("exchange_equipment_page"));
}

void visitBag(Tour& tour, Driver& game) {
  // Puts a bow with strengthening, bonus and god values into the bag, so the role has a richly
  // filled item. Its key under equips is the same as its guid.
  changeRole(game, R"({"bagslots": 55, "equips": {"bow": {
    "guid": "bow", "qzid": 10422, "quality": 5, "strengthlevel": 12, "glevel": 3, "lock": true,
    "extra": {"vit": 120, "str": 135, "sta": 108, "spd": 116}, "god": {"excp": 4, "exad": 1.5}}}})",
             kAnswer);
  game.tap(kBagTab);
  tour.shot("equipment_bag");

  game.tapAt(game.findAll("equipment_bag_item").front().rect.center());
  tour.shot("equipment_detail_bag");
  game.tap("close_page");

  game.tap("Btn_OneKeySell");
  tour.shot("equipment_one_key_sell");
  game.tap(Selector("Btn_Back").in("equip_onekeysell_page"));

  game.tap("Btn_Item_List");
  tour.shot("equipment_bag_items");
}

void visitEmptySlots(Tour& tour, Driver& game) {
  for (const Equipment* helmet : app->player->sortInEquipments(&Equipment::position, kHeadSlot)) {
    // Taking off the worn helmet is not enough, as spare ones would still fill the picker. For the
    // id "h1" the patch reads {"equips": {"h1": null}}.
    game.server().patchRole(kRole, R"({"equips": {")" + helmet->id + R"(": null}})");
  }
  changeRole(game, R"({"level": 75, "reincarnation": 0, "onridepet": "",
                       "worn": ["", "", "", "", "", "", "", ""]})",
             kAnswer);
  game.tap(kEquipmentTab);
  tour.shot("equipment_tab_bare");
  game.tap("position3");
  tour.shot("equipment_picker_empty");
}

}  // namespace

void tourEquipment(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.wait(kGreetingsFade);
  visitSheet(tour, game);
  visitBag(tour, game);
  visitEmptySlots(tour, game);
}

}  // namespace vaxo
