/*
 * Shows the sound switches, the saved server and account names, and the buttons for changing
 * either. The switches act on the app and then call `updateUI_`, which reads the state back, so
 * the captions follow the app and not a copy kept here. Both ways out of the session first ask
 * `isSpecialFightUnderWay`, and refuse with a notice while such a fight runs.
 */
#include "app/config/config.h"
#include "app/config/page_info.h"
#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/tools/channel_tracking.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

bool isSpecialFightUnderWay() {
  // No battle object counts as no fight. Fights of type `NORMAL` and `k100P` do not hold the
  // player back; every other type does.
  if (!app->battle) return false;
  const FightType fight = app->battle->curfight();
  return fight != FightType::NORMAL && fight != FightType::k100P;
}

void switchAccount() {
  if (isSpecialFightUnderWay()) return app->showNotic("请等待当前战斗结束后再切换账号");
  ChannelTracking::showMenu();
  // A channel without a login has no logout to report, and accounts are changed on the login form.
  if (!app->agent.getUserPlugin()) app->showLoginScene();
}

void switchServer() {
  if (isSpecialFightUnderWay()) return app->showNotic("请等待当前战斗结束后再切换服务器");
  app->showLoginScene();
}

/// The switches for music and sound, and the two ways out of a game session.
class SettingPage : public CCSNode {
 public:
  SettingPage() : CCSNode("setting_page", kDimmed) {
    closeButton("Btn_Back");
    helpButton(PAGE_INFO("settingpage"));
    onClick(control("Btn_Music"), [this] {
      app->setBgMusic();
      updateUI_();
    });
    onClick(control("Btn_SoundEffect"), [this] {
      app->setSound();
      updateUI_();
    });
    onClick(btnchange, switchAccount);
    onClick(control("Btn_ModifySever"), switchServer);
  }

  void updateUI_() override {
    musicedit.setText(app->getBgMusic() ? "音乐:开" : "音乐:关");
    soundedit.setText(app->getASound() ? "音效:开" : "音效:关");
    sever.setText(Settings::current().getString("SEVERNAME"));
    account.setText(Settings::current().getString("ACCOUNT"));

    // The account line and its button appear together, and only when the running channel's id
    // equals `kOwnChannelId`. The button's handler is bound either way.
    const bool hasAccountMenu = app->PLUGIN_BRAVENTO_ID == kOwnChannelId;
    accountBg.setVisible(hasAccountMenu);
    btnchange.setVisible(hasAccountMenu);
  }

 private:
  Label& musicedit = control<Label>("Setting_Music");
  Label& soundedit = control<Label>("Setting_SoundEffect");
  Label& sever = control<Label>("Setting_Sever");
  Label& account = control<Label>("Setting_Account");
  Node& accountBg = control("tx_bg_Account");
  Node& btnchange = control("Btn_LogoutUser");
};

}  // namespace

void routes::openSettings() { showNewPage<SettingPage>(); }

}  // namespace vaxo
