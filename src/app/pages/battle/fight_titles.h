#pragma once

#include <string>

#include "app/controller/fight_type.h"

/// What the battle screen calls a fight, while it is played and while it is waited for.
namespace vaxo {

class Player;

enum class FightFrame { kNone, kPk, kBoss };

struct FightTitle {
  FightFrame frame;
  std::string name;

  /// The path of the plate behind the name.
  std::string picture() const;
};

FightTitle fightTitle(FightType type, const Player& player);

/// The countdown's text on the overlay, and in the log.
std::string countdownTitle(int sec, FightType nextfight);
std::string countdownLine(int sec, FightType nextfight);

}  // namespace vaxo
