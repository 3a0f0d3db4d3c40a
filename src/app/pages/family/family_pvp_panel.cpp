// The family-fight panel: the contest's groups, two a page, the time until the next contest, the
// own family's opponent or final place, and the member's line-up.

#include <array>

#include <fmt/core.h>

#include "app/config/text_helpers.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/contest_answers.h"
#include "app/pages/family/family_battle_report_page.h"
#include "app/pages/family/family_battle_setting_page.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_pet_cells.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr std::string_view PVPINTRO =
    "一共32个家族分5天进行分组淘汰赛排名！前6名可以挑战庄园家族! "
    "准备时间：早上10点至下午16点，17点准时开战! "
    "攻方和守方：每人可配置3只宠物，宠物和人均可选择站位前排/站位后排。";
constexpr int kGroupsAPage = 2;

/// One group of the contest.
class FamilyPvpListEachPage final : public CCSConNode {
 public:
  // A new row shows none of its nodes until updateUI fills it.
  FamilyPvpListEachPage() : CCSConNode("family_pvp_listeach") {
    hideAll();
    onClick(control("Btn_Report"), [this] { report(); });
  }

  void updateUI(const FamilyFightEntry& info);

 private:
  void hideAll();
  void report();

  std::optional<FamilyFightEntry> info_;
};

// Takes away the nodes of both forms a row can have. Rows are reused from page to page, so without
// this a mark or level of the previous group would stay beside the new names.
void FamilyPvpListEachPage::hideAll() {
  for (const char* name : {"Group_Index", "Family_Name_1", "Family_Name_2", "Mark_Win", "Mark_Lost",
                           "Family_Level_1", "Family_Level_2", "Btn_Report"}) {
    control(name).setVisible(false);
  }
}

void FamilyPvpListEachPage::updateUI(const FamilyFightEntry& info) {
  hideAll();
  info_ = info;
  // Decides the form of the row: a group that is over gets win and lost marks and the report
  // button, while one in any other state gets the families' level images.
  const bool fought = info.battletype == "over";
  control("Btn_Report").setVisible(fought);
  auto& group = control<Label>("Group_Index");
  group.setVisible(true);
  group.setText(fmt::format("{}组", info.index));

  const auto name = [this](int side, const std::string& text) {
    auto& label = control<Label>(fmt::format("Family_Name_{}", side));
    label.setVisible(true);
    label.setText(text);
  };
  if (fought) {
    // The winner goes to side 1 and the loser to side 2, whatever their order in the list. With a
    // lost A before a winning B, B is written to Family_Name_1 and A to Family_Name_2.
    for (const GroupFamily& family : info.familys) {
      control(family.win ? "Mark_Win" : "Mark_Lost").setVisible(true);
      name(family.win ? 1 : 2, family.name);
    }
    return;
  }
  // Sides count from 1 like the node names, hence the side - 1 below. A group with a single family
  // fills side 1 and leaves side 2 hidden, and an empty group shows just its number.
  for (int side = 1; side <= 2 && side <= std::ssize(info.familys); ++side) {
    const GroupFamily& family = info.familys[side - 1];
    name(side, family.name);
    auto& level = control<Sprite>(fmt::format("Family_Level_{}", side));
    level.setVisible(true);
    level.setImage(FAMILYSHOWINFO_RES::levelimage(family.familylv));
  }
}

void FamilyPvpListEachPage::report() {
  if (!info_) return;
  openKeptReport(&FamilyReportCaches::fights, info_->pvpid.value_or(""),
                 &Player::serverForFamilyFightReport);
}

class FamilyPvpPanel final : public CCSConNode {
 public:
  FamilyPvpPanel();

  /// `show` opens the panel, and otherwise returns to the menu.
  void updateFamilyPvp_(bool show);
  void turnPvpPage(int step);
  void setPvpPets(const std::shared_ptr<FamilyFightSetting>& setting);

 private:
  void show(FamilyBattleAnswer answer);
  void startCountdown(std::int64_t left);

  // The cells belong to the nodes they were added to; these pointers serve to reach them again.
  std::array<FamilyPvpListEachPage*, kGroupsAPage> rows_{};
  std::array<FamilyPetBattleTypeItem*, kFightSlots> pets_{};
  // The last answer, empty until the first one comes. Turning pages reads the groups from here
  // without another request.
  std::optional<FamilyBattleAnswer> held_;
  int page_ = 1;
  Timer countdown_;
  Label& startTip_ = control<Label>("Pvp_Start");
};

FamilyPvpPanel::FamilyPvpPanel() : CCSConNode("family_pvp_panel") {
  startTip_.setVisible(false);
  control("Pvp_Bonus").setVisible(false);
  control<Label>("Pvp_Opponent").setText("暂无对战家族");
  onClick(control("Btn_Back"), [this] { updateFamilyPvp_(false); });
  onClick(control("Btn_Q"), [] { showMessage(std::string(PVPINTRO)); });
  onClick(control("Btn_BeforePage"), [this] { turnPvpPage(-1); });
  onClick(control("Btn_NextPage"), [this] { turnPvpPage(1); });
  onClick(control("Btn_Setting"), [this] {
    // Until an answer has come there is no line-up to hand over, so the settings page gets null.
    // The callback redraws the pet slots with the line-up it is given.
    openFamilyBattleSetting(FamilyFightKind::fight, held_ ? held_->setting : nullptr,
                            whileAlive([this](const auto& setting) { setPvpPets(setting); }));
  });
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    rows_.at(row) = &control("Pvp_Group_0" + std::to_string(row + 1))
                         .addChild(std::make_unique<FamilyPvpListEachPage>());
  }
  for (std::size_t slot = 0; slot < pets_.size(); ++slot) {
    pets_.at(slot) = &control("Pvp_Pet_0" + std::to_string(slot + 1))
                          .addChild(std::make_unique<FamilyPetBattleTypeItem>());
  }
}

