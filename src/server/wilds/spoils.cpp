/*
 * Rolls the rewards of won fights and puts them into a role's bags. A `Finder` fixes the role's
 * luck and its experience and coin factors once, then `search` adds to a `Spoils` that can collect
 * several fights, while `searchBoss` returns a fresh one. `bringHome` then changes the role and
 * returns a `Haul` of what it really got. A `Finder` doesn't notice later changes to the role's
 * map or bonuses, and it keeps references into the world, which must outlive it.
 */
#include "server/wilds/spoils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/model/experience.h"
#include "server/model/ids.h"
#include "server/model/special_pet.h"
#include "server/model/stats.h"
#include "server/model/vip.h"

namespace vaxo::server {

namespace {

constexpr int kFirstSecretMap = 2001;
constexpr int kSecretMaps = 4;

// Chances in percent for each won fight.
constexpr double kPieceChance = 15;
constexpr double kFireSeedChance = 30;
constexpr double kStoneChance = 0.5;
constexpr double kMagatamaChance = 4;
constexpr double kPetChance = 0.3;

/// A boss is worth this many of its map's strongest beasts.
constexpr int kBossWorth = 6;
// The lowest quality that a boss's piece can have.
constexpr int kBossQuality = 2;
/// A map drops pieces that a role can wear by the time it beats the boss.
constexpr int kPieceLevelsAhead = 3;
/// Pets that follow the role home leave this many places free, so that it can still hunt.
constexpr int kPlacesKeptForHunts = 2;

constexpr std::array<Reward, 7> kTreasures{{{item::kFireSeed, 20},
                                            {item::kPetMeat, 3},
                                            {item::kIntensifyStone, 2},
                                            {item::kColourStone, 1},
                                            {item::kFireStone, 1},
                                            {item::kHealingWing, 1},
                                            {item::kLuckyCoin, 1}}};
// Matches `kTreasures` entry by entry, so both must change together. The weights add up to 100 and
// can be read as percent.
constexpr std::array kTreasureWeights{30.0, 27.0, 25.0, 10.0, 3.0, 3.0, 2.0};

// Only meaningful for a secret map: 2001 gives the first magatama and 2004 the fourth.
int magatamaOf(const MapTemplate& map) { return item::kFirstMagatama + map.id - kFirstSecretMap; }

std::int64_t scaled(std::int64_t amount, double factor) {
  return std::llround(static_cast<double>(amount) * factor);
}

// The experience isn't divided: the role and each of the pets get the full amount. A slot whose
// guid matches no pet is skipped.
void shareExperience(Role& role, std::int64_t exp) {
  gainExp(role, exp);
  for (const Guid& guid : {role.onfightpet1, role.onfightpet2, role.onridepet}) {
    if (!role.findPet(guid)) continue;
    Pet& pet = role.pet(guid);
    // The special pet stops at each of its walls until magatama break it.
    gainExpUpTo(pet, exp, levelCap(pet));
  }
}

// Sorts by score from the best down, so that the weakest pieces are the ones sold. The proceeds
// only go into `haul.goods`; the role gets them when `bringHome` grants those goods.
void stowPieces(Role& role, std::vector<Piece> pieces, Haul& haul, const Tables& tables) {
  std::ranges::stable_sort(pieces, std::greater{},
                           [&](const Piece& piece) { return scoreOf(piece, tables); });
  for (const Piece& piece : pieces) {
    if (role.bagRoom() > 0) {
      haul.pieces.push_back(role.add(piece));
      continue;
    }
    const Proceeds proceeds = proceedsOf(piece, tables);
    accumulate(haul.goods, {item::kStoneCoins, proceeds.coins});
    accumulate(haul.goods, {item::kFireSeed, proceeds.fireSeeds});
    ++haul.piecesSold;
  }
}

}  // namespace

bool isSecretMap(int id) { return id >= kFirstSecretMap && id < kFirstSecretMap + kSecretMaps; }

Finder::Finder(const Role& role, const World& world)
    : world_(world), map_(world.tables.map(role.map)) {
  const Bonuses bonuses = statsOf(role, world.tables).bonuses;
  const int vipBonus = privilegesOf(role).idleBonus;
  luck_ = bonuses.luk;
  // Bonus and VIP percentages are added before they multiply: 100 percent together gives a factor
  // of 2, and 4 while `battleexp` is 1.
  expFactor_ = (1 + (bonuses.exexp + vipBonus) / 100) * (role.battleexp == 1 ? 2 : 1);
  coinFactor_ = 1 + (bonuses.exic + vipBonus) / 100;
}

void Finder::search(const std::vector<int>& levels, Spoils& spoils) const {
  for (const int level : levels) {
    spoils.exp += expOf(level);
    accumulate(spoils.goods, {item::kStoneCoins, coinsOf(level)});
  }
  // From here on the rolls are made once per call, so a large pack yields more experience and
  // coins but no better chances.
  if (lucky(kFireSeedChance)) accumulate(spoils.goods, {item::kFireSeed, 1});
  if (lucky(kStoneChance)) accumulate(spoils.goods, {item::kIntensifyStone, 1});
  if (isSecretMap(map_.id) && lucky(kMagatamaChance)) {
    // The magatama page promises one or two.
    accumulate(spoils.goods, {magatamaOf(map_), world_.dice.between(1, 2)});
  }
  if (lucky(kPieceChance)) spoils.pieces.push_back(piece());
  if (lucky(kPetChance)) spoils.pets.push_back(pet());
}

// Uses no luck rolls. For a top level of 50 and a coin factor of 1 it gives 6 times 108, or 648
// coins, and 1 + 50 / 10 = 6 intensify stones.
Spoils Finder::searchBoss() const {
  return {.exp = kBossWorth * expOf(map_.maxLevel),
          .goods = {{item::kStoneCoins, kBossWorth * coinsOf(map_.maxLevel)},
                    {item::kIntensifyStone, 1 + map_.maxLevel / 10}},
          .pieces = {piece(kBossQuality)}};
}

// Luck scales the chance instead of adding to it: 4 percent with a luck of 50 becomes 6 percent.
bool Finder::lucky(double chance) const { return world_.dice.percent(chance * (1 + luck_ / 100)); }

Piece Finder::piece(int leastQuality) const {
  Dice& dice = world_.dice;
  const int level = dice.between(map_.minLevel, map_.maxLevel + kPieceLevelsAhead);
  // The slot and level settle which piece is usual, and the drop is then picked among the pieces
  // like it that belong to no suit.
  const PieceTemplate& usual = world_.tables.pieceFor(dice.between(1, kSlotCount), level);
  const PieceTemplate& kind = *dice.pick(world_.tables.piecesLike(usual, Suit::None));
  // The floor only lifts poor rolls; a roll above `leastQuality` stands.
  return rollPiece(kind, std::max(leastQuality, rollQuality(dice)), dice);
}

Pet Finder::pet() const {
  std::vector<double> weights;
  weights.reserve(map_.pets.size());
  // Between a kind with one star and a kind with four, the weights 1 and 0.25 make 80 and 20
  // percent. The order must follow `map_.pets`, since the drawn index is used on it.
  for (const int kind : map_.pets) weights.push_back(1.0 / world_.tables.pet(kind).stars);
  return rollPet(map_.pets.at(world_.dice.weighted(weights)), world_.dice);
}

Reward Finder::treasure() const {
  if (isSecretMap(map_.id)) return {magatamaOf(map_), world_.dice.between(2, 5)};
  return kTreasures.at(world_.dice.weighted(kTreasureWeights));
}

std::int64_t Finder::expOf(int level) const {
  return scaled(world_.tables.row("PETEXP", level).get<std::int64_t>(), expFactor_);
}

// A beast of level 10 leaves 28 coins, or 42 with a factor of 1.5.
std::int64_t Finder::coinsOf(int level) const { return scaled(8 + 2 * level, coinFactor_); }

// Pieces that were sold don't appear as pieces; only their proceeds show, among the goods.
Rewards Haul::listed() const {
  Rewards rewards;
  accumulate(rewards, {item::kExperience, exp});
  for (const Reward& reward : goods) accumulate(rewards, reward);
  for (const Piece& piece : pieces) accumulate(rewards, {piece.qzid, 1});
  for (const Pet& pet : pets) accumulate(rewards, {pet.qzid, 1});
  return rewards;
}

Haul bringHome(Role& role, Spoils spoils, const World& world) {
  Haul haul;
  haul.exp = spoils.exp;
  haul.goods = std::move(spoils.goods);
  shareExperience(role, spoils.exp);
  // Must come after `haul.goods` is set, which would overwrite the proceeds, and before `grant`,
  // which pays them out.
  stowPieces(role, std::move(spoils.pieces), haul, world.tables);
  for (const Pet& pet : spoils.pets) {
    // The room is checked anew for each pet: with 4 places free, two pets move in and the rest are
    // left out.
    if (role.penRoom() > kPlacesKeptForHunts) haul.pets.push_back(role.add(pet));
  }
  grant(role, haul.goods, world);
  return haul;
}

}  // namespace vaxo::server
