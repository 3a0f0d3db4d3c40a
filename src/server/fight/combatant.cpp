/*
 * Tracks one fighter's state during a fight: hit points, slot and the skills that influence it.
 * The fighter is held by pointer and must outlive the combatant; its own stats stay unchanged, and
 * stats() works out the current ones on each call.
 */
#include "server/fight/combatant.h"

#include <algorithm>

#include "server/fight/blows.h"

namespace vaxo::server::fight {

Combatant::Combatant(const Fighter& fighter, Side side)
    : fighter_(&fighter),
      side_(side),
      hp_(std::clamp<std::int64_t>(fighter.carriedHp.value_or(fighter.maxHp()), 1,
                                   fighter.maxHp())) {}

double Combatant::lifeShare() const {
  return static_cast<double>(hp_) / static_cast<double>(fighter_->maxHp());
}

Stats Combatant::stats() const {
  Stats stats = wielding(fighter_->weapon, fighter_->stats);
  for (const Influence& influence : influences_) {
    for (const auto& [power, percent] : influence.skill->modifiers) {
      // Modifiers multiply after the weapon's effect: +10 and +20 percent on one power give 1.32
      // times, not 1.3.
      stats.powers.*power *= 1 + percent / 100;
    }
  }
  return stats;
}

Snapshot Combatant::snapshot() const {
  return {side_, slot_.value(), fighter_->name, hp_, fighter_->maxHp()};
}

Entrant Combatant::enter(int slot) {
  // Must be set before snapshot(), which throws while there is no slot.
  slot_ = slot;
  return {snapshot(), fighter_->appearance, fighter_->stats.elements};
}

void Combatant::hurt(std::int64_t damage) { hp_ -= std::min(damage, hp_); }

std::int64_t Combatant::heal(std::int64_t amount) {
  // With 95 of 100 points, healing 10 returns 5.
  const auto regained = std::clamp<std::int64_t>(amount, 0, fighter_->maxHp() - hp_);
  hp_ += regained;
  return regained;
}

void Combatant::receive(const Skill& skill, int round) {
  // A repeated skill replaces its earlier influence, so it restarts and never stacks.
  std::erase_if(influences_, [&](const Influence& old) { return old.skill->id == skill.id; });
  influences_.push_back({&skill, round + skill.rounds});
}

bool Combatant::under(const Skill& skill) const {
  return std::ranges::any_of(influences_,
                             [&](const Influence& held) { return held.skill->id == skill.id; });
}

void Combatant::beginRound(int round) {
  // Two rounds received in round 3 end at 5, so the influence is dropped as round 5 begins.
  std::erase_if(influences_, [&](const Influence& held) { return held.endRound <= round; });
}

}  // namespace vaxo::server::fight
