/*
 * Lets the player spread free talent points over four talents, see what each choice would do, and
 * send the result to the server. Taps on the step and scheme buttons change a local plan, and the
 * labels of the touched talents and the stats they feed are rewritten from it. Nothing reaches the
 * player's record until the plan is confirmed in a message box and the server has answered. From
 * the submit tap until then the editing buttons ignore taps, so the plan that was confirmed is the
 * plan that is sent.
 */
#include "app/pages/equipment/skill_point_page.h"

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/equipment/equipment_guide.h"
#include "app/pages/equipment/talent_plan.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

using enum Stat;

/// What the names of a stat's controls begin with, in the order of `Stat`.
constexpr std::array<std::string_view, 12> kStatKeys{"vit", "str", "sta", "spd", "hp",  "att",
                                                     "def", "dex", "hit", "dod", "tou", "cri"};

// Each talent has one button per step, such as "vit_Add5" and "vit_Add20".
constexpr std::array kSteps{5, 20};

// A button that hands two talents to TalentPlan::allot, which decides how the points are divided.
struct Scheme {
  std::string_view button;
  Stat main;
  Stat side;
};
constexpr Scheme kSchemes[] = {
    {"allot_ATT", str, spd},
    {"allot_DEF", sta, str},
    {"allot_VIT", vit, sta},
    {"allot_AGL", spd, str},
};

constexpr float kAutoAllotDialogueY = 50;

// Joins a stat's key and a role, so `hp` with "Value" gives "hp_Value". A stat past the end of
// kStatKeys would read outside the array.
std::string controlName(Stat stat, std::string_view role) {
  return fmt::format("{}_{}", kStatKeys[static_cast<std::size_t>(stat)], role);
}

class SkillPointPage : public CCSNode {
 public:
  SkillPointPage() : CCSNode("skill_point_page", kDimmed) {
    for (const Stat talent : kTalents) {
      for (const int points : kSteps) {
        whileEditing(controlName(talent, fmt::format("Add{}", points)), [this, talent, points] {
          cur_add.add(talent, points);
          preview(talent);
        });
      }
    }
    for (const Scheme& scheme : kSchemes) {
      whileEditing(scheme.button, [this, scheme] {
        cur_add.allot(scheme.main, scheme.side);
        // Both talents are previewed, as either may have changed. A stat fed by both is just
        // written twice.
        preview(scheme.main);
        preview(scheme.side);
      });
    }
    whileEditing("Btn_Reset", [this] { resetPlan(); });
    whileEditing("Btn_Submit", [this] { submit(); });
    onClick(control("Btn_Back"), [this] { close(); });
    helpButton(PAGE_INFO("skillpointpage"));

    showCurrentValues(*app->player);
    // The plan starts out with 0 points, and this call gives it the player's free ones.
    resetPlan();
  }

 protected:
  void onShown() override {
    guideTo(GuideKind::kNewUser, getAutoRect(), "autosetpoint", kAutoAllotDialogueY);
  }

 private:
  // The flag is read at each tap, not when the button is set up. The back button isn't wrapped, so
  // the page can close while an answer is pending, which is why later callbacks go through
  // whileAlive.
  void whileEditing(std::string_view button, Callback action) {
    onClick(control(button), [this, action = std::move(action)] {
      if (!connecting_) action();
    });
  }

  /// The schemes' card and the submit button under it.
  Rect getAutoRect() const {
    const Rect card = control("Image_8").worldRect();
    const float bottom = control("Btn_Submit").worldRect().y;
    // Heights grow upwards. With the card from 300 to 500 and the submit button's lower edge at
    // 100, the result starts at 100 and is 400 high.
    return {card.x, bottom, card.width, card.top() - bottom};
  }

