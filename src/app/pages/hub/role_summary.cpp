/*
 * Copies the player's state into the hub's panel. The constructor looks up the controls once and
 * keeps references to them, so the page owns them and must outlive this object. After that, show
 * may be called as often as needed: it overwrites every value and keeps nothing of the earlier
 * role.
 */
#include "app/pages/hub/role_summary.h"

#include "app/config/pictures.h"
#include "app/model/player.h"
#include "app/pages/hub/hub_texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {

RoleSummary::RoleSummary(const CCSConNode& page)
    : name_(page.control<Label>("Player_Name")),
      level_(page.control<Label>("Player_Level_zebtxwd")),
      stoneCoins_(page.control<Label>("StoneCoin_Cout_zebtxwd")),
      diamonds_(page.control<Label>("DiamondCoin_Cout_zebtxwd")),
      map_(page.control<Label>("Map_Name_zebtxwd")),
      experience_(page.control<Label>("Player_LevelUp_Reminder_zebtxwd")),
      winRate_(page.control<Label>("WinRate_zebtxwd")),
      petSpace_(page.control<Label>("Pet_Space_zebtxwd")),
      bagSpace_(page.control<Label>("Bag_Space_zebtxwd")),
      experienceBar_(page.control<LoadingBar>("ProgressBar_Exp_Green")),
      portrait_(page.control<Sprite>("Player_ICON")),
      vipBadge_(page.control<Button>("Btn_VIP")) {}

void RoleSummary::show(const Player& player) {
  name_.setText(player.name);
  level_.setText(std::to_string(player.level));
  // The number tells the level and its colour the rebirths, so both must be set together.
  level_.setColor(REIN_TXT_COLOR(player.reincarnation));
  stoneCoins_.setText(std::to_string(player.scoin));
  diamonds_.setText(std::to_string(player.dcoin));
  map_.setText(player.getCurMapName());
  experience_.setText(player.getExpInfo());
  winRate_.setText("胜率:" + winRateText(player.winrate));
  petSpace_.setText(spaceText(player.getPetBagInfo()));
  bagSpace_.setText(spaceText(player.getEquipBagInfo()));
  // The model's fraction becomes percent: 0.4 sets the bar to 40.
  experienceBar_.setPercent(100 * player.getExpPercentage());
  portrait_.setImage(player.getRoleIconImage());
  // The badge is a button with a picture for each state. Were one left out, the old VIP level
  // would reappear while it is pressed or disabled.
  for (const auto state : {ButtonState::kNormal, ButtonState::kPressed, ButtonState::kDisabled}) {
    vipBadge_.setImage(state, VIPICON(player.vip));
  }
}

}  // namespace vaxo
