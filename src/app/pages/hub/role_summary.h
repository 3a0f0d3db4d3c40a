#pragma once

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;
class Label;
class LoadingBar;
class Player;
class Sprite;

/// The hub's panel about the role: who it is, what it owns and how far it has come.
class RoleSummary {
 public:
  explicit RoleSummary(const CCSConNode& page);

  void show(const Player& player);

 private:
  Label& name_;
  Label& level_;
  Label& stoneCoins_;
  Label& diamonds_;
  Label& map_;
  Label& experience_;
  Label& winRate_;
  Label& petSpace_;
  Label& bagSpace_;
  LoadingBar& experienceBar_;
  Sprite& portrait_;
  Button& vipBadge_;
};

}  // namespace vaxo
