// The magatama page: the four counts, buying magatama with diamonds, and the hunt on the maps
// where they are found.

#include "app/pages/growth/transmigration_token_page.h"

#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// Each map drops the magatama of the same place in `item::kMagatama`.
constexpr std::array kMagatamaMaps{2001, 2002, 2003, 2004};
constexpr int kMagatamaPrice = 50;
/// What analytics are told that a purchase costs.
constexpr double kReportedCost = 200;

class TransmigrationTokenPage : public CCSNode {
 public:
  explicit TransmigrationTokenPage(Callback bought)
      : CCSNode("transmigration_token_page", kDimmed), bought_(std::move(bought)) {
    closeButton("Btn_Close");
    // Unlike other help buttons, this one sounds like a way back.
    onClick(control("Btn_Q"), "cancel", [] { showMessage(PAGE_INFO("transmigrationtokenpage")); });
    control<Label>("Label_Tip").setText("勾玉地图胜利后会有机率掉落1~2个勾玉");
    onClick(control("Btn_Buy"), [this] { buy(); });
    for (std::size_t i = 0; i < item::kMagatama.size(); ++i) {
      const int qzid = item::kMagatama[i];
      const std::string number = std::to_string(i + 1);
      control<Sprite>("Image_Token" + number).setImage(app->qz.getImageByQZ(qzid));
      control<Sprite>("Image_MapToken" + number).setImage(app->qz.getImageByQZ(qzid));
      control<Label>("Label_TokenName" + number).setText(app->qz.getNameByQZ(qzid));

      const int map = kMagatamaMaps[i];
      auto& button = control<Button>(fmt::format("Btn_Map{}", map));
      const MapRow* row = app->qz.getMapConfig(map);
      button.setTitle(row ? row->MAPNAME : std::to_string(map));
      onClick(button, [this, map] { goTo(map); });
    }
  }

  void updateUI_() override {
    for (std::size_t i = 0; i < item::kMagatama.size(); ++i) {
      control<Label>(fmt::format("Label_Token{}", i + 1))
          .setText(fmt::format("x{}", app->player->getProertyNumByQZID(item::kMagatama[i])));
    }
  }

 private:
  void buy() {
    // Too few diamonds are refused without a word, as the shop does.
    if (app->player->dcoin < kMagatamaPrice) return;
    app->player->buyMagas(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      const Rewards got = readRewards((*answer)["got"]);
      if (!got.empty()) {
        const RewardEntry& first = got.front();
        app->showArrNotic(
            {{fmt::format("成功购买[{}]{}个", app->qz.getNameByQZ(first.QZID), first.COUNT),
              NoticeColor::YELLOW}});
        AnalyseModule::onPurchase(fmt::format("Token_{}", first.QZID), 1, kReportedCost);
      }
      // The model adds only to kinds that it holds already, so the counts come from the server.
      app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) {
        updateUI_();
        if (bought_) bought_();
      }));
    }));
  }

  void goTo(int map) {
    if (map == app->player->map) return app->showNotic("你已经在这张地图里面了");
    const std::string left = app->player->getCurMapName();
    app->player->changeMapNetwork(
        map, whileAlive([left](const Result<int>& moved) {
          if (!moved) return app->showNotic(moved.error());
          app->showArrNotic(
              {{fmt::format("你离开了[{}]区域", left), NoticeColor::WHITE},
               {fmt::format("到达了[{}]区域", app->player->getCurMapName()), NoticeColor::YELLOW},
               {"重新计算捕猎时间", NoticeColor::BLUE}});
        }));
  }

  Callback bought_;
};

}  // namespace

void openMagatamaPage(Callback bought) { showNewPage<TransmigrationTokenPage>(std::move(bought)); }

void routes::openMagatamaPage() { vaxo::openMagatamaPage({}); }

}  // namespace vaxo
