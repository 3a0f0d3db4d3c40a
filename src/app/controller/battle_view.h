#pragma once

#include <optional>

#include "app/controller/fight_log.h"
#include "engine/core/result.h"

namespace vaxo {

/// What the battle loop asks of its screen. A step is only lent for the length of the call.
class BattleView {
 public:
  virtual void updateCountDown(int sec, FightType nextfight) = 0;

  /// A fight's answer has come: whether the enemy is a player, and what kind of fight it is.
  virtual void setPkMode(bool isPk) = 0;
  virtual void updateBattleImage(FightType fightType) = 0;

  /// Adds lines to the log; the last one is the newest.
  virtual void popInfo(const LogLines& lines) = 0;
  /// Puts a fighter into its slot.
  virtual void updateObjUI(const FighterRecord& fighter) = 0;
  /// Shows a fighter's hp.
  virtual void updateObjUIallTimes(const FighterRecord& fighter) = 0;

  /// A single, a combined and a group attack. `hit` runs when the blow lands.
  virtual void playAAttack(const FightEvent& event, Callback hit) = 0;
  virtual void playFollowAtt(FightStep events, Callback hit) = 0;
  virtual void playMutilAtt(FightStep events, Callback hit) = 0;
  virtual void playSkill(FightStep events) = 0;
  virtual void playACure(const FighterRecord& fighter, double amount) = 0;
  /// Hides the icons of the skills that have worn off by this round.
  virtual void hideSkillBuf(int round) = 0;

  virtual void battleFinish() = 0;
  /// The report of a map boss fight, which was won when there are `rewards`.
  virtual void showReport(const std::optional<Rewards>& rewards, bool overLimit) = 0;

  /// Refills the map information, the hunting cool-down and the catchable pets.
  virtual void updateBattleInfo() = 0;

 protected:
  ~BattleView() = default;
};

}  // namespace vaxo