void FamilyPvpPanel::updateFamilyPvp_(bool shown) {
  // Stops the old countdown on opening as well as on leaving, so that it does not go on writing
  // the start tip until the new answer comes. show() starts another if one is needed.
  countdown_.cancel();
  FamilyMainPage& tab = FamilyMainPage::current();
  if (!shown) return tab.updateFamilyPanels_(FamilyPanel::menu);
  app->player->serverForFamilyBattle(whileAlive([this](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    show(FamilyBattleAnswer::read(*answer));
  }));
  // The panel is switched to without waiting for the answer. If the request fails, a notice
  // appears and the panel stays open with what it had.
  tab.updateFamilyPanels_(FamilyPanel::pvp);
}

void FamilyPvpPanel::show(FamilyBattleAnswer answer) {
  // Must come before turnPvpPage, which returns at once while there is no held answer.
  held_ = std::move(answer);
  page_ = 1;
  // A step of 0 passes both edge checks, so this draws page 1. With no groups at all it hides both
  // cells.
  turnPvpPage(0);

  // Seconds until the next contest. A start that has been reached gives 0 or less, and then the
  // tip stays hidden and no timer runs.
  const std::int64_t left = held_->pvpbattle - Clock::current().now();
  startTip_.setVisible(left > 0);
  if (left > 0) startCountdown(left);

  // A final place and an opponent exclude each other on the panel: a pvpbonus above 0 shows the
  // place and hides the opponent's background and the pets' title.
  const bool placed = held_->pvpbonus > 0;
  control("Pvp_Opponent_Bg").setVisible(!placed);
  control("Pvp_Pets_Title").setVisible(!placed);
  control("Pvp_Bonus").setVisible(placed);
  if (placed) {
    control<Label>("Pvp_Bonus")
        .setText("恭喜你的家族在此次比赛中获得第" + numberText(held_->pvpbonus) + "名");
  } else {
    control<Label>("Pvp_Opponent")
        .setText(held_->fightfamily.empty() ? "暂无对战家族" : "对战：" + held_->fightfamily);
  }
  setPvpPets(held_->setting);
}

void FamilyPvpPanel::startCountdown(std::int64_t left) {
  const auto draw = [this](std::int64_t seconds) {
    startTip_.setText("下一次比赛开始时间：" + timeFormatBySec(seconds));
  };
  draw(left);
  // The timer keeps its own copy of the seconds, which is why the lambda is mutable. From left = 2
  // the tip shows 2 at once, 1 after a second, and is hidden when the next tick reaches 0.
  countdown_ = every(1, [this, left, draw]() mutable {
    // The countdown has no use once the player is gone, so it ends itself.
    if (!app->player) return countdown_.cancel();
    --left;
    if (left > 0) return draw(left);
    startTip_.setVisible(false);
    countdown_.cancel();
  });
}

void FamilyPvpPanel::turnPvpPage(int step) {
  if (!held_) return;
  const int groups = static_cast<int>(held_->fights.size());
  if (step < 0 && page_ <= 1) return app->showNotic("已经是第一页了");
  // With 5 groups, page 2 covers 4 of them and can be left forwards, while page 3 covers up to 6
  // and counts as the last. The check comes before page_ changes, so a refused step leaves the
  // page as it was.
  if (step > 0 && page_ * kGroupsAPage >= groups) return app->showNotic("已经是最后一页了");
  page_ += step;
  for (int row = 0; row < kGroupsAPage; ++row) {
    // Places count from 1 through all pages: page 2 holds places 3 and 4. A place past the last
    // group hides its cell.
    const int place = (page_ - 1) * kGroupsAPage + row + 1;
    FamilyPvpListEachPage& cell = *rows_.at(row);
    cell.setVisible(place <= groups);
    if (place > groups) continue;
    FamilyFightEntry& entry = held_->fights[place - 1];
    // The number is written before updateUI, because the row takes its group title from it.
    entry.index = place;
    cell.updateUI(entry);
  }
}

void FamilyPvpPanel::setPvpPets(const std::shared_ptr<FamilyFightSetting>& setting) {
  // Without a setting the slots keep what they show.
  if (!setting) return;
  // Empties each slot first, since the entries below need not cover them all, and a pet taken out
  // of the line-up would otherwise remain.
  for (FamilyPetBattleTypeItem* cell : pets_) {
    cell->setVisible(true);
    cell->updateUI(nullptr);
  }
  // Entry indexes count from 1, so index 1 goes to the first slot. An index outside the slots
  // makes at() throw.
  for (const FamilyFightPet& entry : setting->pets) pets_.at(entry.index - 1)->updateUI(&entry);
}

}  // namespace

void routes::openFamilyFights() {
  FamilyMainPage::current().panel<FamilyPvpPanel>(FamilyPanel::pvp).updateFamilyPvp_(true);
}

}  // namespace vaxo
