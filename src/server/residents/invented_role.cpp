/*
 * Turns a bare role into one that looks played, given a level, a number of rebirths and a suit.
 * The career is written into the role first, and the talents, equipment and pets are then worked
 * out from those fields. The choices come from the world's dice one after another, so adding or
 * moving a draw changes what the later ones yield.
 */
#include "server/residents/invented_role.h"

#include <algorithm>
#include <array>

#include "server/model/experience.h"
#include "server/model/newcomer.h"
#include "server/model/pet_skills.h"
#include "server/model/rewards.h"

namespace vaxo::server {

namespace {

constexpr std::array kElements{&Role::npoe, &Role::npoo, &Role::npof, &Role::npow};
constexpr int kInheritedPerRebirth = 40;

// How many levels it takes to gain one of each.
constexpr int kLevelsPerQuality = 45;
constexpr int kLevelsPerStrength = 28;
constexpr int kLevelsPerStar = 35;
constexpr int kLevelsPerSkillLevel = 25;

constexpr int kMostStars = 5;
constexpr int kRidingLevel = 15;
constexpr double kRidingChance = 75;
/// The arena's lesson on pets comes at this level, and skills not long after.
constexpr int kArenaPetLevel = 20;
constexpr int kSkillLevel = 30;

void spendTalents(Role& role, Dice& dice) {
  const int points = role.level * kTalentPointsPerLevel;
  role.basestr = points * dice.between(25, 40) / 100;
  role.basesta = points * dice.between(10, 20) / 100;
  role.basespd = points * dice.between(10, 20) / 100;
  // The last share is whatever the others leave, at least a fifth, so rounding loses no points.
  // With 99 points and draws of 33, 15 and 15, the shares are 32, 14, 14 and 39.
  role.basevit = points - role.basestr - role.basesta - role.basespd;
  const int inherited = role.reincarnation * kInheritedPerRebirth;
  role.inherited = {inherited, inherited, inherited, inherited};
}

void dress(Role& role, Suit suit, const World& world) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const PieceTemplate& kind =
        *world.dice.pick(world.tables.piecesLike(world.tables.pieceFor(slot, role.level), suit));
    // At level 90 with one rebirth this is 2 + 1 plus 0 or 1, so 3 or 4 before the cap below.
    const int quality =
        role.level / kLevelsPerQuality + role.reincarnation + world.dice.between(0, 1);
    Piece& piece = role.add(rollPiece(kind, std::min(quality, kGodQuality), world.dice));
    piece.strengthlevel = role.level / kLevelsPerStrength + role.reincarnation;
    // Slots count from 1, but `worn` from 0.
    role.worn[slot - 1] = piece.guid;
  }
}

Guid tame(Role& role, bool toRide, const World& world) {
  // Level 70 gives 2 + 2 = 4, so kinds with 4 or 3 stars fit. From level 105 on it stays at 5.
  const int stars = std::min(2 + role.level / kLevelsPerStar, kMostStars);
  std::vector<int> kinds;
  for (const auto& [qzid, kind] : world.tables.pets()) {
    const bool fits = kind.stars == stars || kind.stars == stars - 1;
    if (fits && (!toRide || kind.ridingMark != 0)) kinds.push_back(qzid);
  }
  // Level 60 with one rebirth gives 20 + 15 = 35.
  const int leastTalent = std::min(role.level / 3 + 15 * role.reincarnation, 90);
  Pet& pet = role.add(rollPet(world.dice.pick(kinds), world.dice, leastTalent));
  // Up to a tenth below the role: 54 to 60 for a role of level 60, and exactly the role's level
  // below 10.
  pet.level = std::max(1, role.level - world.dice.between(0, role.level / 10));
  if (!toRide && role.level >= kSkillLevel) {
    teachBestSkills(role, pet, role.level / kLevelsPerSkillLevel, world.tables);
  }
  return pet.guid;
}

}  // namespace

void liveThrough(Role& role, const Career& career, const World& world) {
  // These two must be set first, since the steps below read them from the role and not from the
  // career.
  role.level = career.level;
  role.reincarnation = career.rebirths;
  role.roleImageId = world.dice.between(kFirstLook, kLastLook);
  role.*world.dice.pick(kElements) = kFullElement;
  spendTalents(role, world.dice);
  dress(role, career.suit, world);

  role.onfightpet1 = tame(role, false, world);
  role.onfightpet2 = tame(role, false, world);
  if (role.level >= kArenaPetLevel) {
    role.onpvpfightpet1 = role.onfightpet1;
    role.onpvpfightpet2 = role.onfightpet2;
  }
  if (role.level >= kRidingLevel && world.dice.percent(kRidingChance)) {
    role.onridepet = tame(role, true, world);
  }
}

}  // namespace vaxo::server