  // The four talents show their base values, the other stats their current ones. The last four are
  // percentages, so 12.5 reads "12.50%".
  void showCurrentValues(const Player& player) {
    const auto percent = [](double value) { return fmt::format("{:.2f}%", value); };
    const std::pair<Stat, std::string> texts[] = {
        {vit, numberText(player.basevit)}, {str, numberText(player.basestr)},
        {sta, numberText(player.basesta)}, {spd, numberText(player.basespd)},
        {hp, numberText(player.hp)},       {att, numberText(player.att)},
        {def, numberText(player.def)},     {dex, numberText(player.dex)},
        {hit, percent(player.hit)},        {dod, percent(player.dod)},
        {tou, percent(player.tou)},        {cri, percent(player.cri)},
    };
    for (const auto& [stat, text] : texts) control<Label>(controlName(stat, "Value")).setText(text);
  }

  Label& previewLabel(Stat stat) const { return control<Label>(controlName(stat, "Preview")); }

  // One talent can move several stats, so its own label and those of all stats that att_map lists
  // for it are rewritten.
  void preview(Stat talent) {
    freePoints_.setText(std::to_string(cur_add.free()));
    previewLabel(talent).setText(cur_add.getFun(talent, *app->player));
    for (const Stat fed : att_map(talent)) {
      previewLabel(fed).setText(cur_add.getFun(fed, *app->player));
    }
  }

  // Replaces the plan with one made from the player's current free points. Points gained while the
  // page is open enter the plan only here.
  void resetPlan() {
    cur_add = TalentPlan(app->player->skillpoints);
    freePoints_.setText(std::to_string(cur_add.free()));
    for (const Stat talent : kTalents) {
      previewLabel(talent).setText("");
      for (const Stat fed : att_map(talent)) previewLabel(fed).setText("");
    }
  }

  void submit() {
    app->playASound("confirm");
    // A level gained while the page is open adds free points, so they can't tell what was placed.
    const int points = cur_add.placedInAll();
    if (points <= 0) return app->showNotic("你还没有加天赋点!!!");

    // Set before the box opens, so the number of points it names can't change behind it.
    connecting_ = true;
    // Serves both a declined choice and the dismissal of the box, and gives the editing buttons
    // back.
    const auto cancel = whileAlive([this] { connecting_ = false; });
    const auto chosen = whileAlive([this, cancel](MsgBox::Choice choice) {
      if (choice == MsgBox::Choice::kConfirm) return send();
      cancel();
    });
    auto& box = showNewPage<MsgBox>(
        MsgBox::Options{.msg = fmt::format("您确定分配 {} 点天赋吗?", points), .listener = chosen});
    box.onDismiss(cancel);
    guideTo(GuideKind::kNewUser, box.getRect());
  }

  void send() {
    // This half ends with the page, while the answer itself is bound to game_logic. The player's
    // record is thus updated even if the page was closed in the meantime. After a failure the page
    // stays open with its plan, ready for another try.
    const auto tellPage = whileAlive([this](bool spent) {
      connecting_ = false;
      if (spent) close();
    });
    const auto onAnswer = [tellPage](const Result<Json>& record) {
      tellPage(record.has_value());
      if (!record) return app->showNotic(record.error());
      app->player->refreshRoleData(*record);
    };
    app->server.requestRoleRecord({{"vit", cur_add.placed(vit)},
                                   {"str", cur_add.placed(str)},
                                   {"spd", cur_add.placed(spd)},
                                   {"sta", cur_add.placed(sta)}},
                                  "addpoint", app->game_logic->whileAlive(onAnswer));

    // The guide goes on as soon as the request is sent, without waiting for the answer.
    if (app->player->wornIn(kAttackSlot)) return guideOnFromEquipment();
    guideToAttackSlot();
  }

  Label& freePoints_ = control<Label>("Free_Points");
  TalentPlan cur_add{0};
  /// From the submit tap until the box is cancelled or the answer arrives.
  bool connecting_ = false;
};

}  // namespace

void openSkillPointPage() { showNewPage<SkillPointPage>(); }

}  // namespace vaxo
