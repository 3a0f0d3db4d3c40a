/*
 * Builds the rows of a ranking panel and gives callers direct access to their labels through
 * `controls`. `addRows` creates them hidden, and the caller fills each one and makes it visible.
 */
#include "app/ui/rank_list_item.h"

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {
namespace {

constexpr float kRowDistance = 42;
constexpr int kMedals = 3;

}  // namespace

RankListItem::RankListItem()
    : CCSConNode("ranklistitem"),
      controls{control<Label>("Rank"), control<Label>("Player_Name"),
               control<Label>("Special_Count"), control<Sprite>("Self_VIP_Level"),
               control("bg_light")} {}

std::vector<RankListItem*> RankListItem::addRows(Node& panel, int count) {
  std::vector<RankListItem*> rows;
  for (int i = 1; i <= count; ++i) {
    auto& row = panel.add<RankListItem>();
    // Counting from 1 puts a row's own height below the panel's top: in a panel 420 high, row 1 is
    // at 378 and row 10 at 0. The panel owns the rows, so the returned pointers last only as long
    // as it keeps them.
    row.setPosition({0, panel.size().height - i * kRowDistance});
    row.setVisible(false);
    rows.push_back(&row);
  }
  return rows;
}

void RankListItem::setRank(int rank) {
  controls.rank.setText(fmt::format("第{}名", rank));
  auto& medal = control<Sprite>("Rank_Medal");
  medal.setVisible(rank >= 1 && rank <= kMedals);
  // Rank 4 hides the medal and asks for no picture.
  if (medal.visible()) medal.setImage(fmt::format("{}arena/medal_{}.png", ROOT_DIRECTORY, rank));
}

void RankListItem::setVIPIcon(int vip) { controls.viplevel.setImage(VIPICON(vip)); }

void RankListItem::setNameLight(std::string_view name) {
  controls.light.setVisible(name == app->player->name);
}

}  // namespace vaxo
