// The manor panel: the four manors and their holders. While the weekly contest runs, the leader of
// a family without a manor challenges a holder, and a fought manor offers its report.

#include <array>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/contest_answers.h"
#include "app/pages/family/family_battle_report_page.h"
#include "app/pages/family/family_battle_setting_page.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_pet_cells.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr std::string_view MANORSTR =
    "四大庄园传承远古，其历史可以追溯到上古年代，历经历史更迭而依然屹立不倒，"
    "是Vaxo世界的象征，更是Vaxo世界土著的精神支柱";
constexpr std::string_view MANORINTRO =
    "每周庄园争霸会选出四个庄园家族，"
    "光明精灵庄园家族获得直接骑乘黑暴资格，"
    "黑暗精灵庄园家族获得直接骑乘黑虎资格。\n"
    "骑乘限制：当家族成员退出，家族更换精灵，家族不为庄园家族时，"
    "对应的骑宠资格会被强制取消！";
constexpr std::size_t kRows = 4;

std::string manorIcon(ManorKind manor) {
  // clang-format off
  switch (manor) {
    case ManorKind::kWind:  return ROOT_DIRECTORY + "family/manor_wind.png";
    case ManorKind::kFire:  return ROOT_DIRECTORY + "family/manor_fire.png";
    case ManorKind::kOcean: return ROOT_DIRECTORY + "family/manor_ocean.png";
    case ManorKind::kEarth: return ROOT_DIRECTORY + "family/manor_earth.png";
    case ManorKind::kNone:  break;
  }
  // clang-format on
  return ROOT_DIRECTORY + "family/manor_none.png";
}

/// One manor, with its holder and what the contest has made of it.
class FamilyManorListEachPage final : public CCSConNode {
 public:
  FamilyManorListEachPage() : CCSConNode("family_manor_listeach") {
    setLightVisible(false);
    // Taps on the root select the row; the panel attaches that handler.
    rootNode().setTouchEnabled(true);
    onClick(control("Btn_Challenge"), [this] { challenge(); });
    onClick(control("Btn_Report"), [this] { report(); });
  }

  void updateUI(const ManorEntry& info, const std::string& manorbattle) {
    // A copy is kept because the challenge and report buttons are tapped later and take the
    // family's id and name from it.
    info_ = info;
    const bool running = manorbattle == "start";
    control<Label>("Manor_Name")
        .setText(info.manor == ManorKind::kNone ? "庄园名称" : std::string(manorName(info.manor)));
    control<Sprite>("Manor_Icon").setImage(manorIcon(info.manor));
    control<Label>("Manor_Family").setText(info.name.value_or("家族名称"));
    control<Label>("Manor_Level").setText(fmt::format("{}级", info.lv));
    // Three things must hold: the role's family has no manor, this manor waits for a challenger
    // and the contest runs. The report button below needs no running contest.
    control("Btn_Challenge").setVisible(!familyHoldsManor() && info.battle == "wait" && running);
    control("Manor_Ready").setVisible(info.battle == "ready" && running);
    control("Btn_Report").setVisible(info.battle == "report");
  }

  void setLightVisible(bool flag) { control("Manor_Light").setVisible(flag); }
  const ManorEntry& info() const { return info_; }

 private:
  void challenge();
  void report();

  ManorEntry info_;
};

void FamilyManorListEachPage::challenge() {
  if (!FamilyState::current().ownFamily()) return;
  // Checked at the tap, since the button also shows for members who are not the leader.
  if (!isFamilyLeader()) return app->showNotic("只有族长才能发起挑战");
  const auto question = fmt::format("你是否确认向 四大庄园之【{}】->【{}】发起挑战？",
                                    manorName(info_.manor), info_.name.value_or(""));
  confirm(*this, question, [this] {
    app->player->serverForFamilyManorChallenge(info_.fid.value_or(""),
                                               whileAlive([this](const Result<Json>& done) {
                                                 if (!done) return app->showNotic(done.error());
                                                 app->showNotic("发起挑战成功,快去备战吧");
                                                 // The list is not fetched again here, so the row is
                                                 // switched by hand from the button to the ready
                                                 // mark, as updateUI would draw it for "ready".
                                                 control("Btn_Challenge").setVisible(false);
                                                 control("Manor_Ready").setVisible(true);
                                               }));
  });
}

void FamilyManorListEachPage::report() {
  openKeptReport(&FamilyReportCaches::manors, info_.fid.value_or(""),
                 &Player::serverForFamilyManorReport);
}

// Opening starts in updateFamilyManor_, which clears the old selection and asks the server; show()
// then stores the answer, fills pets and rows and at the end brings the panel up. The node is kept
// between openings, so whatever an opening must not inherit has to be reset there.
class FamilyManorPanel final : public CCSConNode {
 public:
  FamilyManorPanel();

  /// `show` opens the panel, and otherwise returns to the menu.
  void updateFamilyManor_(bool shown);
  void setManorPets(const std::shared_ptr<FamilyFightSetting>& setting);

 private:
  void select(std::size_t row);
  void show(FamilyManorAnswer answer);

  std::array<FamilyManorListEachPage*, kRows> rows_{};
  std::array<FamilyPetBattleTypeItem*, kFightSlots> pets_{};
  std::optional<std::size_t> selected_;
  std::optional<FamilyManorAnswer> held_;
  Label& tip_ = control<Label>("Manor_Tip");
};

