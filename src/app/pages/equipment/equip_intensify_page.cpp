// Strengthening a piece one attempt at a time, with a luck pet and, from some level on, wings.

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "app/my_app.h"
#include "app/pages/equipment/piece_views.h"
#include "app/pages/equipment/upgrade_dialog.h"
#include "app/pages/equipment/upgrade_texts.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr auto kNoLuckPet = "请先选择你的强化宠物";

/// What the server said of the next attempt on the piece at one level with one luck pet. It holds
/// only while both are unchanged, so that a box never quotes another attempt's price.
struct IntensifyPreview {
  // The preview's key: previewIsCurrent() compares this pet and level with the dialog's present
  // ones, and the costs mean nothing without that match.
  Guid luckPet;
  int strengthlevel = 0;
  IntensifyCosts costs;
};

/// The costs of a preview answer; none when a cost is missing or negative.
std::optional<IntensifyCosts> readCosts(const Json& answer) {
  // An absent money or stone becomes -1, so the one minimum test below rejects missing and
  // negative costs alike: money 500 without a stone entry brings the minimum below 0 and yields
  // nullopt. A cost of 0 passes, and strCurEquip() relies on that for wing and gold.
  const auto money = answer["money"].integer();
  const auto stone = answer["stone"].integer();
  const IntensifyCosts costs{.money = money.value_or(-1),
                             .stone = stone.value_or(-1),
                             .wing = amountOf(answer["wing"]),
                             .gold = amountOf(answer["gold"])};
  if (std::min({costs.money, costs.stone, costs.wing, costs.gold}) < 0) return std::nullopt;
  return costs;
}

IntensifyHoldings holdingsOf(const Player& player) {
  return {.scoin = player.scoin,
          .stones = player.getProertyNumByQZID(item::kIntensifyStone),
          .wings = player.getProertyNumByQZID(item::kGuardianWing),
          .golden = player.getProertyNumByQZID(item::kGoldenWing)};
}

/// Takes what an attempt spent off the model that sent it. Spent amounts below 0 are ignored.
void takeCosts(Player& sender, Protection kind, const Json& answer) {
  // The amount is subtracted from what the player holds, so a negative one would add to it; -5
  // counts as 0 here.
  const auto spent = [&](const char* key) {
    return std::max<std::int64_t>(0, amountOf(answer[key]));
  };
  sender.scoin -= spent("money");
  sender.addProertyNum(item::kIntensifyStone, -spent("stone"));
  // Wings leave the bag only for the protection that was chosen, whatever other amounts the answer
  // carries.
  if (kind == Protection::kSave) sender.addProertyNum(item::kGuardianWing, -spent("wing"));
  if (kind == Protection::kGold) sender.addProertyNum(item::kGoldenWing, -spent("gold"));
}

class EquipIntensify final : public PieceUpgradeDialog {
 public:
  explicit EquipIntensify(routes::PieceUpgrade piece)
      : PieceUpgradeDialog("equip_intensify_page", 255, std::move(piece)) {
    helpButton(PAGE_INFO("equipintensifypage"));
    onClick(luckPetButton_, [this] { pickLuckPet(); });
    onClick(control("Btn_Intensify"), [this] { strCurEquip(Protection::kNone); });
    onClick(control("Btn_Guard_Intensify"), [this] { strCurEquip(Protection::kSave); });
    onClick(control("Btn_Gold_Intensify"), [this] { strCurEquip(Protection::kGold); });
    onClick(control("Btn_Buy_Coin"), [this] { goToShop(); });
    onClick(control("Btn_Buy_Stone"), [this] { goToShop(); });
    luckLine_.setText("运气指数");
    showAfterSuccess(false);
  }

 private:
  // Redraws what depends on the player and the piece. The cost labels are reset to 0 only while
  // there has been no preview; afterwards they keep the last previewed price until showPreview()
  // replaces it.
  void onModelChanged(const Equipment& piece) override {
    const Player& player = *app->player;
    stoneHeld_.setText(fmt::format("现有：{}", player.getProertyNumByQZID(item::kIntensifyStone)));
    coinHeld_.setText(fmt::format("现有：{}", player.scoin));
    wingsHeld_.setText(fmt::format("x{}", player.getProertyNumByQZID(item::kGuardianWing)));
    goldenHeld_.setText(fmt::format("x{}", player.getProertyNumByQZID(item::kGoldenWing)));
    if (!preview_) {
      stoneCost_.setText("0");
      coinCost_.setText("0");
    }
    showHead(piece);
    showLines(currentLines_, currentStatLines(piece));
    currentTitle_.setText(fmt::format("当前 +{} 属性", piece.strengthlevel));
  }

