/*
 * Derives the fight figures of roles and pets from their stored state and the static tables. For a
 * role, powers from birth, level, worn pieces and mount are summed first, then percentages
 * multiply the sum, and after rounding the attributes are added. A pet's powers are its growth
 * times its level plus a head start. combatPower and scoreOf both use weigh to bring powers down
 * to one number.
 */
#include "server/model/stats.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/model/vip.h"

namespace vaxo::server {
namespace {

constexpr Powers kRoleAtBirth{120, 18, 6, 10};
constexpr Powers kRolePerLevel{20, 3, 2, 1};
constexpr double kElementBonusPerPoint = 0.005;
constexpr double kMountShare = 0.2;

/// What a white piece gives for each of its levels, by slot.
constexpr std::array<Powers, kSlotCount> kSlotPowers{{
    {0, 0.3, 0.5, 0},
    {0, 1.5, 0, 0},
    {4, 0, 0.3, 0},
    {6, 0, 0.6, 0},
    {2, 0, 0, 0.8},
    {0, 0.5, 0, 0.2},
    {4, 0.2, 0, 0},
    {0, 0, 0.2, 0.3},
}};
// Indexed by quality, so it needs one entry for each value from 0 to kGodQuality.
constexpr std::array kQualityFactors{1.0, 1.15, 1.3, 1.5, 1.75, 2.1};
constexpr double kGainPerStrengthLevel = 0.08;
constexpr double kSuitFactor = 1.1;

/// Pieces and pets count as this many levels higher, so that those of level 1 are worth having.
constexpr int kHeadStart = 5;

constexpr Powers kPetGrowth{20, 4, 2.2, 1.8};
constexpr double kGrowthPerStar = 0.15;
constexpr double kGrowthPerRebirth = 0.15;

struct Grade {
  double leastTalent;
  const char* letter;
  int value;
};
// Sorted from the highest threshold down, because gradeOf takes the first row that the talent
// reaches.
constexpr std::array<Grade, 5> kGrades{
    {{90, "S", 10000}, {70, "A", 1000}, {45, "B", 100}, {20, "C", 10}, {0, "D", 1}}};

const Grade& gradeOf(double talent) {
  // The search leaves out the last row, so its end is that row: whatever reaches no other
  // threshold gets a D, and the result can always be dereferenced.
  return *std::find_if(kGrades.begin(), kGrades.end() - 1,
                       [talent](const Grade& grade) { return talent >= grade.leastTalent; });
}

// The talent page previews the next two formulas, so they can't change on this side alone.

Powers powersFrom(const Attributes& a) {
  // Each point of strength, stamina or speed gives 3 life besides one point of its own power;
  // vitality gives 10 life and nothing else.
  return {10.0 * a.vit + 3.0 * (a.str + a.sta + a.spd), 1.0 * a.str, 1.0 * a.sta, 1.0 * a.spd};
}

// Up to 2500 points the caller's rate applies, beyond that 200 points make a percent. At 40 points
// per percent, 3000 points give 62.5 + 2.5 = 65.
double percentFrom(int attribute, double pointsPerPercent) {
  constexpr int kThreshold = 2500;
  constexpr double kPointsPerPercentBeyond = 200;
  return std::min(attribute, kThreshold) / pointsPerPercent +
         std::max(attribute - kThreshold, 0) / kPointsPerPercentBeyond;
}

double weigh(const Powers& powers) {
  return powers.hp * 0.4 + powers.att * 4 + powers.def * 3 + powers.dex * 2;
}

Powers unstrengthenedPowers(const Piece& piece, const PieceTemplate& kind) {
  const double quality = kQualityFactors[std::clamp(piece.quality, 0, kGodQuality)];
  const double suit = kind.suit == Suit::None ? 1 : kSuitFactor;
  // Slots count from 1, the array from 0; at() throws for a slot outside the table. A white piece
  // of level 10 in slot 1, outside any suit, gets 15 times the row: 4.5 attack and 7.5 defence.
  return kSlotPowers.at(kind.slot - 1) * ((kind.level + kHeadStart) * quality * suit);
}

// Each element raises one power only: 10 points of earth add 5% defence.
void addElementBonus(Powers& powers, const ElementPoints& elements) {
  powers.def *= 1 + elements.earth * kElementBonusPerPoint;
  powers.hp *= 1 + elements.water * kElementBonusPerPoint;
  powers.att *= 1 + elements.fire * kElementBonusPerPoint;
  powers.dex *= 1 + elements.wind * kElementBonusPerPoint;
}

// The holy effect on dex multiplies, so it has to come before statsOf rounds and adds the
// attributes. Four bright and four dark pieces together earn both of those effects.
void addSuitEffects(Stats& stats, const Role& role, const Tables& tables) {
  const int holy = wornOfSuit(role, Suit::Holy, tables);
  if (holy >= kHalfSuit) stats.powers.dex *= 1.1;
  if (holy == kSlotCount) stats.bonuses.exad += 10;
  if (wornOfSuit(role, Suit::Bright, tables) >= kHalfSuit) stats.bonuses.rec += 6;
  if (wornOfSuit(role, Suit::Dark, tables) >= kHalfSuit) stats.bonuses.vam += 15;
}

}  // namespace

Attributes attributesOf(const Role& role) {
  Attributes total{role.basevit, role.basestr, role.basesta, role.basespd};
  total += role.inherited;
  for (const Guid& guid : role.worn) {
    // A guid that leads to no piece adds nothing.
    if (const Piece* piece = role.findPiece(guid)) total += piece->extra;
  }
  return total;
}

Stats statsOf(const Role& role, const Tables& tables) {
  const Attributes attributes = attributesOf(role);
  Stats stats{.powers = kRoleAtBirth,
              .hit = percentFrom(attributes.spd, 40),
              .dod = percentFrom(attributes.spd, 50),
              .cri = percentFrom(attributes.str, 50),
              .tou = percentFrom(attributes.sta, 80),
              .elements = role.elements()};
  stats.powers += kRolePerLevel * role.level;
  for (const Guid& guid : role.worn) {
    if (const Piece* piece = role.findPiece(guid)) {
      stats.powers += powersOf(*piece, tables);
      stats.bonuses += bonusesOf(*piece);
    }
  }
  if (const Pet* mount = role.findPet(role.onridepet)) {
    const double share = kMountShare * (1 + privilegesOf(role).mountBonus / 100.0);
    // Only the mount's powers count, not its percentages. They arrive already rounded, and a
    // mountBonus of 50 raises the share from 0.2 to 0.3.
    stats.powers += statsOf(*mount, tables).powers * share;
  }
  // This multiplies everything summed so far, the mount's share included, so whatever is added to
  // the powers below this line gets no element bonus.
  addElementBonus(stats.powers, stats.elements);
  addSuitEffects(stats, role, tables);

  // Attributes come after all percentages, so that a talent point gives just what was previewed.
  stats.powers = stats.powers.rounded();
  stats.powers += powersFrom(attributes);
  return stats;
}

Stats statsOf(const Pet& pet, const Tables& tables) {
  // A pet of level 50 with one rebirth has 5 + 2 = 7: 7% hit and critical, 3.5% dodge and
  // toughness.
  const double seasoning = pet.level / 10.0 + 2 * pet.rein;
  return {.powers = (growthOf(pet, tables) * (pet.level + kHeadStart)).rounded(),
          .hit = seasoning,
          .dod = seasoning / 2,
          .cri = seasoning,
          .tou = seasoning / 2,
          .elements = tables.pet(pet.qzid).elements};
}

int wornOfSuit(const Role& role, Suit suit, const Tables& tables) {
  return static_cast<int>(std::ranges::count_if(role.worn, [&](const Guid& guid) {
    const Piece* piece = role.findPiece(guid);
    // The null test must come first, since the table lookup needs the piece's qzid.
    return piece && tables.piece(piece->qzid).suit == suit;
  }));
}

// Each percent weighs 10, as much as 2.5 attack. Luck, extra coins and extra experience are left
// out.
std::int64_t combatPower(const Stats& stats) {
  const Bonuses& bonuses = stats.bonuses;
  const double percentages = stats.hit + stats.dod + stats.cri + stats.tou + bonuses.vam +
                             bonuses.rec + bonuses.excp + bonuses.exad + bonuses.exdr;
  return std::llround(weigh(stats.powers) + 10 * percentages);
}

Powers powersOf(const Piece& piece, const Tables& tables) {
  const Powers plain = unstrengthenedPowers(piece, tables.piece(piece.qzid));
  // Strength levels add up rather than compound: ten of them give 1.8 times the plain powers.
  return (plain * (1 + kGainPerStrengthLevel * piece.strengthlevel)).rounded();
}

Bonuses bonusesOf(const Piece& piece) { return piece.god * piece.glevel; }

// Strengthening counts here by the piece's level, not by the powers it adds: at level 40, five
// strength levels and two god levels add 200 + 200 to the base score.
std::int64_t scoreOf(const Piece& piece, const Tables& tables) {
  const PieceTemplate& kind = tables.piece(piece.qzid);
  Powers powers = unstrengthenedPowers(piece, kind).rounded();
  powers += powersFrom(piece.extra);
  // The client takes exactly these two terms off again to show the base score.
  return std::llround(weigh(powers)) + kind.level * piece.strengthlevel + piece.glevel * 100;
}

Powers growthOf(const Pet& pet, const Tables& tables) {
  const double stars = 1 + kGrowthPerStar * (tables.pet(pet.qzid).stars - 1);
  const Powers kind = kPetGrowth * (stars * (1 + kGrowthPerRebirth * pet.rein));
  // Talent 50 grows at the usual rate, 0 at 0.8 of it and 100 at 1.2.
  const auto grown = [](double usual, double talent) { return usual * (0.8 + talent / 250); };
  return {grown(kind.hp, pet.talent.hp), grown(kind.att, pet.talent.att),
          grown(kind.def, pet.talent.def), grown(kind.dex, pet.talent.dex)};
}

const char* gradeLetter(double talent) { return gradeOf(talent).letter; }

// With only four talents no digit can carry, so the sum shows the letters: S, A, B and D make
// 11101.
int gradeValue(const Pet& pet) {
  return gradeOf(pet.talent.hp).value + gradeOf(pet.talent.att).value +
         gradeOf(pet.talent.def).value + gradeOf(pet.talent.dex).value;
}

}  // namespace vaxo::server
