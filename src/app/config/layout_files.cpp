/*
 * Turns a layout key into the path of its JSON file. A table pairs keys with file names;
 * findLayoutFile searches it and adds the folder and the extension, and getLayoutFile builds on
 * that search, throwing where it comes back empty. The table is constant, so the calls share no
 * changing state and can come in any order. The folder is the same one that Client adds to the
 * resource search path.
 */
#include "app/config/layout_files.h"

#include <utility>

#include <fmt/core.h>

#include "app/config/config.h"
#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

// The key is on the left, the file name without folder and extension on the right. The name cannot
// be worked out from the key: "fore_page" leads to VAXO_ForgeEquipmentPage_Setting and "pvp_cell"
// to VAXO_PVPRankingPage_EachPage. Close keys can lead to quite different files, as
// "equipment_page" and "equipment_info_page" do. The rows are not strictly sorted
// ("family_ware_panel" stands before "family_skill_panel"), so a binary search could miss some of
// them.
constexpr std::pair<std::string_view, std::string_view> LAYOUT_FILE[] = {
    {"activity_cost_item", "VAXO_ActivityCostItem"},
    {"activity_cost_page", "VAXO_ActivityCostPage"},
    {"activity_defendWar_page", "VAXO_ActivityDefendWarPage"},
    {"activity_national_page", "VAXO_ActivityNationalPage"},
    {"activity_page", "VAXO_ActivityPage"},
    {"activity_singles_page", "VAXO_ActivitySinglesPage"},
    {"activityintro_item", "VAXO_ActivityintroItem"},
    {"activityintro_page", "VAXO_ActivityintroPage"},
    {"battle_page", "VAXO_BattlePage_Setting"},
    {"battle_report_page", "VAXO_BattleReportPage"},
    {"boss_fight_report_page", "VAXO_BossFightReportPage"},
    {"challenge_100p_giftpage", "VAXO_Challenge100pGiftpage"},
    {"challenge_100p_page", "VAXO_Challenge100pPage"},
    {"changename_page", "VAXO_ChangenamePage"},
    {"chatroom_item", "VAXO_ChatroomItem"},
    {"christmas_page", "VAXO_ChristmasPage"},
    {"dailytimegift_page", "VAXO_DailytimegiftPage"},
    {"dialogue_with_world", "VAXO_DialogueWithWorld"},
    {"equip_god_levelup_page", "VAXO_EquipGodLevelupPage"},
    {"equip_inherit_page", "VAXO_EquipInheritPage"},
    {"equip_intensify_page", "VAXO_EquipIntensifyPage"},
    {"equip_onekeysell_page", "VAXO_EquipOnekeysellPage"},
    {"equipment_bag_item", "VAXO_Equipment_Item"},
    {"equipment_bag_page", "VAXO_EquipmentBagPage"},
    {"equipment_info_page", "VAXO_EquipmentPage_Layer"},
    {"equipment_page", "VAXO_PlayerEquipmentPage_Setting"},
    {"EquipSuitUp_page", "VAXO_EquipSuitUpPage"},
    {"exchange_equipment_item", "VAXO_ExchangeEquipmentPage_Layer"},
    {"exchange_equipment_page", "VAXO_ExchangeEquipmentPage"},
    {"family_battle_setting", "VAXO_FamilyBattleSetting"},
    {"family_battlereport", "VAXO_FamilyBattlereport"},
    {"family_battlereport_listeach", "VAXO_FamilyBattlereportListeach"},
    {"family_creat_page", "VAXO_FamilyCreatPage"},
    {"family_join_page", "VAXO_FamilyJoinPage"},
    {"family_list_eachpage", "VAXO_FamilyListEachpage"},
    {"family_manor_listeach", "VAXO_FamilyManorListeach"},
    {"family_manor_panel", "VAXO_FamilyManorPanel"},
    {"family_map_panel", "VAXO_FamilyMapPanel"},
    {"family_mine_page", "VAXO_FamilyMinePage"},
    {"family_notice_settingpage", "VAXO_FamilyNoticeSettingpage"},
    {"family_page", "VAXO_FamilyPage"},
    {"family_petbattletsetting_each", "VAXO_FamilyPetbattletsettingEach"},
    {"family_petbattletype_each", "VAXO_FamilyPetbattletypeEach"},
    {"family_player_eachpage", "VAXO_FamilyPlayerEachpage"},
    {"family_pvp_listeach", "VAXO_FamilyPvpListeach"},
    {"family_pvp_panel", "VAXO_FamilyPvpPanel"},
    {"family_skill_listeach", "VAXO_FamilySkillListeach"},
    {"family_ware_panel", "VAXO_FamilyWarePanel"},
    {"family_skill_panel", "VAXO_FamilySkillPanel"},
    {"family_guard_panel", "VAXO_FamilyGuardPanel"},
    {"family_warehouse_listeach", "VAXO_FamilyWarehouseListeach"},
    {"fore_page", "VAXO_ForgeEquipmentPage_Setting"},
    {"forgeequip_autorefresh_page", "VAXO_ForgeEquipmentPage_AutoRefresh"},
    {"friend_each_page", "VAXO_FriendEachPage"},
    {"friendship_page", "VAXO_FriendshipPage"},
    {"gift_page", "VAXO_GiftPage"},
    {"giftintro_page", "VAXO_GiftintroPage"},
    {"giftitem", "VAXO_Giftitem"},
    {"hunting_page", "VAXO_HuntingPage"},
    {"iteminfo_each_page", "VAXO_IteminfoEachPage"},
    {"itemintro_new", "VAXO_ItemintroNew"},
    {"loading_bar", "VAXO_LoadingBar"},
    {"login_scene", "VAXO_LoginPage"},
    {"lucky_page", "VAXO_LuckCard_Page"},
    {"lucky_pick_page", "VAXO_LuckCard_Pick_Page"},
    {"luckygift_getitem_page", "VAXO_LuckygiftGetitemPage"},
    {"luckygift_page", "VAXO_LuckygiftPage"},
    {"mailbox_item", "VAXO_MailboxItem"},
    {"mailbox_page", "VAXO_MailboxPage"},
    {"main_page", "VAXO_MainPage_Setting"},
    {"main_scene", "VAXO_MainPage_Bg"},
    {"map_detail", "VAXO_Map_Info"},
    {"map_item", "VAXO_Battle_MapPage_Layer"},
    {"map_page", "VAXO_Battle_MapPage"},
    {"msg_box", "VAXO_MessageBoxPage_01"},
    {"msg_box_fight", "VAXO_MessageBoxPage_02"},
    {"net_loading", "VAXO_NetLoading"},
    {"otherplayer_each_page", "VAXO_OtherplayerEachPage"},
    {"pet_ability_choosepage", "VAXO_PetAbilityChoosepage"},
    {"pet_ability_eachpage", "VAXO_PetAbilityEachpage"},
    {"pet_ability_info_page", "VAXO_PetAbilityInfoPage"},
    {"pet_ability_page", "VAXO_PetAbilityPage"},
    {"pet_ability_setpage", "VAXO_PetAbilitySetpage"},
    {"pet_bag_item", "VAXO_PetInfoBar"},
    {"pet_bag_page", "VAXO_PetBagPage_Setting"},
    {"pet_detail_page", "VAXO_PetBagPage_StausChange"},
    {"pet_detail_page_item", "VAXO_PetInfoBar_ItemContent"},
    {"pet_fusesplit_Page", "VAXO_PetFusesplitPage"},
    {"pet_handbook_detail", "VAXO_PetHandBook_EachPage"},
    {"pet_handbook_page", "VAXO_PetHandBookPage_Setting"},
    {"pet_info_detail", "VAXO_PetInfo_Page_Setting"},
    {"pet_training_page", "VAXO_PetTrainingPage"},
    {"petpiece_exchange_page", "VAXO_PetpieceExchangePage"},
    {"popularity_lucky_page", "VAXO_PopularityLuckyPage"},
    {"pvp_cell", "VAXO_PVPRankingPage_EachPage"},
    {"pvp_change_pet", "VAXO_PVP_PetStausChange"},
    {"pvp_page", "VAXO_PVPRankingPage_Setting"},
    {"quickfightmenu_page", "VAXO_QuickfightmenuPage"},
    {"ranklist_page", "VAXO_RanklistPage"},
    {"ranklistitem", "VAXO_Ranklistitem"},
    {"refresh_equip_page", "VAXO_RefreshEquipmentPage_Layer"},
    {"register", "VAXO_LoginPage_Register"},
    {"reset_page", "VAXO_ResetPage"},
    {"select_pet_scene", "VAXO_CreatPlayerPage_02"},
    {"select_role_scene", "VAXO_CreatPlayerPage_01"},
    {"server_each_page", "VAXO_ServerEachPage"},
    {"server_notice_message_page", "VAXO_ServerNoticeMessagePage"},
    {"server_page", "VAXO_ServerPage"},
    {"setting_page", "VAXO_SettingPage"},
    {"sevenday_page", "VAXO_SevendayPage"},
    {"shop_page", "VAXO_Store_Page"},
    {"skill_point_page", "VAXO_PlayerSkillPoints_Change"},
    {"smelt_page", "VAXO_SmeltEquipmengPage_Setting"},
    {"talking_page", "VAXO_TalkingPage"},
    {"trans_animation_page", "VAXO_TransAnimationPage"},
    {"trans_migration_page", "VAXO_TransMigrationPage"},
    {"transmigration_token_page", "VAXO_TransmigrationTokenPage"},
    {"vip_page", "VAXO_VIPPage_Layer"},
};

}  // namespace

