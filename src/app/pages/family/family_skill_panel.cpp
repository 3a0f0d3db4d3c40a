// The family skills of both kinds, with their levels and what the role enjoys of them.

#include <algorithm>
#include <array>
#include <map>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_skill_list_each_page.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/ccs_con_node.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

// In seconds. An answer younger than this is drawn from the cache when its tab is selected.
constexpr std::int64_t kSkillsFreshFor = 5;
constexpr float kListInset = 5;

struct SkillTab {
  int tag;
  const char* button;
  /// As the request names the kind.
  const char* kind;
};

// A tag must equal the position in this array plus 1, because refreshSkillPanelByTag_ looks its
// tab up as kTabs[tag - 1].
constexpr std::array<SkillTab, 2> kTabs{{{1, "Btn_Survival", "life"}, {2, "Btn_Battle", "fight"}}};

const std::vector<FamilySkillRow>& templatesOf(const SkillTab& tab) {
  const FamilySkillTable& table = app->qz.getFamilySkillList();
  return tab.tag == 1 ? table.survival : table.battle;
}

// The row widgets are built from the skill templates and filled from the server's answers. Row i,
// template i and cached entry i stand for the same skill, and the drawing relies on that order.
class FamilySkillPanel final : public CCSConNode {
 public:
  FamilySkillPanel() : CCSConNode("family_skill_panel") {
    onClick(control("Btn_Back"),
            [] { FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu); });
    for (const SkillTab& tab : kTabs) {
      onClick(control(tab.button), [this, &tab] { refreshSkillPanelByTag_(tab.tag); });
    }
  }

  /// Shows the survival tab, even when it was the one selected before.
  void open() {
    // refreshSkillPanelByTag_ returns at once for the tag that is already selected. Pretending
    // that tab 2 was selected lets the call for tab 1 through at each opening.
    selected_ = 2;
    refreshSkillPanelByTag_(1);
  }

  void refreshSkillPanelByTag_(int tag) {
    if (selected_ == tag) return;
    selected_ = tag;
    const SkillTab& tab = kTabs[tag - 1];
    for (const SkillTab& each : kTabs) {
      control<Button>(each.button)
          .setAllImages(ROOT_DIRECTORY +
                        (each.tag == tag ? "public_070_over.png" : "public_071_up.png"));
    }
    // Builds the list on the first visit. It starts hidden, so no unfilled rows are seen before
    // there is data.
    ListView& list = listOf(tab);
    for (const SkillTab& other : kTabs) {
      // Checked with contains because a tab that has not been visited has no list, and at() would
      // throw.
      if (other.tag != tag && lists_.contains(other.tag)) lists_.at(other.tag)->setVisible(false);
    }

    FamilyState& state = FamilyState::current();
    const auto cached = state.familySkillInfo.find(tab.kind);
    // A stamp of 4 seconds ago draws from the cache and one of 5 seconds ago sends a request. Both
    // kinds share this stamp.
    if (cached != state.familySkillInfo.end() &&
        Clock::current().now() - state.familySkillInfoTime < kSkillsFreshFor) {
      drawRows(tab, cached->second);
      list.setVisible(true);
      return;
    }
    // The answer is applied to the tab that asked, which the callback keeps by reference; kTabs is
    // static, so the reference holds.
    app->player->serverForFamilySkillList(
        tab.kind, whileAlive([this, &tab](const Result<Json>& answer) { apply(tab, answer); }));
  }

 private:
  /// The tab's list, built at its first selection with a row for each template.
  ListView& listOf(const SkillTab& tab) {
    // A first visit inserts a null pointer here, and the assignment below fills it through this
    // reference.
    auto& held = lists_[tab.tag];
    if (held) return *held;
    Node& area = control("Panel_Skill_List");
    const Size size = area.size();
    held = &area.addChild(std::make_unique<ListView>(
        Rect{0, kListInset, size.width, size.height - 2 * kListInset}, ScrollDirection::kVertical));
    for (std::size_t i = 0; i < templatesOf(tab).size(); ++i) {
      held->addItem(std::make_unique<FamilySkillListEachPage>());
    }
    held->reload();
    held->setVisible(false);
    return *held;
  }

  /// Fills the requested kind's rows from the answer, whichever tab is selected by now. A skill
  /// that the answer leaves out keeps what it had, in its row and in the cache.
  void apply(const SkillTab& tab, const Result<Json>& answer) {
    // A failed request hides the list of the tab that asked, after the notice.
    if (!answer) {
      app->showNotic(answer.error());
      listOf(tab).setVisible(false);
      return;
    }
    if (!answer->isList()) return;
    FamilyState& state = FamilyState::current();
    // A copy of what was known, needed for skills that this answer leaves out. It is empty at the
    // first answer for the kind.
    const std::vector<FamilySkillEntry> before = state.familySkillInfo[tab.kind];
    std::vector<FamilySkillEntry> entries;
    const std::vector<FamilySkillRow>& templates = templatesOf(tab);
    // Goes by the templates and not by the answer, so the entries come out in row order and as
    // many as there are rows. A skill in the answer without a template is ignored.
    for (std::size_t i = 0; i < templates.size(); ++i) {
      const auto kept = std::ranges::find(
          before, templates[i].skill, [](const FamilySkillEntry& each) { return each.row.skill; });
      // Starts from the known entry, or from a bare one with the template and the kind, and lays
      // the answer over it.
      FamilySkillEntry entry =
          kept != before.end() ? *kept : FamilySkillEntry{.row = templates[i], .type = tab.kind};
      bool answered = false;
      // Does not stop at the first match: if the answer names a skill twice, both are merged in
      // turn.
      for (const Json& each : answer->items()) {
        if (each["skill"].toInt() != templates[i].skill) continue;
        entry.merge(each);
        answered = true;
      }
      if (answered) drawRow(tab, i, entry);
      entries.push_back(std::move(entry));
    }
    state.familySkillInfo[tab.kind] = entries;
    state.familySkillInfoTime = Clock::current().now();
    // The player may have changed tabs while waiting. The other list is then filled but stays
    // hidden, since both lists lie in the same area.
    if (selected_ == tab.tag) listOf(tab).setVisible(true);
  }

  void drawRows(const SkillTab& tab, const std::vector<FamilySkillEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) drawRow(tab, i, entries[i]);
  }

  void drawRow(const SkillTab& tab, std::size_t i, const FamilySkillEntry& entry) {
    ListView& list = listOf(tab);
    // An index past the last row is skipped, so a longer list of entries does no harm.
    if (static_cast<int>(i) >= list.itemCount()) return;
    if (auto* row = dynamic_cast<FamilySkillListEachPage*>(list.item(static_cast<int>(i)))) {
      row->updateUI(entry);
    }
  }

  // 0 matches neither tab, so the first selection is carried out.
  int selected_ = 0;
  // Lists by tag. The panel's area node owns them.
  std::map<int, ListView*> lists_;
};

}  // namespace

void routes::openFamilySkills() {
  FamilyMainPage& tab = FamilyMainPage::current();
  auto& panel = tab.panel<FamilySkillPanel>(FamilyPanel::skill);
  tab.updateFamilyPanels_(FamilyPanel::skill);
  panel.open();
}

}  // namespace vaxo
