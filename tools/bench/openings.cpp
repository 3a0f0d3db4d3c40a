/*
 * Leads from the hub to a page and back, for code that times or watches the opening itself. A
 * caller takes an entry of the table, has approach() make the taps that come before the opening
 * one, makes that last tap itself, and then calls returnToHub(). Each list of taps starts at the
 * hub, so the way back has to be finished before the next entry is begun.
 */
#include "bench/openings.h"

#include "app/pages/battle/battle_tags.h"
#include "app/ui/ccs_node.h"
#include "driver/roads.h"

namespace vaxo::bench {
namespace {

/// Long enough for a page to get its answer, and for a closed one to be removed.
constexpr double kSettleSeconds = 0.3;
/// The tab bar's button of the skills.
constexpr int kSkillsTab = 1360;

// A new page needs one line here, and is then timed and opened all night.
const Opening kOpenings[] = {
    {"main_page", {kBattleTab, kHubTab}},
    {"setting_page", {"Btn_Setting"}},
    {"msg_box", {"Btn_Setting", "Btn_Q"}},
    {"server_notice_message_page", {"Btn_Notice"}},
    {"gift_page", {"Btn_Gift"}},
    {"giftintro_page", {"Btn_Gift", "Btn_Get_Gift"}},
    {"vip_page", {"Btn_VIP"}},
    {"activityintro_page", {"Btn_Activity"}},
    {"mailbox_page", {"Btn_Mail"}},

    {"battle_page", {kBattleTab}},
    {"quickfightmenu_page", {kBattleTab, battle_tag::quickf_btn}},
    {"map_page", {kBattleTab, battle_tag::changemap_btn}},
    {"map_detail", {kBattleTab, battle_tag::changemap_btn, "Btn_UnFight_Boss"}},

    {"equipment_page", {kEquipmentTab}},
    {"skill_point_page", {kEquipmentTab, "set_point"}},
    {"equipment_info_page", {kEquipmentTab, "position2"}},
    {"exchange_equipment_page", {kEquipmentTab, "position2", "put_on"}},
    {"equipment_bag_page", {kBagTab}},
    {"equip_onekeysell_page", {kBagTab, "Btn_OneKeySell"}},

    {"pet_bag_page", {kPetTab}},
    {"pet_info_detail", {kPetTab, byText("玛蕾菲雅")}},
    {"pet_detail_page", {kPetTab, byText("玛蕾菲雅"), "Btn_Fight"}},
    {"pet_ability_page", {kSkillsTab}},
    {"pet_fusesplit_Page", {"Btn_PetFusion"}},
    {"smelt_page", {"Btn_Smelting"}},
    {"trans_migration_page", {"Btn_Transmigration"}},

    {"pvp_page", {"Btn_PVP"}},
    {"pvp_change_pet", {"Btn_PVP", "Btn_ChangePet"}},
    {"challenge_100p_page", {"Btn_100P_Challenge"}},
    {"challenge_100p_giftpage", {"Btn_100P_Challenge", "Btn_Start_100P_Challenge_Gift"}},
    {"ranklist_page", {"Btn_Rank"}},

    {"shop_page", {"Btn_Shoping"}},
    {"lucky_page", {"Btn_LuckCard"}},
    {"lucky_pick_page", {"Btn_LuckCard", "Btn_LuckCard_High"}},

    {"family_page", {"Btn_Guild"}},
    {"dialogue_with_world", {"Image_24"}},
};

}  // namespace

std::span<const Opening> openings() { return kOpenings; }

Vec2 approach(Driver& game, const Opening& opening) {
  // For map_detail, with three taps, this makes the first two and leaves the third to the caller.
  // An entry with a single tap skips the loop. An empty list would wrap size() - 1 around, so
  // every entry needs at least one tap.
  for (const Selector& target : std::span(opening.taps).first(opening.taps.size() - 1)) {
    game.tap(target);
    game.wait(kSettleSeconds);
  }
  // Looked up only after the last wait, as the button may belong to a page that the taps before
  // have just opened.
  return game.get(opening.taps.back()).rect.center();
}

void returnToHub(Driver& game) {
  // The caller may have tapped only a moment ago. A page that is still on its way has to be there
  // before the pop-ups are gathered.
  game.wait(kSettleSeconds);
  // The chat is left by its own button, which is looked for inside the chat so that a Btn_Back
  // elsewhere doesn't match.
  if (const auto closeChat = Selector("Btn_Back").in("dialogue_with_world"); game.has(closeChat)) {
    game.tap(closeChat);
    game.wait(kSettleSeconds);
  }
  // Gathered first and closed afterwards, because closing may change the list of children that the
  // loop walks. The references are weak, so a page that went away together with another one is
  // skipped below.
  std::vector<Weak<CCSNode>> popUps;
  for (const auto& child : runningScene().children()) {
    if (auto* page = dynamic_cast<CCSNode*>(child.get())) popUps.emplace_back(*page);
  }
  for (const auto& page : popUps) {
    if (page) page->close();
  }
  // Closing pop-ups doesn't leave a page that was reached through the tab bar; this tap does.
  game.tap(kHubTab);
  game.wait(kSettleSeconds);
  // The result is dropped: the call is here for the lookup of the hub itself.
  game.get("main_page");
}

}  // namespace vaxo::bench
