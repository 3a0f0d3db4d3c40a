#pragma once

#include <string_view>

namespace vaxo {

enum class FightType {
  NORMAL,
  /// The rebirth boss.
  TRANSBOSS,
  /// The boss of the current map.
  NORMALBOSS,
  /// A floor of the hundred-opponent run.
  k100P,
  PK,
  /// An arena defeat avenged from a mail.
  VENAGE,
  // The bosses of activities.
  DARKBOSS,
  FROGBOSS,
  JIBIBOSS,
  BRIGHTSHADOW,
};

constexpr bool isSpecial(FightType type) { return type != FightType::NORMAL; }

/// Whether the skip button can cut a fight of this type short.
constexpr bool isSkippable(FightType type) {
  using enum FightType;
  return type == k100P || type == NORMALBOSS || type == DARKBOSS || type == BRIGHTSHADOW;
}

/// The key of the battle screen's music during such a fight.
constexpr std::string_view fightMusic(FightType type) {
  return isSpecial(type) ? "battle_boss_music" : "battle_normal_music";
}

}  // namespace vaxo
