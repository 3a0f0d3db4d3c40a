/*
 * Pictures the upgrade pages that open from a worn piece of equipment: intensifying, inheriting,
 * god levels and suits. prepareSword() first shapes the piece in slot 2, and its panel is then
 * opened once. The visits to the first three kinds of page return to that panel when they are
 * done, so each can start from it. visitSuits() closes the panel and goes on to other slots, which
 * is why it runs last.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr double kGreetingsFade = 5;
constexpr double kAnswer = 0.3;
// The short wait lets the page respond before a picture is taken or a node is looked up.
void tapAndWait(Driver& game, const Selector& target) {
  game.tap(target);
  game.wait(kAnswer);
}

/// The worn piece of slot 2 gets god levels and a plain orange sword beside it in the bag.
void prepareSword(Driver& game) {
  // The piece's own id becomes the key in the patch, so the change applies to the worn sword and
  // not to a new one. Slot 2 must therefore be filled in the sample.
  const Guid sword = app->player->wornIn(2)->id;
  changeRole(game, R"({"equips": {")" + sword + R"(": {"glevel": 3, "strengthlevel": 8,
      "god": {"vam": 1.5, "excp": 2}}, "plain": {"guid": "plain", "qzid": 10215, "quality": 4}}})",
             kAnswer);
}

void visitIntensify(Tour& tour, Driver& game) {
  tapAndWait(game, "equip_strengthen");
  tour.shot("upgrades_intensify");
  tapAndWait(game, "Btn_LuckPet");
  // Many nodes may share this name, so the first one found is tapped at its centre. The bag has to
  // show at least one item here.
  game.tapAt(game.findAll("pet_bag_item").front().rect.center());
  game.wait(kAnswer);
  tour.shot("upgrades_intensify_previewed");
  tapAndWait(game, "Btn_Guard_Intensify");
  tour.shot("upgrades_intensify_confirm");
  // Cancelling leaves the sword as prepareSword() made it for the pages that follow.
  tapAndWait(game, Selector("Btn_Cancel").in("msg_box"));
  game.tap(Selector("Btn_Back").in("equip_intensify_page"));
}

void visitInherit(Tour& tour, Driver& game) {
  tapAndWait(game, "equip_inherit");
  tour.shot("upgrades_inherit");
  game.tap(Selector("Btn_Back").in("equip_inherit_page"));

  tapAndWait(game, "god_inherit");
  tapAndWait(game, "Btn_Target");
  game.tapAt(game.findAll("Btn_Choose").front().rect.center());
  game.wait(kAnswer);
  tour.shot("upgrades_god_inherit");
  game.tap(Selector("Btn_Back").in("equip_inherit_page"));
}

void visitGodLevel(Tour& tour, Driver& game) {
  tapAndWait(game, "god_strengthen");
  tour.shot("upgrades_god_level");
  game.tap(Selector("Btn_Back").in("equip_god_levelup_page"));
}

void visitSuits(Tour& tour, Driver& game) {
  tapAndWait(game, "suit_up");
  tour.shot("upgrades_suit_normal");
  game.tap(Selector("Btn_Back").in("EquipSuitUp_page"));
  game.tap("close_page");

  // The veteran wears a holy ring and a dark helmet.
  for (const auto& [slot, name] : {std::pair{6, "king"}, std::pair{3, "final"}}) {
    // The slot number completes the node's name: slot 6 taps position6 and is saved as
    // upgrades_suit_king, slot 3 taps position3 and is saved as upgrades_suit_final.
    tapAndWait(game, "position" + std::to_string(slot));
    tapAndWait(game, "suit_up");
    tour.shot("upgrades_suit_" + std::string(name));
    game.tap(Selector("Btn_Back").in("EquipSuitUp_page"));
    game.tap("close_page");
  }
}

}  // namespace

void tourUpgrades(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // The greetings shown on entering would otherwise still lie over the first pictures.
  game.wait(kGreetingsFade);
  prepareSword(game);
  tapAndWait(game, kEquipmentTab);
  tapAndWait(game, "position2");
  visitIntensify(tour, game);
  visitInherit(tour, game);
  visitGodLevel(tour, game);
  visitSuits(tour, game);
}

}  // namespace vaxo
