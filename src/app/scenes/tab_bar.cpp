/*
 * Runs the six menu tabs: a click asks the game logic for a page, and the selected tab gets its
 * own picture. The red dots compare the bags with counts stored at the player's last look, so they
 * must be refreshed when a bag or the skill points change. Clicks, pictures and positions all work
 * from one table of tabs.
 */
#include "app/scenes/tab_bar.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

struct Tab {
  TabId page;
  int tag;
  std::string_view picture;
};

constexpr Tab kTabs[] = {
    {TabId::main_page, 1359, "BTN_Main"},           {TabId::battle_page, 1364, "BTN_Battle"},
    {TabId::equipment_page, 1363, "BTN_Equipment"}, {TabId::equipment_bag_page, 1361, "BTN_Bag"},
    {TabId::pet_bag_page, 1362, "BTN_Pet"},         {TabId::pet_ability_page, 1360, "BTN_Skill"},
};

bool isFull(BagInfo bag) { return bag.used >= bag.slots; }

// With 50 slots and 12 pieces at the last look, 12 pieces give no dot and 13 give one. A full bag
// keeps its dot however often it is looked at.
bool needsALook(BagInfo bag, int countAtLastLook) {
  return isFull(bag) || bag.used > countAtLastLook;
}

}  // namespace

TabBar::TabBar() : CCSConNode("main_scene") {
  centreOnScreen();
  for (const Tab& tab : kTabs) onClick(control(tab.tag), [this, page = tab.page] { onTab(page); });
  highlight(TabId::main_page);
  reviewNotice_.setVisible(false);
  reminderskill_.setVisible(false);
  refreshDots();
}

void TabBar::onTab(TabId page) {
  if (page == TabId::pet_bag_page) notePetsSeen();
  app->game_logic->ShowPage(page);
  // The game logic is asked again after the request, so the highlight stays where it was if the
  // page did not become the current one.
  if (app->game_logic->getLastPage() == page) highlight(page);
}

void TabBar::notePetsSeen() {
  const BagInfo pets = app->player->getPetBagInfo();
  // A smaller count is stored too. After a fall from 12 to 10 and a visit, the eleventh pet lights
  // the dot again.
  if (pets.used != getPetCount()) setPetCount(pets.used);
  if (!isFull(pets)) reminderpet_.setVisible(false);
}

void TabBar::highlight(TabId selected) {
  for (const Tab& tab : kTabs) {
    // The selected main page gets "BTN_Main_Click.png" and the other tabs their "Normal" pictures.
    // A page without a tab leaves them all normal.
    const auto look = tab.page == selected ? "Click" : "Normal";
    control<Button>(tab.tag).setImage(
        ButtonState::kNormal, fmt::format("{}{}_{}.png", ROOT_DIRECTORY, tab.picture, look));
  }
}

Rect TabBar::rectOf(TabId page) const {
  for (const Tab& tab : kTabs) {
    if (tab.page == page) return control(tab.tag).worldRect();
  }
  return {};
}

void TabBar::refreshDots() {
  const Player& player = *app->player;
  reminderequip_.setVisible(player.skillpoints > 0 || calcAllEquipChange(player));
  reminderpet_.setVisible(needsALook(player.getPetBagInfo(), getPetCount()));
  refreshBagDot();
}

void TabBar::refreshBagDot() {
  reminderbag_.setVisible(needsALook(app->player->getEquipBagInfo(), getBagEquipCount()));
}

}  // namespace vaxo
