#pragma once

#include "app/pages/family/family_entries.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

/// One family in a list: the join page's, with its size, or a ranking's, with that ranking's
/// value. A touchable row of 520 x 42 points.
class FamilyListEachPage final : public CCSConNode {
 public:
  static constexpr float WIDTH = 520;
  static constexpr float HEIGHT = 42;

  FamilyListEachPage();

  /// `rank` counts from 1 over the whole list.
  void updateUI(const FamilyListEntry& entry, int rank);
  void updateRankUI(int rank, const FamilyRankEntry& entry);
  void setShowLight(bool on);
};

/// Places `count` hidden rows of `height` from the top of `panel` down, with equal gaps so that
/// they fill it. They are made with `make`.
template <class Row, class Make>
std::vector<Row*> fillWithRows(Node& panel, int count, float height, Make make) {
  std::vector<Row*> rows;
  const float gap = count > 1 ? (panel.size().height - count * height) / (count - 1) : 0;
  for (int i = 0; i < count; ++i) {
    Row& row = panel.addChild(make());
    row.setPosition({0, panel.size().height - height - i * (height + gap)});
    row.setVisible(false);
    rows.push_back(&row);
  }
  return rows;
}

}  // namespace vaxo
