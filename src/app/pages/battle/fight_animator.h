#pragma once

#include <string_view>

#include "app/pages/battle/battlefield.h"

namespace vaxo {

/// Acts out the steps of a fight, with floating texts and sounds. What an event says of a slot or
/// a skill that doesn't exist is left out. See `BattleView` for the operations.
class FightAnimator {
 public:
  FightAnimator(Node& page, Battlefield& field) : page_(page), field_(field) {}

  void playAAttack(const FightEvent& event, Callback hit);
  void playFollowAtt(FightStep events, Callback hit);
  void playMutilAtt(FightStep events, Callback hit);
  void playSkill(FightStep events);
  void playACure(const FighterRecord& fighter, double amount);
  void hideSkillBuf(int round);

 private:
  void playFireSkill(FightStep events);
  /// The attacker's action and its sound.
  void swing(const FightEvent& event, Weapon weapon);
  /// Each of these returns whether a figure was struck.
  bool land(const FightEvent& event);
  bool strike(Place defender, const std::string& text);
  void shake();
  void sound(std::string_view key) const;

  Node& page_;
  Battlefield& field_;
  /// The timer of the shake, and where the page stood before it.
  Timer testSch;
  Vec2 restPosition_;
};

}  // namespace vaxo
