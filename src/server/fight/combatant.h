#pragma once

#include "server/fight/script.h"

namespace vaxo::server::fight {

/// A fighter in the course of one fight: its place, its life and the skills that work on it.
class Combatant {
 public:
  /// `fighter` must outlive the combatant.
  Combatant(const Fighter& fighter, Side side);

  const Fighter& fighter() const { return *fighter_; }
  Side side() const { return side_; }
  std::int64_t hp() const { return hp_; }
  double lifeShare() const;
  bool alive() const { return hp_ > 0; }
  bool fighting() const { return slot_ && alive(); }
  bool waiting() const { return !slot_ && alive(); }

  /// Its own numbers as the skills in force and its weapon leave them.
  Stats stats() const;
  /// Only for a combatant that has entered.
  Snapshot snapshot() const;

  Entrant enter(int slot);
  void hurt(std::int64_t damage);
  /// Gives the life really regained.
  std::int64_t heal(std::int64_t amount);

  void receive(const Skill& skill, int round);
  bool under(const Skill& skill) const;
  void beginRound(int round);

 private:
  struct Influence {
    const Skill* skill;
    int endRound;
  };

  const Fighter* fighter_;
  Side side_;
  std::optional<int> slot_;
  std::int64_t hp_;
  std::vector<Influence> influences_;
};

}  // namespace vaxo::server::fight
