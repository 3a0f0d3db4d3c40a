#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

enum class TabId {
  main_page,
  battle_page,
  equipment_page,
  equipment_bag_page,
  pet_bag_page,
  pet_ability_page,
  challenge_100p_page,
  Pet_FuseSplit_Page,
  Family_Main_Page,
  pvp_page,
  handbook_page,
  lucky_page,
  shop_page,
  Transmigration_page,
};

/// A page under the main scene's menu, of which one shows at a time. The session makes it when it
/// is first asked for and keeps it, hidden or shown, until the session ends.
class TabPage : public CCSConNode {
 public:
  explicit TabPage(std::string_view layoutKey) : CCSConNode(layoutKey) { centreOnScreen(); }

  /// It has just become the page on show. `data` is what the caller of `GameLogic::ShowPage` gave.
  virtual void ShowPage(bool /*data*/) { updateUI(false); }
  /// The player's data changed while it is on show; `afterFight` when that was only the re-fetch
  /// that follows every fight.
  virtual void updateUI(bool afterFight) = 0;
  /// Another page has taken its place, so it can stop what only matters while it is seen.
  virtual void onHidden() {}

  /// Where the chat handle goes while the page is on show, so that it covers none of the page's
  /// controls: the lower left corner of the layout's node `Chat_Handle_Place`, or absent where the
  /// handle's usual place is free.
  std::optional<Vec2> chatHandlePlace() const {
    const Node* place = findNodeByName(rootNode(), "Chat_Handle_Place");
    if (!place) return std::nullopt;
    return place->worldRect().origin();
  }

 protected:
  /// True once for each `GameLogic::data_version`, so that a page can skip rebuilding.
  bool isNewVersion(std::int64_t version) {
    return std::exchange(data_version, version) != version;
  }

 private:
  std::optional<std::int64_t> data_version;
};

}  // namespace vaxo
