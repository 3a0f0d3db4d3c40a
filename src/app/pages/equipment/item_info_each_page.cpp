// The small pop-up that tells what an item is.

#include "app/my_app.h"
#include "app/pages/equipment/item_intros.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

/// The page below stays fully visible.
constexpr std::uint8_t kClear = 0;

class ItemInfoEachPage : public CCSNode {
 public:
  ItemInfoEachPage() : CCSNode("iteminfo_each_page", kClear) {
    closeButton("Btn_Back");
    onClick(control("Btn_Use"), [this] { close(); });
  }

  void refreshForIntro(int qzid) {
    control<Label>("Item_Title_zebtxwd").setText(app->qz.getNameByQZ(qzid));
    control<Sprite>("Item_Picture").setImage(app->qz.getImageByQZ(qzid));
    control<Label>("Item_Intro").setText(itemIntro(qzid));
  }

  void refreshOutSide(const routes::ItemIntroInfo& info) {
    control<Label>("Item_Title_zebtxwd").setText(info.name);
    control<Sprite>("Item_Picture").setImage(info.image);
    control<Label>("Item_Intro").setText(info.intro);
  }
};

}  // namespace

void routes::openItemIntro(int qzid) { showNewPage<ItemInfoEachPage>().refreshForIntro(qzid); }

void routes::openItemIntro(const ItemIntroInfo& info) {
  showNewPage<ItemInfoEachPage>().refreshOutSide(info);
}

}  // namespace vaxo
