/*
 * Turns experience into levels for roles and pets, with one shared loop and a cost curve for each.
 */
#include "server/model/experience.h"

namespace vaxo::server {
namespace {

// Several levels may pass in one call: from level 1 with 0, a role that gains 100 pays 30 and 64,
// ending at level 3 with 6 left.
template <typename Learner>
int advance(Learner& learner, std::int64_t exp, std::int64_t (*expToNext)(int)) {
  const int before = learner.level;
  learner.exp += exp;
  while (learner.level < kFullLevel && learner.exp >= expToNext(learner.level)) {
    learner.exp -= expToNext(learner.level++);
  }
  if (learner.level >= kFullLevel) learner.exp = 0;
  return learner.level - before;
}

}  // namespace

std::int64_t roleExpToNext(int level) {
  const std::int64_t n = level;
  return 30 * n + n * n * n / 2 + n * n * n * n / 200;
}

std::int64_t petExpToNext(int level) { return roleExpToNext(level) * 4 / 5; }

int gainExp(Role& role, std::int64_t exp) {
  const int levels = advance(role, exp, roleExpToNext);
  role.skillpoints += levels * kTalentPointsPerLevel;
  return levels;
}

int gainExp(Pet& pet, std::int64_t exp) { return advance(pet, exp, petExpToNext); }

}  // namespace vaxo::server
