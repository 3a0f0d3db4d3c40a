/*
 * Pictures the pet workshop's splitting, fusing and rebirth, then the skill pages and the feeding
 * pages, all in one veteran game. The pets of kWorkshopPets are added first, and every later step
 * picks them by nickname or GUID. The workshop's questions are cancelled and the fusion is only
 * filled in, because the same pets are needed again further on.
 */
#include "app/config/config.h"
#include "app/model/player.h"
#include "app/pages/pets/pet_info_detail_page.h"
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
  "仙子": {"guid": "仙子", "nickname": "仙子", "qzid": 20225, "level": 120},
  "小白": {"guid": "小白", "nickname": "小白", "qzid": 20001, "level": 30,
           "talent": {"hp": 80, "att": 80, "def": 80, "dex": 80}}}})";

/// Long enough for the notices of the last taps to fade.
constexpr double kNoticeSeconds = 6;

// This tab is tapped by number, where the other controls here are found by name or text.
constexpr int kSkillTab = 1360;

void tourSkills(Driver& game, Tour& tour) {
  game.tap(kSkillTab);
  game.wait(0.3);
  tour.shot("skills_tab");
  game.tap(Selector("Btn_Skill_Icon").in("Cell_2"));
  tour.shot("skills_info");
  game.tap("Btn_LevelUp");
  tour.shot("skills_level_up_question");
  game.tap("Btn_Cancel");
  game.tap("Btn_Back");

  // Opens the pet's details directly by GUID, without a way through the pen. The two Btn_Back taps
  // at the end close the skill page and then these details.
  openPetInfoDetail({"小白"}, 0);
  game.wait(0.3);
  game.tap("Btn_Skill");
  tour.shot("skills_slots_empty");
  game.tap("Btn_Change");
  tour.shot("skills_choice");
  // The three skills are tapped one after another, and the wait then clears their notices from the
  // picture of the finished choice.
  for (const char* skill : {"猛击", "落石", "岩石护甲"}) game.tap(byText(skill));
  game.wait(kNoticeSeconds);
  tour.shot("skills_choice_made");
  game.tap("Btn_Choose");
  tour.shot("skills_slots");
  game.tap("Btn_Back");
  game.tap("Btn_Back");
}

void tourFeeding(Driver& game, Tour& tour) {
  openPetInfoDetail({"小白", "跳跳"}, 0);
  game.wait(0.3);
  game.tap("Btn_Feed");
  game.wait(kNoticeSeconds);
  tour.shot("feeding_meat");
  game.tap("Btn_Meat10_2");
  game.wait(kNoticeSeconds);
  tour.shot("feeding_meat_pending");
  game.tap("Btn_Q");
  tour.shot("feeding_help");
  game.tap("Btn_Confirm");
  game.tap("Btn_Back");
  // The feeding page needs a moment to close before the next Btn_Back can reach the details
  // beneath it.
  game.wait(0.5);
  game.tap("Btn_Back");

  // The special pet's id is not fixed here, so it is looked up by its QZID and the first match is
  // opened. The player must own one, since the taps below work on the page opened here.
  for (const Pet& pet : app->player->pets) {
    if (pet.QZID != MMPETQZID) continue;
    openPetInfoDetail({pet.id}, 0);
    break;
  }
  game.wait(0.3);
  game.tap("Btn_Feed");
  game.wait(kNoticeSeconds);
  tour.shot("feeding_magatama");
  game.tap("Btn_Rule");
  // The pages may stay open, as this is the walk's last step and Tour::walk() ends the game after
  // it.
  tour.shot("feeding_magatama_rule");
}

}  // namespace

void tourWorkshop(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  enterGame(game);
  // Four of these pets share the qzid 20001, so only their nicknames tell them apart in the taps
  // by text below.
  changeRole(game, kWorkshopPets, 0.5);

  game.tap(byText("宠物工坊"));
  game.wait(0.3);
  tour.shot("workshop_split");
  game.tap("Btn_AutoPick");
  tour.shot("workshop_split_filled");
  game.tap("Btn_SplitStone");
  tour.shot("workshop_split_question");
  // Cancelling keeps the pets that Btn_AutoPick may have chosen; 跳跳 is still needed for the fusion
  // and the feeding, and 老兔 for the rebirth.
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

  tourSkills(game, tour);
  tourFeeding(game, tour);
}

}  // namespace vaxo
