// The reset dialog: a new element or the talent points back, each for diamonds, and the way to a
// new name.

#include <array>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/growth/change_name_page.h"
#include "app/pages/growth/reset_rules.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

// currentElementName searches in this order and falls back on the first key, so the order matters.
constexpr std::array<std::string_view, 4> kElements{"npoe", "npoo", "npof", "npow"};
/// A role holds this in its element and 0 in the others.
constexpr int kFullElement = 10;

int elementOf(const Player& player, std::string_view key) {
  if (key == "npoe") return player.npoe;
  if (key == "npoo") return player.npoo;
  if (key == "npof") return player.npof;
  // A key other than the three above also ends here, so callers should pass keys from kElements.
  return player.npow;
}

/// The name of the element that the role holds; earth when it holds none.
std::string_view currentElementName(const Player& player) {
  // Any value above 0 names the element, while hiding its button takes the full 10. A role with 5
  // would be named here and still see that button.
  for (const std::string_view key : kElements) {
    if (elementOf(player, key) > 0) return elementName(key);
  }
  return elementName(kElements.front());
}

class ResetPage : public CCSNode {
 public:
  ResetPage() : CCSNode("reset_page", kDimmed) {
    closeButton("Btn_Back");
    for (const std::string_view key : kElements) {
      // The key is captured by value. It views a literal, so it stays valid long after this loop.
      onClick(control(fmt::format("Btn_{}", key)), [this, key] { resetElement(key); });
    }
    onClick(control("Btn_ResetAttr"), [this] { resetTalents(); });
    onClick(control("Btn_Rename"), [this] { rename(); });
  }

  void updateUI_() override {
    const Player& player = *app->player;
    nameLabel_.setText(player.name);
    control<Label>("Label_Element").setText(fmt::format("当前：{}", currentElementName(player)));

    // Kept in a member so that the label, the question and the purchase report use one number. Two
    // earlier resets, for example, give 6000.
    elementPrice_ = elementResetPrice(player.npreset);
    control<Label>("Label_NpReset").setText(fmt::format("{}次", player.npreset));
    control<Label>("Label_NpPrice").setText(fmt::format("x{}", elementPrice_));
    talentPrice_ = talentResetPrice(player.attrreset);
    control<Label>("Label_AttrReset").setText(fmt::format("{}次", player.attrreset));
    control<Label>("Label_AttrPrice").setText(fmt::format("x{}", talentPrice_));

    control<Label>("Label_Vit").setText(std::to_string(player.basevit));
    control<Label>("Label_Str").setText(std::to_string(player.basestr));
    control<Label>("Label_Sta").setText(std::to_string(player.basesta));
    control<Label>("Label_Spd").setText(std::to_string(player.basespd));
    for (const std::string_view key : kElements) {
      // Hides the button of the element the role already holds, so it can't pay to change to the
      // same one.
      control(fmt::format("Btn_{}", key)).setVisible(elementOf(player, key) != kFullElement);
    }
  }

 private:
  void resetElement(std::string_view key) {
    const std::string question =
        fmt::format("你确定花费 钻石x{} 重置角色的属性吗?\n({}->{})", elementPrice_,
                    currentElementName(*app->player), elementName(key));
    // The price is copied when the question is put. A later updateUI_() may raise elementPrice_,
    // and the report must name the price the player agreed to.
    confirmPayment(*this, question, [this, key, price = elementPrice_] {
      app->player->resetNp(key, whileAlive([this, key, price](const Result<Json>& answer) {
                             if (!answer) return app->showNotic(answer.error());
                             app->showArrNotic({{"精灵重置成功!!!", NoticeColor::YELLOW},
                                                {fmt::format("你已经切换为{}", elementName(key)),
                                                 NoticeColor::YELLOW}});
                             // Stands behind the error test, so a refused reset isn't counted as
                             // bought.
                             AnalyseModule::onPurchase("k_NpReset", 1, price);
                             refetch();
                           }));
    });
  }

  void resetTalents() {
    const Player& player = *app->player;
    // With no points spent there is nothing to give back, so neither the question nor the request
    // is made.
    if (player.basevit + player.basestr + player.basesta + player.basespd <= 0) {
      return app->showNotic("你还没加点哦~");
    }
    const std::string question =
        fmt::format("你确定花费 钻石x{} 重置角色的天赋点吗?", talentPrice_);
    // The price is fixed at the question here too, for the same reason as in resetElement().
    confirmPayment(*this, question, [this, price = talentPrice_] {
      app->player->resetAttributes(whileAlive([this, price](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        app->showArrNotic({{"重置天赋点成功!!!", NoticeColor::YELLOW}});
        AnalyseModule::onPurchase("k_AttrReset", 1, price);
        refetch();
      }));
    });
  }

  /// The dialog shows the new values once the role has been fetched, whether or not that worked.
  void refetch() {
    app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) {
      // The dialog may have been closed while the fetch was under way, and a closed page must not
      // be redrawn.
      if (!isClosed()) updateUI_();
    }));
  }

  void rename() {
    // The empty first argument selects the role. The callback changes just the name label, and is
    // bound to this page because the answer may come after the page is gone. No `leave` is needed,
    // since the shortage box that runs it belongs to a pet's rename.
    openChangeName({}, whileAlive([this] { nameLabel_.setText(app->player->name); }), {});
  }

  Label& nameLabel_ = control<Label>("Label_Name");
  // Both prices are 0 until updateUI_() has run, so it has to come before the first question.
  int elementPrice_ = 0;
  int talentPrice_ = 0;
};

}  // namespace

void routes::openResetPage() { showNewPage<ResetPage>(); }

}  // namespace vaxo