  void pickLuckPet() {
    const auto picked = whileAlive([this](const Pet& pet) { pickLuckyPet_(pet.id); });
    showNewPage<PvPPetPickPage>(picked, std::nullopt, PetPickMode::all);
  }

  void pickLuckyPet_(const Guid& pet) {
    // Picking the same pet again keeps its preview. After a failed preview luckPet_ is empty, so
    // the same pet then gets past this test and is asked for anew.
    if (pet == luckPet_) return;
    luckPet_ = pet;
    _rfPreviewData();
  }

  /// The preview for the luck pet and the piece's level now.
  bool previewIsCurrent() const {
    const Equipment* current = piece();
    return preview_ && current && preview_->luckPet == luckPet_ &&
           preview_->strengthlevel == current->strengthlevel;
  }

  void _rfPreviewData() {
    const Equipment* current = piece();
    // Only one preview request runs at a time. If pet B is picked while A's answer is pending,
    // this call returns at once, and the answer for A finds that the pet has changed and asks for
    // B.
    if (!current || luckPet_.empty() || previewing_) return;
    previewing_ = true;
    const IntensifyPreview asked{.luckPet = luckPet_, .strengthlevel = current->strengthlevel};
    const auto answered = whileAlive([this, asked](const Result<Json>& answer) {
      // Must be cleared before the repeat below, since _rfPreviewData() returns at once while it
      // is set and the newer pet or level would never be asked for.
      previewing_ = false;
      if (isClosed()) return;
      // Another pet was picked, or the piece changed, while this was previewed.
      const Equipment* now = piece();
      if (asked.luckPet != luckPet_ || (now && now->strengthlevel != asked.strengthlevel)) {
        return _rfPreviewData();
      }
      showPreview(asked, answer);
    });
    // The same call serves preview and attempt: the fourth argument is true here and false in
    // attempt(). The request names no protection, yet its answer prices both kinds of wings, so
    // one preview covers all three buttons.
    app->player->getEquipStr(pieceGuid(), luckPet_, false, true, Protection::kNone, answered);
  }

  // Checks the costs before touching any label, so a refused or incomplete answer leaves the
  // earlier display as it was.
  void showPreview(IntensifyPreview asked, const Result<Json>& answer) {
    const auto costs = answer ? readCosts(*answer) : std::nullopt;
    if (!costs) {
      app->showNotic(answer ? kRequestFailed : answer.error());
      // With no pet set, strCurEquip() asks the player to choose one instead of repeating the
      // request on each press.
      luckPet_.clear();
      return;
    }
    if (const Pet* pet = app->player->pets.find(asked.luckPet)) {
      luckPetButton_.setAllImages(pet->getImage());
    }
    asked.costs = *costs;
    preview_ = asked;

    const std::string_view word = luckWord((*answer)["rate"].number().value_or(-1));
    luckLine_.setText(fmt::format("运气指数:{}", word));
    stoneCost_.setText(std::to_string(costs->stone));
    coinCost_.setText(std::to_string(costs->money));

    const Json& equip = (*answer)["equip"];
    afterTitle_.setText(fmt::format("强化后 +{} 属性", equip["strengthlevel"].toInt().value_or(0)));
    showAfterSuccess(true);
    showLines(afterLines_, previewStatLines(equip));
  }

  // Hiding also empties the lines, but showing doesn't fill them; the caller has to do that, as
  // showPreview() does.
  void showAfterSuccess(bool shown) {
    afterTitle_.setVisible(shown);
    if (!shown) showLines(afterLines_, {});
  }

