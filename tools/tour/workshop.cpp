#include "app/controller/game_logic.h"
#include "driver/roads.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {
namespace {

/// Three pets that may be fused, and a full-level one with an evolved special pet for
/// its rebirth. A pet's GUID is also its nickname.
const std::string kWorkshopPets = R"({"pets": {
  "人龙": {"guid": "人龙", "nickname": "人龙", "qzid": 20071, "level": 80},
  "跳跳": {"guid": "跳跳", "nickname": "跳跳", "qzid": 20001, "level": 140},
  "蹦蹦": {"guid": "蹦蹦", "nickname": "蹦蹦", "qzid": 20001, "level": 140},
  "老兔": {"guid": "老兔", "nickname": "老兔", "qzid": 20001, "level": 140},
  "仙子": {"guid": "仙子", "nickname": "仙子", "qzid": 20225, "level": 120}}})";

}  // namespace

void tourWorkshop(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  game.server().patchRole("逐风旅人", kWorkshopPets);
  app->game_logic->refreshRoleData();
  game.wait(0.5);

  game.tap(byText("宠物工坊"));
  game.wait(0.3);
  tour.shot("workshop_split");
  game.tap("Btn_AutoPick");
  tour.shot("workshop_split_filled");
  game.tap("Btn_SplitStone");
  tour.shot("workshop_split_question");
  game.tap("Btn_Cancel");

  game.tap("Btn_Tab_Fuse");
  tour.shot("workshop_fuse");
  game.tap("Btn_FuseMain");
  game.tap(byText("人龙"));
  game.tap("Btn_FuseSub1");
  game.tap(byText("跳跳"));
  game.wait(0.3);
  tour.shot("workshop_fuse_filled");

  game.tap("Btn_Tab_Rein");
  game.tap("Btn_ReinMM");
  game.tap(byText("仙子"));
  game.tap("Btn_ReinPet");
  game.tap(byText("老兔"));
  game.wait(0.3);
  tour.shot("workshop_rebirth");
  game.tap("Btn_Rein");
  tour.shot("workshop_rebirth_question");
  game.tap("Btn_Cancel");
}

}  // namespace vaxo
