// The pet workshop, a tab page of three tabs: split, fuse and a pet's rebirth.

#include <array>
#include <optional>

#include "app/config/config.h"
#include "app/pages/pets/workshop_fuse_tab.h"
#include "app/pages/pets/workshop_rebirth_tab.h"
#include "app/pages/pets/workshop_split_tab.h"
#include "app/routes.h"
#include "app/ui/tab_page.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

class PetFuseSplitPage : public TabPage {
 public:
  PetFuseSplitPage() : TabPage("pet_fusesplit_Page") {
    for (int tab = kSplit; tab <= kRebirth; ++tab) {
      onClick(tabButton(tab), [this, tab] { refreshShowType(tab); });
    }
  }

  /// Every showing starts with empty places and a fresh self-pick list.
  void ShowPage(bool) override {
    split_.forgetSelfPicks();
    refreshShowType();
  }

  /// Fights change nothing that the page shows: the balances are read when a question opens.
  void updateUI(bool) override {}

 private:
  enum Tab { kSplit = 1, kFuse, kRebirth };

  Button& tabButton(int tab) const {
    static constexpr std::array<const char*, 3> kNames{"Btn_Tab_Split", "Btn_Tab_Fuse",
                                                       "Btn_Tab_Rein"};
    return control<Button>(kNames.at(tab - 1));
  }

  /// Shows a tab, or with none the current one again; either way its places are emptied. The tab
  /// on show already does nothing.
  void refreshShowType(std::optional<int> tab = std::nullopt) {
    if (tab == showType) return;
    if (tab) showType = *tab;
    for (int each = kSplit; each <= kRebirth; ++each) {
      const bool current = each == showType;
      tabButton(each).setAllImages(ROOT_DIRECTORY +
                                   (current ? "public_070_over.png" : "public_071_up.png"));
    }
    control("Panel_Split").setVisible(showType == kSplit);
    control("Panel_Fuse").setVisible(showType == kFuse);
    control("Panel_Rein").setVisible(showType == kRebirth);
    switch (showType) {
      case kSplit:
        return split_.empty();
      case kFuse:
        return fuse_.empty();
      default:
        return rebirth_.empty();
    }
  }

  Callback reapply() {
    return whileAlive([this] { refreshShowType(); });
  }

  int showType = kSplit;
  WorkshopSplitTab split_{*this, reapply()};
  WorkshopFuseTab fuse_{*this, reapply(), whileAlive([this] { refreshShowType(kSplit); })};
  WorkshopRebirthTab rebirth_{*this, reapply()};
};

}  // namespace

std::unique_ptr<TabPage> routes::makePetFuseSplitPage() {
  return std::make_unique<PetFuseSplitPage>();
}

}  // namespace vaxo