FamilyManorPanel::FamilyManorPanel() : CCSConNode("family_manor_panel") {
  onClick(control("Btn_Back"),
          [] { FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu); });
  onClick(control("Btn_Q"), [] { showMessage(std::string(MANORINTRO)); });
  onClick(control("Btn_Setting"), [this] {
    // Until the first answer there is no setting to edit, so the tap does nothing.
    if (!held_) return;
    openFamilyBattleSetting(FamilyFightKind::manor, held_->fightsetting,
                            whileAlive([this](const auto& setting) { setManorPets(setting); }));
  });
  for (std::size_t row = 0; row < kRows; ++row) {
    // Controls are numbered from 1 and the arrays from 0: row 0 goes into Manor_Row_01.
    auto& cell = control("Manor_Row_0" + std::to_string(row + 1))
                     .addChild(std::make_unique<FamilyManorListEachPage>());
    cell.setVisible(false);
    cell.rootNode().onTap([this, row] { select(row); });
    rows_.at(row) = &cell;
  }
  for (std::size_t slot = 0; slot < pets_.size(); ++slot) {
    auto& cell = control("Manor_Pet_0" + std::to_string(slot + 1))
                     .addChild(std::make_unique<FamilyPetBattleTypeItem>());
    cell.setVisible(false);
    pets_.at(slot) = &cell;
  }
}

void FamilyManorPanel::updateFamilyManor_(bool shown) {
  if (!shown) return FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu);
  selected_.reset();
  tip_.setText(std::string(MANORSTR));
  for (FamilyManorListEachPage* row : rows_) row->setLightVisible(false);
  // The panel comes up only when an answer arrives; after an error the tab stays on what it
  // showed.
  app->player->serverForFamilyManor(whileAlive([this](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    show(FamilyManorAnswer::read(*answer));
  }));
}

void FamilyManorPanel::show(FamilyManorAnswer answer) {
  held_ = std::move(answer);
  const bool running = held_->manorbattle == "start";
  // While the contest runs, exactly one of two marks is shown: the fight background if a family is
  // named, or else the no-fight one. Outside the contest both are hidden.
  const bool fights = running && !held_->fightfamily.empty();
  control<Label>("Manor_Fight").setText(held_->fightfamily);
  control("Manor_Fight_Bg").setVisible(fights);
  control("Manor_NoFight").setVisible(running && !fights);

  setManorPets(held_->fightsetting);
  for (std::size_t row = 0; row < kRows; ++row) {
    // An answer with three manors fills rows 0 to 2 and hides row 3; entries past the fourth are
    // not drawn.
    const bool shown = row < held_->manors.size();
    rows_.at(row)->setVisible(shown);
    if (shown) rows_.at(row)->updateUI(held_->manors[row], held_->manorbattle);
  }
  FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::manor);
}

void FamilyManorPanel::select(std::size_t row) {
  // A second tap on the row keeps it selected, and its tip stays.
  if (selected_ == row) return;
  if (selected_) rows_.at(*selected_)->setLightVisible(false);
  rows_.at(row)->setLightVisible(true);
  selected_ = row;
  // Before the first answer held_ is empty, and a row past the end of the list has no manor to
  // tell of.
  if (!held_ || row >= held_->manors.size()) return;

  const ManorEntry& manor = held_->manors[row];
  // The entry's own state picks the tip, whether or not the contest runs; a state other than these
  // three falls back to the general text.
  if (manor.battle == "wait") {
    tip_.setText(fmt::format("该庄园上周击败了【{}】家族", manor.fightfamily));
  } else if (manor.battle == "ready") {
    tip_.setText(fmt::format("该庄园已经被【{}】家族发起挑战", manor.fightfamily));
  } else if (manor.battle == "report") {
    tip_.setText(fmt::format("该庄园击败了【{}】家族", manor.fightfamily));
  } else {
    tip_.setText(std::string(MANORSTR));
  }
}

void FamilyManorPanel::setManorPets(const std::shared_ptr<FamilyFightSetting>& setting) {
  // No setting means no redraw: the pets already shown stay.
  if (!setting) return;
  const int count = slotCount(FamilyFightKind::manor, familyHoldsManor());
  for (int slot = 1; slot <= kFightSlots; ++slot) {
    FamilyPetBattleTypeItem& cell = *pets_.at(slot - 1);
    cell.setVisible(slot <= count);
    // Slots in use are blanked first, so a pet that has left the setting does not linger in its
    // cell.
    if (slot <= count) cell.updateUI(nullptr);
  }
  for (const FamilyFightPet& entry : setting->pets) {
    // Slot indexes start at 1. With a count of 3, index 2 goes to pets_[1] and index 4 is skipped,
    // since its cell is hidden.
    if (entry.index <= count) pets_.at(entry.index - 1)->updateUI(&entry);
  }
  // Done after the loops, which may have hidden or filled this cell: the leader of a family with a
  // manor gets the guard slot shown regardless of the count.
  if (familyHoldsManor() && isFamilyLeader()) {
    FamilyPetBattleTypeItem& guard = *pets_.at(kGuardSlot - 1);
    guard.setVisible(true);
    guard.updateUI(nullptr);
    guard.updateUIbyFamilyPet(setting->familypet);
  }
}

}  // namespace

void routes::openFamilyManors() {
  FamilyMainPage::current().panel<FamilyManorPanel>(FamilyPanel::manor).updateFamilyManor_(true);
}

}  // namespace vaxo
