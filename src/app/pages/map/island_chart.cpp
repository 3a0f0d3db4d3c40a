/*
 * Drives the map picture inside the world map's layout: taps, the selection mark, the locks and
 * the scrolling. It holds references to the page and its scroll view, so the page must outlive it.
 * Island numbers count from 1 and are turned into button indexes and two-digit node names.
 */
#include "app/pages/map/island_chart.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/model/player.h"
#include "app/ui/blink.h"
#include "app/ui/room.h"
#include "engine/widgets/scroll_view.h"

namespace vaxo {
namespace {

constexpr std::array kIslandButtons{"Btn_Map_Island_South", "Btn_Map_Island_North",
                                    "Btn_Map_Island_Jilu",  "Button_Map_Island_Cave",
                                    "Btn_Map_Island_Bola",  "Btn_Map_Island_Sky",
                                    "Btn_Map_Island_Garden"};
constexpr int kIslands = kIslandButtons.size();
constexpr double kBlinkSeconds = 0.5;

}  // namespace

IslandChart::IslandChart(const CCSConNode& page, const std::function<void(int)>& onIslandTapped)
    : page_(page), view_(page.control<ScrollView>("ScrollView_Map")) {
  const Rect room = roomOf(page, "Map_View");
  view_.setPosition(room.origin());
  view_.setSize(room.size());
  view_.setBounces(false);
  // The islands lie in the middle of the picture, between sky and open sea.
  view_.scrollTo({0, view_.maxOffset().y / 2});

  for (int island = 1; island <= kIslands; ++island) {
    // Capturing by value gives each handler its own copy of the function, since the parameter is a
    // reference that need not outlive the constructor.
    onClick(page.control(kIslandButtons[island - 1]), [=] { onIslandTapped(island); });
  }
}

void IslandChart::select(int island) const {
  for (int each = 1; each <= kIslands; ++each) selectionMark(each).setVisible(each == island);
}

void IslandChart::scrollToIsland(int island) const { bringIntoView(selectionMark(island)); }

void IslandChart::showLocks(const Player& player) const {
  // Lock n lies on the route from island n to the next.
  for (int lock = 1; lock < kIslands; ++lock) {
    const bool open = player.chkQzExist(item::kIslandMarks[lock]);
    // A route counts as passed once the next island's mark is owned too. For the last lock, 6, the
    // index stays at 6, so `passed` equals `open` and its opened sign stays hidden.
    const bool passed = player.chkQzExist(item::kIslandMarks[std::min(lock + 1, kIslands - 1)]);
    page_.control(fmt::format("MapLock_{:02}", lock)).setVisible(!open);

    Node& opened = page_.control(fmt::format("MapLock_Open_{:02}", lock));
    opened.setVisible(open && !passed);
    if (!opened.visible()) continue;
    blink(opened, kBlinkSeconds);
    bringIntoView(opened);
  }
}

Node& IslandChart::selectionMark(int island) const {
  return page_.control(fmt::format("Map_Select_{:02}", island));
}

// It scrolls no further than it must, so that the other islands stay in view.
void IslandChart::bringIntoView(const Node& node) const {
  const Rect view = view_.worldRect();
  const Rect wanted = node.worldRect();
  // With a view from 100 to 500, a node from 40 to 90 gives `below` 60 and moves the offset by
  // +60; one from 520 to 560 gives `above` 60 and moves it by -60. A node fully in view gives 0
  // for both.
  const float below = std::max(0.f, view.y - wanted.y);
  const float above = std::max(0.f, wanted.top() - view.top());
  view_.scrollTo(view_.offset() + Vec2{0, below - above});
}

}  // namespace vaxo
