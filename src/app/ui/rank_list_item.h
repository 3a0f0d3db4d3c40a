#pragma once

#include <string_view>
#include <vector>

#include "app/ui/ccs_con_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {

/// One row of a ranking, of 536 x 42 points.
class RankListItem : public CCSConNode {
 public:
  struct Controls {
    Label& rank;
    Label& name;
    Label& count;
    Sprite& viplevel;
    Node& light;
  };

  RankListItem();

  /// Fills a panel from its top with rows, which are hidden at first.
  static std::vector<RankListItem*> addRows(Node& panel, int count);

  /// "第3名", and a medal for the first three.
  void setRank(int rank);
  void setVIPIcon(int vip);
  /// Highlights the row if that is the player's name.
  void setNameLight(std::string_view name);

  const Controls controls;
};

}  // namespace vaxo