// An unknown key is an ordinary result here, so this is the call for a key that may have no
// layout. The path is a new string that the caller owns, independent of the key's storage.
std::optional<std::string> findLayoutFile(std::string_view key) {
  // The search runs from the top and stops at the first match, so a second row with the same key
  // would never be reached.
  for (const auto& [rowKey, file] : LAYOUT_FILE) {
    // The match is exact, down to the case: "EquipSuitUp_page" is found, "equipsuitup_page" is
    // not. The folder ends in a slash and the extension starts with a dot, so the format adds
    // neither: "map_page" gives "VAXO_ALL/VAXO_Battle_MapPage.json". Whether that file exists is
    // not checked here.
    if (rowKey == key) return fmt::format("{}{}{}", PAGE_FOLDER_PATH, file, FILEEXTENDS);
  }
  return std::nullopt;
}

// For keys that must have a row: the caller gets a plain string and has no empty result to handle,
// but an unknown key throws.
std::string getLayoutFile(std::string_view key) {
  // The optional is local and about to go, so its string is moved out instead of copied.
  if (auto file = findLayoutFile(key)) return std::move(*file);
  // The key goes into the message to show which row is wanted. It is a view, so it is made a
  // string before it is joined with +.
  throw ProgrammingError("no layout has the key " + std::string(key));
}

}  // namespace vaxo
