/*
 * Sells the bag's pieces by quality, one quality per tap. countSaleable counts the cached model's
 * pieces into counts_, which feeds both the captions and the check that refuses an empty quality.
 * A tap goes to the server through sellByq, and the reply leads to a fresh fetch of the role. Each
 * dataChanged signal then counts again.
 */
#include "app/pages/equipment/equipment_one_key_sell_page.h"

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/bag_rules.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

// Indexed by quality, so the order matters: 0 is white. The same number picks the button, the
// count label and the argument of sellByq.
constexpr std::array<std::string_view, kQualitiesSoldAtOnce> kRowCaptions{
    "白色装备x", "绿色装备x", "蓝色装备x", "紫色装备x", "橙色装备x"};

/// The sold pieces stay in the model until it is fetched again.
void fetchEmptiedBag() {
  app->game_logic->refreshRoleData([](const Result<>& fetched) {
    if (!fetched) app->showNotic(fetched.error());
  });
}

class EquipmentOneKeySellPage : public CCSNode {
 public:
  EquipmentOneKeySellPage() : CCSNode("equip_onekeysell_page", kDimmed) {
    closeButton("Btn_Back");
    helpButton(PAGE_INFO("equiponekeysellpage"));
    for (int quality = 0; quality < kQualitiesSoldAtOnce; ++quality) {
      onClick(control(fmt::format("Btn_Sell_{}", quality)), [this, quality] { sell(quality); });
    }
    // The server sells whatever the bag holds by then, so the counts follow every fight's loot.
    app->game_logic->dataChanged.connect(*this, [this] { updateUI_(); });
  }

  void updateUI_() override {
    counts_ = countSaleable(*app->player);
    for (int quality = 0; quality < kQualitiesSoldAtOnce; ++quality) {
      control<Label>(fmt::format("Quality_Count_{}", quality))
          .setText(fmt::format("{}{}", kRowCaptions[quality], counts_[quality]));
    }
  }

 private:
  void sell(int quality) const {
    if (counts_[quality] == 0) return app->showNotic("你暂无此类装备");
    // The reply is bound to game_logic rather than to this page, so the role is still fetched if
    // the dialog has closed by then.
    app->player->sellByq(quality, app->game_logic->whileAlive(fetchEmptiedBag));
  }

  QualityCounts counts_{};
};

}  // namespace

void openOneKeySell() { showNewPage<EquipmentOneKeySellPage>(); }

}  // namespace vaxo