  // Checks in order that there is a piece, a pet, a matching preview and a price for the
  // protection, and only then asks. With an outdated preview the press merely requests a new one,
  // and the player has to press again once it has come.
  void strCurEquip(Protection kind) {
    const Equipment* current = piece();
    if (!current) return;
    if (luckPet_.empty()) return app->showNotic(kNoLuckPet);
    // A confirmation quotes only a price that the server gave for this very attempt.
    if (!previewIsCurrent()) return _rfPreviewData();
    const IntensifyCosts costs = preview_->costs;
    // The level isn't compared here: a wing cost of 0 in the preview is what marks this protection
    // as unavailable for the attempt. Gold below works the same way.
    if (kind == Protection::kSave && costs.wing <= 0) {
      return app->showNotic("强化7级以上才可使用守护之翼!");
    }
    if (kind == Protection::kGold && costs.gold <= 0) {
      return app->showNotic("强化9级以上才可使用黄金之翼!");
    }

    const std::string question = intensifyQuestion(
        kind, costs, current->name, current->strengthlevel, holdingsOf(*app->player));
    // The quoted costs and the present level are copied into the callback, because the preview and
    // the piece can change while the box is open. Holdings are read again on confirming, so coins
    // spent in the meantime count.
    confirm(*this, question, [this, kind, costs, before = current->strengthlevel] {
      if (const auto shortage = intensifyShortage(kind, costs, holdingsOf(*app->player))) {
        return offerShop(*shortage);
      }
      AnalyseModule::onUse(kind == Protection::kNone ? "kNormalIntensify" : "kEchelonIntensify");
      attempt(kind, before);
    });
  }

  void attempt(Protection kind, int before) {
    // What was paid for is patched, announced and shown in the detail dialog even when this dialog
    // has closed meanwhile; only the redraw and the next preview belong to it.
    const auto redraw = whileAlive([this] {
      if (isClosed()) return;
      updateUI_();
      _rfPreviewData();
    });
    // Captures values and never the dialog itself, which may be gone when the answer comes. The
    // player is kept from the time of sending, so the costs come off the one who paid even if
    // app->player has been replaced by then.
    const auto attempted = [kind, before, redraw, sender = app->player, worn = openedOnWornPiece(),
                            refreshDetail = detailRefresher()](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // A worn piece has the role's data refreshed, so nothing is deducted by hand; for a piece in
      // the bag the spent amounts are taken off the model directly.
      if (worn) {
        app->game_logic->refreshRoleData();
      } else {
        takeCosts(*sender, kind, *answer);
        refetchUnlessCounted(sender, item::kIntensifiedTask);
      }
      const int after = (*answer)["equip"]["strengthlevel"].toInt().value_or(0);
      app->showArrNotic({intensifyOutcome(kind, before, after, *answer)});
      refreshDetail();
      redraw();
    };
    // Bound to game_logic rather than to this dialog, so closing the dialog doesn't drop the
    // answer to a paid attempt.
    app->player->getEquipStr(pieceGuid(), luckPet_, false, false, kind,
                             app->game_logic->whileAlive(attempted));
  }

  // Empty until a pet is picked, and again after a failed preview.
  Guid luckPet_;
  std::optional<IntensifyPreview> preview_;
  bool previewing_ = false;

  Button& luckPetButton_ = control<Button>("Btn_LuckPet");
  Label& luckLine_ = control<Label>("Luck_Line");
  Label& stoneCost_ = control<Label>("Stone_Cost");
  Label& stoneHeld_ = control<Label>("Stone_Held");
  Label& coinCost_ = control<Label>("Coin_Cost");
  Label& coinHeld_ = control<Label>("Coin_Held");
  Label& wingsHeld_ = control<Label>("Wing_Held");
  Label& goldenHeld_ = control<Label>("Golden_Held");
  Label& currentTitle_ = control<Label>("Current_Title");
  Label& afterTitle_ = control<Label>("After_Title");
  std::array<Label*, 3> currentLines_{&control<Label>("Current_Stat_1"),
                                      &control<Label>("Current_Stat_2"),
                                      &control<Label>("Current_Stat_3")};
  std::array<Label*, 3> afterLines_{&control<Label>("After_Stat_1"),
                                    &control<Label>("After_Stat_2"),
                                    &control<Label>("After_Stat_3")};
};

}  // namespace

void routes::openEquipIntensify(const PieceUpgrade& piece) {
  if (!app->player->equips.contains(piece.guid)) return;
  showNewPage<EquipIntensify>(piece);
}

}  // namespace vaxo
