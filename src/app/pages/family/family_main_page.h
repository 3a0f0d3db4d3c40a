#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/ui/tab_page.h"

namespace vaxo {

/// The panels of the family tab, of which one shows at a time.
enum class FamilyPanel { menu, manor, pvp, skill, guard, ware, map };

/// The family tab: the family's header or, for a role without one, the ways to get one, above the
/// menu or the panel chosen from it.
class FamilyMainPage final : public TabPage {
 public:
  FamilyMainPage();

  void ShowPage(bool data) override;
  void updateUI(bool /*afterFight*/) override { updateUI_(); }

  /// Fetches the family anew, unless the tab has only just done so.
  void updateUI_();
  /// Draws the header from the held record.
  void refreshHaveFamily_();
  void updateFamilyPanels_(FamilyPanel tag);

  /// The session's family tab, on which the menu's panels open.
  static FamilyMainPage& current();

  /// The panel that takes the menu's place for `tag`, made hidden when first asked for and kept
  /// with the tab, so that its rows, answers and timers last as long as the tab does.
  template <class Panel>
  Panel& panel(FamilyPanel tag) {
    Node*& held = panels_[tag];
    if (!held) held = &addPanel(std::make_unique<Panel>());
    return dynamic_cast<Panel&>(*held);
  }

 private:
  Node& addPanel(std::unique_ptr<CCSConNode> panel);
  void wireMenu();
  /// Has a button act only for a role with a family.
  void forMembers(std::string_view button, Callback action);
  /// `done` also runs after an error, and learns whether a new record is held.
  void fetchFamily(std::function<void(bool fetched)> done);
  void showMenuAndHeader();

  Node& header_ = control("Panel_HaveFamily");
  Node& expPanel_ = control("Panel_FamilyExp");
  Node& noFamily_ = control("Panel_NoFamily");
  std::map<FamilyPanel, Node*> panels_{{FamilyPanel::menu, &control("Panel_Menu")}};
};

}  // namespace vaxo
