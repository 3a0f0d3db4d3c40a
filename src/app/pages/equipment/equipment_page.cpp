/*
 * Draws the role's sheet from the cached player model: attributes, element bars, figure and the
 * eight worn slots, with reminders on buttons that deserve a tap. Showing the tab first redraws it
 * and then picks the newcomer's next tutorial step. Each Slot reads the model again when tapped
 * and opens either the piece's dialog or the picker, so no piece pointer is kept between redraws.
 * Other code finds the tab's buttons on the screen through getEquipmentPageRect, which goes by way
 * of game_logic.
 */
#include "app/pages/equipment/equipment_page.h"

#include <cmath>
#include <deque>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/pages/equipment/equipment_guide.h"
#include "app/pages/equipment/equipment_info_page.h"
#include "app/pages/equipment/exchange_equipment_page.h"
#include "app/pages/equipment/piece_views.h"
#include "app/pages/equipment/skill_point_page.h"
#include "app/pages/equipment/suits.h"
#include "app/routes.h"
#include "app/ui/figures.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "app/ui/running_light.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

/// The height of a box in which the role's figure keeps its own scale.
constexpr float kPlainFigureBox = 180;
// Ten points fill a bar: 7 points give 70 percent.
constexpr int kPercentPerElementPoint = 10;
/// Up to this many free points are not worth a reminder.
constexpr int kPointsWithoutReminder = 5;
// Counts only before the first reincarnation: level 30 with none is refused, while level 31, or
// any level after a reincarnation, may reset.
constexpr int kLastLevelWithoutReset = 30;
constexpr float kSetPointDialogueY = 100;

/// The red dot and the running light with which a button asks for a tap.
class Reminder {
 public:
  // The layout must hold a node named after the button with "_Dot" added. The light is added to
  // the page itself, not to the button.
  Reminder(CCSConNode& page, const std::string& buttonName)
      : button_(page.control(buttonName)),
        dot_(page.control(buttonName + "_Dot")),
        light_(page.add<RunningLight>()) {
    light_.setVisible(false);
  }

  // Reads the dot and not the light, because during a tutorial a reminder can be lit without its
  // light running.
  bool lit() const { return dot_.visible(); }

  // May be called at every redraw. A light that is already visible is left to run on instead of
  // starting over. If a tutorial held it back, it starts at the first lit call after guidType is
  // cleared.
  void setLit(bool lit) {
    dot_.setVisible(lit);
    if (!lit) {
      light_.stopAllActions();
      light_.setVisible(false);
    } else if (!light_.visible() && !app->guidType) {
      // A tutorial has a light of its own. The page covers the screen, so they share coordinates.
      light_.setVisible(true);
      light_.runAround(button_.worldRect());
    }
  }

 private:
  Node& button_;
  Node& dot_;
  RunningLight& light_;
};

/// One of the eight places around the role.
class Slot {
 public:
  Slot(CCSConNode& page, int number) : Slot(page, number, fmt::format("position{}", number)) {}

  // An empty slot has a null worn piece: it gets the default icon and its caption, and the
  // reminder then weighs the slot's pieces against nothing.
  void refresh(const Player& player) {
    const Equipment* worn = player.wornIn(number_);
    button_.setAllImages(worn ? worn->getImage() : EQUIPMENT_DEFAULT_ICON);
    level_.setText(worn ? fmt::format("{}级", worn->level) : "未穿戴");
    caption_.setVisible(!worn);
    frame_.show(worn, worn && worn->glevel > 0);
    reminder_.setLit(calcMaxCombatEffectivenessEquip(player, pieces(), worn));
  }

 private:
  // The slot's widgets all derive from one name, so slot 3 needs "position3", "position3_Frame",
  // "position3_Dot" and so on in the layout.
  Slot(CCSConNode& page, int number, const std::string& name)
      : number_(number),
        button_(page.control<Button>(name)),
        level_(page.control<Label>(name + "_Level_zebtxwd")),
        caption_(page.control<Label>(name + "_Name_zebtxwd")),
        frame_(page.control<Sprite>(name + "_Frame"), page.control<Sprite>(name + "_Badge")),
        reminder_(page, name) {
    caption_.setText(std::string(EQUIPPOS(number)));
    onClick(button_, [this] { open(); });
  }

  std::vector<const Equipment*> pieces() const {
    return app->player->sortInEquipments(&Equipment::position, number_);
  }

  // Looks the worn piece up at the tap, since it may have changed after the last redraw. The
  // reminder's state is passed on, so the dialog hints at inheriting exactly when the slot was
  // lit.
  void open() const {
    if (const Equipment* worn = app->player->wornIn(number_)) {
      openEquipmentInfo(worn->id, {.isOnPosition = true, .showInheritReminder = reminder_.lit()});
    } else {
      pickPieceToWear(pieces(), nullptr);
    }
  }

  int number_;
  Button& button_;
  Label& level_;
  Label& caption_;
  PieceFrame frame_;
  Reminder reminder_;
};

/// The role's sheet: its figure, what it wears and its attributes.
class EquipmentPage : public TabPage {
 public:
  EquipmentPage() : TabPage("equipment_page") {
    // Slots count from 1, as wornIn and the widget names do.
    for (int number = 1; number <= kEquipSlots; ++number) slots_.emplace_back(*this, number);
    onClick(control("set_point"), openSkillPointPage);
    onClick(control("resetPlayerInfo"), openReset);
    onClick(suitBadge_, explainSuits);
  }

