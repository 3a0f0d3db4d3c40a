/*
 * Walks the veteran sample through the pet pages: the pen, a pet's details with its slot chooser,
 * the exchange question and the growth picker. Halfway through, the server's role is patched, so
 * the same game shows the pen a second time with more slots and two locked pets. Each picture
 * relies on the page that the taps before it opened.
 */
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

constexpr int kTeamSize = 5;
constexpr double kNoticeSeconds = 6;

/// Locked pets are listed right after the special pet and the team.
const std::string kFullPenWithRarities = R"({"petslots": 40, "pets": {
  "whale": {"guid": "whale", "qzid": 20226, "level": 140, "rein": 3, "lock": true,
            "nickname": "云海里的大鲲"},
  "mossback": {"guid": "mossback", "qzid": 20041, "level": 52, "exp": 900, "lock": true}}})";

}  // namespace

void tourPets(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.tap(kPetTab);
  game.wait(kNoticeSeconds);
  tour.shot("pets_pen");

  game.tap(byText("玛蕾菲雅"));
  game.wait(0.3);
  tour.shot("pets_detail");
  game.tap("Btn_Fight");
  tour.shot("pets_slot_chooser");
  game.tap("Btn_Q");
  tour.shot("pets_slot_help");
  game.tap("Btn_Confirm");
  game.tap("Btn_Back");

  // The patch changes the role on the server alone, so the client reloads it, then leaves the pet
  // page and opens it again to show the new pen.
  game.server().patchRole("逐风旅人", kFullPenWithRarities);
  app->game_logic->refreshRoleData();
  app->game_logic->ShowPage(TabId::main_page);
  app->game_logic->ShowPage(TabId::pet_bag_page, true);
  game.wait(0.3);
  tour.shot("pets_pen_full");

  game.tap(byText("玛蕾菲雅"));
  // Counting from 0 to 5 gives six taps: five through the team, and a sixth onto the first locked
  // pet, the whale.
  for (int passed = 0; passed <= kTeamSize; ++passed) game.tap("Btn_Next");
  game.wait(0.3);
  tour.shot("pets_detail_cloud_whale");
  game.tap("Btn_Next");
  game.wait(0.3);
  tour.shot("pets_detail_exchange");
  game.tap("Btn_Exchange");
  tour.shot("pets_exchange_question");
  game.tap("Btn_Cancel");
  game.tap("Btn_Back");

  showNewPage<PvPPetPickPage>(nullptr, std::nullopt, PetPickMode::split);
  tour.shot("pets_picker_growth");
}

}  // namespace vaxo
