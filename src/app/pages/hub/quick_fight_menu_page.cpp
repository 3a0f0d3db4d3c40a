/*
 * Offers a fast fight and shows what it would bring. A tap on a fight button checks the player
 * model and asks for confirmation; a paid fight goes through buyFastFight first, while free and
 * stone fights go straight to reqFastFight_. The answer opens the gains box, and closing that box
 * fetches the role and then redraws this page if it is still there. The requests are tied to the
 * session and only the redraw to the page.
 */
#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/map_yield.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/hub/hub_texts.h"
#include "app/pages/hub/msg_box4_fight.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

// The button title and the payment question spell out 50 themselves, so a new price has to be
// changed there too.
constexpr int kPrice = 50;
// Used for the estimate alone; the questions put to the player carry their own "2小时".
constexpr int kHours = 2;
/// From this VIP level on, no count of paid fast fights is shown.
constexpr int kUnlimitedVip = 8;

/// The experience of the fights that the role would win on its map in the time of a fast fight.
std::int64_t estimateExperience(const Player& player) {
  // Without a row for the map the estimate is 0. The hourly figure is multiplied before wholePart,
  // so that its fraction is not lost ahead of the doubling.
  const MapRow* map = app->qz.getMapConfig(player.map);
  return map ? wholePart(experiencePerHour(*map, player.winrate, app->qz) * kHours) : 0;
}

void showShop() { app->game_logic->ShowPage(TabId::shop_page); }

// What has been paid for is delivered even when the page has closed meanwhile, so these two belong
// to the session. `refresh` runs once the role that the gains changed has been fetched.

void reqFastFight_(std::string_view key, const Callback& refresh) {
  // Takes its own copy of refresh, because the answer arrives after reqFastFight_ has returned.
  // The redraw waits for two steps: the player closing the box, then the role being fetched. It
  // runs whether or not that fetch succeeded.
  const auto onGains = [refresh](const Result<Json>& gains) {
    if (!gains) return app->showNotic(gains.error());
    app->playASound("lucky");
    showNewPage<MsgBox4Fight>(*gains, [refresh] {
      app->game_logic->refreshRoleData([refresh](const Result<>&) { refresh(); });
    });
  };
  app->server.requestAPI(key, app->game_logic->whileAlive(onGains));
}

void buyFastFight(const Callback& refresh) {
  // The purchase is reported and the fight requested only after the server has accepted the
  // payment; an error ends the chain with a notice. The fight itself uses the same "quick" key as
  // a free one.
  const auto onBought = [refresh](const Result<Rewards>& bought) {
    if (!bought) return app->showNotic(bought.error());
    AnalyseModule::onPurchase("k_Fastfight", 1, kPrice);
    reqFastFight_("quick", refresh);
  };
  app->player->callExcByName("GOTFASTFIGHT", app->game_logic->whileAlive(onBought),
                             Gains::kOptional);
}

/// Sells two hours of idle gains at once: for a free count, for diamonds or for a fire stone.
class QuickFightMenuPage final : public CCSNode {
 public:
  QuickFightMenuPage() : CCSNode("quickfightmenu_page", kDimmed) {
    closeButton("Btn_Back_0");
    onClick(diamondButton_, [this] { fastFightClickByDiamond(); });
    onClick(control("Btn_FireStone"), [this] { fastFightClickByStone(); });
    onClick(control("Btn_Buy_FireStone"), [this] {
      close();
      showShop();
    });

    // Written once, when the page opens. updateUI_ leaves these four alone, so a value that
    // depends on the fights or the bags belongs there instead.
    const Player& player = *app->player;
    control<Label>("QuickFight_EXP").setText(estimateText(estimateExperience(player)));
    control<Label>("Win_Rate").setText(winRateText(player.winrate));
    control<Label>("Map_Name").setText(player.getMapName());
    control<Sprite>("Self_VIP_Level").setImage(VIPICON(player.vip));
  }

  void updateUI_() override {
    if (isClosed()) return;
    const Player& player = *app->player;
    diamonds_.setText(std::to_string(player.dcoin));
    stones_.setText(std::to_string(player.getProertyNumByQZID(item::kFireStone)));
    freeTimes_.setText(std::to_string(player.fastfight));
    quickTimes_.setText(player.vip >= kUnlimitedVip ? "无次数限制"
                                                    : fmt::format("剩余次数:{}", player.dffmark));
    petSpace_.setText(spaceText(player.getPetBagInfo()));
    bagSpace_.setText(spaceText(player.getEquipBagInfo()));
    experience_.setText(player.getExpInfo());
    // The model gives a fraction and the bar takes percent: 0.25 fills a quarter, as 25.
    experienceBar_.setPercent(100 * player.getExpPercentage());
    // Must test the same condition as fastFightClickByDiamond, or the title would promise a
    // different deal from the one that the tap offers.
    diamondButton_.setTitle(player.fastfight > 0 ? "免费快战" : "50钻石快战");
  }

 private:
  // Wrapped for this page, unlike the requests, so that a redraw arriving after the page has gone
  // does nothing.
  Callback refresher() {
    return whileAlive([this] { updateUI_(); });
  }

  // The order decides what is spent: free fights go first, then the count of paid ones is checked,
  // then the diamonds. With no free fight, 2 paid ones left and 60 diamonds, the player is asked
  // to pay 50; with a free one, the diamonds are not looked at.
  void fastFightClickByDiamond() {
    const Player& player = *app->player;
    if (player.fastfight > 0) {
      confirm(
          *this,
          fmt::format("您确定要快速战斗2小时吗?\n(当前还有{}次免费快速战斗机会)", player.fastfight),
          [this] { reqFastFight_("quick", refresher()); });
    } else if (player.dffmark <= 0) {
      messagebox_Pay("快战次数");
    } else if (player.dcoin >= kPrice) {
      std::string question = "你的免费快速战斗已用完,需要花 50 钻石购买吗?";
      // Left out from VIP 8 on, in line with the label that then shows no count.
      if (player.vip < kUnlimitedVip) question += fmt::format("(今日还剩{}次)", player.dffmark);
      confirmPayment(*this, question, [this] { buyFastFight(refresher()); });
    }
  }

  void fastFightClickByStone() {
    // One stone is enough. The number is read at the tap and also goes into the question.
    const auto stones = app->player->getProertyNumByQZID(item::kFireStone);
    if (stones < 1) {
      confirm(*this, "你的炎之圣石数量不足，去商城选购一番吧！", showShop);
      return;
    }
    confirm(
        *this,
        fmt::format("你确定使用炎之圣石快速战斗2小时吗?\n(您的背包道具中还有{}个炎之圣石)", stones),
        [this] { reqFastFight_("stonefast", refresher()); });
  }

  Button& diamondButton_ = control<Button>("Btn_Diamond");
  Label& diamonds_ = control<Label>("Player_Diamont_Count");
  Label& stones_ = control<Label>("Player_FireStone_Count");
  Label& freeTimes_ = control<Label>("Free_QuickFight");
  Label& quickTimes_ = control<Label>("QuickFight_Times_zebtxwd");
  Label& petSpace_ = control<Label>("Pet_Space");
  Label& bagSpace_ = control<Label>("Bag_Space");
  Label& experience_ = control<Label>("Player_Level_zebtxwd");
  LoadingBar& experienceBar_ = control<LoadingBar>("PlayerEXP_ProgressBar");
};

}  // namespace

void routes::openQuickFightMenu() { showNewPage<QuickFightMenuPage>(); }

}  // namespace vaxo
