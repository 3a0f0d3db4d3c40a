#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/static_rows.h"

// What the skill pages say about a skill and its tiers, apart from the pages.
namespace vaxo {

class Player;

inline constexpr int kTopSkillTier = 10;
/// Pets take one skill for every this many levels, and three at most.
inline constexpr int kLevelsPerSkillSlot = 10;
inline constexpr int kSkillSlots = 3;

/// The role's tier of a skill, 1 to 10; 1 for one that it hasn't learnt.
int skillTier(const Player& player, int qzid);

/// `INFO` with each "num" replaced, in order, by an effect's value at `tier` and "%".
std::string skillEffectText(const SkillRow& skill, int tier);
/// What the next tier gives: its first two effects, or that the skill is at its top.
std::string nextTierText(const SkillRow& skill, int tier);

/// The low and the high item that the next tier costs, as the labels show them.
struct TierCost {
  int low = 0;
  int high = 0;
};
/// Nothing at the top tier or for a tier without a cost row. The labels double the counts of odd
/// ids, where the table asks twice as much of them.
std::optional<TierCost> nextTierLabels(const SkillRow& skill, int tier);
/// The question before a level-up; it multiplies by `MULTIPLE`.
std::string levelUpQuestion(const SkillRow& skill, int tier, const Player& player);

/// How many skills a pet of this level may take.
int skillCount(int level);
/// The tips of the choice dialog.
std::string levelTip(int level);
std::string gradeTip(const std::string& total);

/// A skill that a pet's kind offers, and the growth value that it needs.
struct SkillCandidate {
  int qzid = 0;
  double gread = 0;
};
/// The offered skills that have a row, the least demanding first.
std::vector<SkillCandidate> skillCandidates(const PetRow& kind);

}  // namespace vaxo
