// The small pop-up that tells what an item is, and uses it or opens eggs where it can.

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/item_counts.h"
#include "app/pages/equipment/item_intros.h"
#include "app/pages/equipment/item_uses.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// The page below stays fully visible.
constexpr std::uint8_t kClear = 0;

void fetchRole() { app->game_logic->refreshRoleData(); }

// One pop-up with three ways of being filled: from the bag by its id, from a bare id for an intro,
// or from a caller's own texts. Only the first sets propQzid, and with it come the use action and
// the egg buttons. Eggs can be opened several times in a row, with the count kept here and the
// role fetched at the end.
class ItemInfoEachPage : public CCSNode {
 public:
  explicit ItemInfoEachPage(std::optional<int> qzid = std::nullopt)
      : CCSNode("iteminfo_each_page", kClear), propQzid(qzid) {
    onClick(control("Btn_Back"), "cancel", [this] {
      // Openings that left some eggs have not fetched the role yet, so it is done on leaving.
      if (eggOpen_) fetchRole();
      close();
    });
    onClick(use_, [this] {
      // Without an action the button merely closes the pop-up.
      if (cb_) cb_();
      close();
    });
    onClick(control("Btn_Egg_1"), [this] { openEggs(1); });
    onClick(control("Btn_Egg_10"), [this] { openEggs(10); });
    showEggButtons(false);
  }

  void updateUI_() override {
    // Without an id nothing is filled here, which leaves alone what the two refresh functions have
    // set.
    if (propQzid) fillFromBag(*propQzid);
  }

  ItemInfoEachPage& refreshOutSide(const routes::ItemIntroInfo& info) {
    use_.setTitle("确定");
    cb_ = info.cb;
    if (info.intro) intro_.setText(*info.intro);
    count_.setVisible(info.count.has_value());
    if (info.count) count_.setText(countForm(*info.count));
    // The template comes first so that an image or a name given by the caller replaces the item's
    // own.
    if (info.qzid) showTemplate(*info.qzid);
    if (info.image) icon_.setImage(*info.image);
    if (info.name) name_.setText(*info.name);
    return *this;
  }

  ItemInfoEachPage& refreshForIntro(int qzid) {
    use_.setTitle("确定");
    showTemplate(qzid);
    count_.setVisible(false);
    intro_.setText(itemIntro(qzid));
    return *this;
  }

 private:
  void showTemplate(int qzid) {
    name_.setText(app->qz.getNameByQZ(qzid));
    icon_.setImage(app->qz.getImageByQZ(qzid));
  }

  void fillFromBag(int qzid) {
    showTemplate(qzid);
    count_.setVisible(true);
    count_.setText(countForm(app->player->getProertyNumByQZID(qzid)));

    const ItemUse use = itemUse(*app->player, qzid);
    intro_.setText(use.intro);
    if (use.usable) {
      use_.setTitle("立即使用");
      // The id is captured rather than the page, so the action does not depend on the pop-up.
      cb_ = [qzid] { useItem(qzid); };
    } else {
      use_.setTitle("确定");
    }
    // For eggs the two opening buttons take the place of the use button.
    showEggButtons(eggExchanges(qzid).has_value());
  }

  void showEggButtons(bool shown) {
    use_.setVisible(!shown);
    control("Btn_Egg_1").setVisible(shown);
    control("Btn_Egg_10").setVisible(shown);
  }

  void openEggs(int times) {
    if (!propQzid) return;
    const auto exchanges = eggExchanges(*propQzid);
    if (!exchanges) return;
    // Read from the player once and then counted down here, because the player's own count is not
    // fetched again between openings.
    if (!eggCount_) eggCount_ = app->player->getProertyNumByQZID(*propQzid);
    if (*eggCount_ < times) return;

    const ExchangeId exchange = times == 1 ? exchanges->one : exchanges->ten;
    confirm(*this, fmt::format("是否确定打开宠物蛋{}次?", times), [this, exchange, times] {
      // The answer may come after the pop-up has closed: its notices and the re-fetch for the
      // last eggs go with the session, and only the count on the pop-up goes with the pop-up.
      const Weak<ItemInfoEachPage> page(*this);
      // With 10 eggs, opening ten is the last and the role is fetched on the answer. With 12, two
      // stay on show and the fetch waits until the player leaves.
      const bool lastEggs = *eggCount_ <= times;
      app->player->callExcByName(
          exchange,
          app->game_logic->whileAlive([page, times, lastEggs](const Result<Rewards>& pets) {
            if (!pets) return app->showNotic(pets.error());
            app->showArrNotic(hatchedLines(*pets));
            if (ItemInfoEachPage* open = page.get(); open && !open->isClosed()) {
              open->countOpened(times);
            }
            if (lastEggs) fetchRole();
          }));
    });
  }

  void countOpened(int times) {
    *eggCount_ -= times;
    // Returns before eggOpen_ is set, since the answer for the last eggs fetches the role itself.
    if (*eggCount_ <= 0) return close();
    eggOpen_ = true;
    count_.setText(countForm(*eggCount_));
  }

  std::optional<int> propQzid;
  Callback cb_;
  bool eggOpen_ = false;
  std::optional<std::int64_t> eggCount_;

  Label& name_ = control<Label>("Item_Title_zebtxwd");
  Sprite& icon_ = control<Sprite>("Item_Picture");
  Label& count_ = control<Label>("Item_Count");
  Label& intro_ = control<Label>("Item_Intro");
  Button& use_ = control<Button>("Btn_Use");
};

}  // namespace

void routes::openItemInfo(int qzid) { showNewPage<ItemInfoEachPage>(qzid); }

// The page is made without an id, so its text comes from this call alone.
void routes::openItemIntro(int qzid) { showNewPage<ItemInfoEachPage>().refreshForIntro(qzid); }

void routes::openItemIntro(const ItemIntroInfo& info) {
  showNewPage<ItemInfoEachPage>().refreshOutSide(info);
}

}  // namespace vaxo