  // The redraw comes first. Free points take precedence over an empty attack slot, and the
  // newcomer's guide ends only when neither is left to deal with. getEquipmentPageRect looks the
  // tab up in game_logic and throws if it isn't there, so the tab must be registered before this
  // runs.
  void ShowPage(bool) override {
    updateUI(false);
    if (app->player->skillpoints > 0) {
      guideTo(GuideKind::kNewUser, getEquipmentPageRect("set_point"), "setpoint",
              kSetPointDialogueY);
    } else if (!app->player->wornIn(kAttackSlot)) {
      guideToAttackSlot();
    } else {
      endGuide(GuideKind::kNewUser);
    }
  }

  void updateUI(bool) override {
    // Skips the whole redraw unless isNewVersion accepts the model's data version, so a change
    // that leaves the version alone doesn't show here.
    if (!isNewVersion(app->game_logic->data_version())) return;
    const Player& player = *app->player;
    showAttributes(player);
    showElements(player);
    showFigure(player);
    for (Slot& slot : slots_) slot.refresh(player);
    talentReminder_.setLit(player.skillpoints > kPointsWithoutReminder);
    suitBadge_.setVisible(calcBuffEquip(player).givesBuff());
  }

 private:
  static void openReset() {
    if (app->player->level <= kLastLevelWithoutReset && app->player->reincarnation < 1) {
      return app->showNotic("30级以后开放重置属性功能");
    }
    routes::openResetPage();
  }

  // Counts the suits anew at the tap and stays silent when they no longer give a buff, even if the
  // badge is still on the screen.
  static void explainSuits() {
    const SuitCounts worn = calcBuffEquip(*app->player);
    if (worn.givesBuff()) showMessage(std::string(EQUIPSUITINFO(worn)));
  }

  void showAttributes(const Player& player) {
    // Rounds up, so 12.1 shows as 13.
    const auto raised = [](double value) { return std::to_string(wholePart(std::ceil(value))); };
    // The value is in percent already and isn't multiplied: 12.5 shows as "12.50 %".
    const auto percent = [](double value) { return fmt::format("{:.2f} %", value); };
    // The first of each pair is also the name of the label in the layout.
    const std::pair<std::string_view, std::string> texts[] = {
        {"hp", raised(player.hp)},
        {"att", raised(player.att)},
        {"def", raised(player.def)},
        {"dex", raised(player.dex)},
        {"cri", percent(player.cri)},
        {"tou", percent(player.tou)},
        {"hit", percent(player.hit)},
        {"dod", percent(player.dod)},
        {"vit", numberText(player.vit)},
        {"str", numberText(player.str)},
        {"sta", numberText(player.sta)},
        {"spd", numberText(player.spd)},
        {"skillpoints", numberText(player.skillpoints)},
        {"combateffectiveness", numberText(player.combateffectiveness)},
    };
    for (const auto& [label, text] : texts) control<Label>(label).setText(text);

    level_.setText(fmt::format("{} 转 {} 级", player.reincarnation, player.level));
    level_.setColor(REIN_TXT_COLOR(player.reincarnation));
  }

  void showElements(const Player& player) {
    const std::pair<std::string, double> elements[] = {
        {"npoe", player.npoe}, {"npoo", player.npoo}, {"npof", player.npof}, {"npow", player.npow}};
    for (const auto& [key, points] : elements) {
      control<Label>(key + "_zebtxwd").setText(numberText(points));
      control<LoadingBar>(key + "_Bar").setPercent(points * kPercentPerElementPoint);
    }
  }

  void showFigure(const Player& player) {
    // The figure is rebuilt only when the role's image or mount differs from the last one drawn.
    // look_ starts empty, so the first call always builds. A new field of RoleLook that alters the
    // figure must join this comparison.
    const RoleLook look = player.getRoleLook();
    if (look_ && look_->roleImageId == look.roleImageId && look_->mount == look.mount) return;
    look_ = look;
    // Takes the old figure out first, or the new one would stand on top of it.
    figureBox_.removeAllChildren();
    const Size box = figureBox_.size();
    // Scales with the box's height: a box 270 high gives 1.5.
    centreFigure(figureBox_.addChild(getRoleArmature(player)), box, box.height / kPlainFigureBox);
  }

  Label& level_ = control<Label>("Role_Level");
  Node& figureBox_ = control("Role_Box");
  Node& suitBadge_ = control("Suit_Badge");
  Reminder talentReminder_{*this, "set_point"};
  /// Their buttons point back at them, so they must never move.
  std::deque<Slot> slots_;
  std::optional<RoleLook> look_;
};

}  // namespace

// Throws rather than return an empty rectangle, which a guide would take for a real place on the
// screen.
Rect getEquipmentPageRect(std::string_view name) {
  const TabPage* tab = app->game_logic->page(TabId::equipment_page);
  if (!tab) throw ProgrammingError("the equipment tab has not been shown");
  return tab->control(name).worldRect();
}

std::unique_ptr<TabPage> routes::makeEquipmentPage() { return std::make_unique<EquipmentPage>(); }

}  // namespace vaxo
