/*
 * Creates, grants, charges and sells what a role can own. `grant` checks the room and leaves the
 * giving to `grantRegardless`, which rolls each piece or pet afresh and adds other ids to a count.
 * `pay` is the opposite way for counts, and `proceedsOf` with `collect` turns a sold thing into
 * coins and fire seeds. Changes to currencies and items go through the local `add`, and thus
 * through `Role::setCount`, while chance comes from the `Dice` that is passed in.
 */
#include "server/model/rewards.h"

#include <algorithm>
#include <array>

#include "server/core/refusal.h"
#include "server/model/ids.h"

namespace vaxo::server {
namespace {

// One weight for each quality from 0 to 4. They add up to 100, so each can be read as a
// percentage.
constexpr std::array kQualityWeights{50.0, 30.0, 14.0, 5.0, 1.0};
constexpr std::array kAttributes{&Attributes::vit, &Attributes::str, &Attributes::sta,
                                 &Attributes::spd};

/// The god attributes that a piece can have, each with what one god level gives.
constexpr std::array<Bonuses, 8> kGodAttributes{{{.vam = 0.5},
                                                 {.rec = 0.25},
                                                 {.luk = 1},
                                                 {.exic = 2},
                                                 {.excp = 2},
                                                 {.exad = 1},
                                                 {.exdr = 0.5},
                                                 {.exexp = 2}}};

// `count` may be negative, which is how `pay` takes things away. An item whose count falls to 0
// loses its entry in the role.
void add(Role& role, int qzid, std::int64_t count) {
  role.setCount(qzid, role.count(qzid) + count);
}

}  // namespace

void to_json(Json& json, const Reward& reward) {
  json = {{"QZID", reward.qzid}, {"COUNT", reward.count}};
}

// Both keys are required: `at` throws when one is missing, and the default count of 1 is not used
// here.
void from_json(const Json& json, Reward& reward) { reward = {json.at("QZID"), json.at("COUNT")}; }

// Keeps one entry for each id in a list built through it: adding 3 of an id that has 2 makes it 5,
// in its old place.
void accumulate(Rewards& rewards, Reward reward) {
  if (reward.count == 0) return;
  const auto same = std::ranges::find(rewards, reward.qzid, &Reward::qzid);
  if (same == rewards.end()) return rewards.push_back(reward);
  same->count += reward.count;
}

int rollQuality(Dice& dice) { return dice.weighted(kQualityWeights); }

Piece rollPiece(const PieceTemplate& kind, int quality, Dice& dice) {
  Piece piece{.qzid = kind.qzid, .quality = quality};
  // Each point of quality gives one roll on a random attribute, and several may fall on the same
  // one and add up. At level 30 the bounds are 1 + 2 = 3 and 2 + 5 = 7, as the divisions drop the
  // remainder; a piece of quality 0 gets nothing.
  for (int roll = 0; roll < quality; ++roll) {
    piece.extra.*dice.pick(kAttributes) += dice.between(1 + kind.level / 12, 2 + kind.level / 6);
  }
  // A god piece starts at god level 1 with a single god attribute, whose value is what one level
  // gives.
  if (quality >= kGodQuality) {
    piece.glevel = 1;
    piece.god = dice.pick(kGodAttributes);
  }
  return piece;
}

Pet rollPet(int qzid, Dice& dice, int leastTalent) {
  // Returns `double` because the braces below don't allow a narrowing conversion from `int`. Each
  // of the four talents is rolled on its own.
  const auto roll = [&]() -> double { return dice.between(leastTalent, 100); };
  return {.qzid = qzid, .talent = {roll(), roll(), roll(), roll()}};
}

Rewards grant(Role& role, Rewards rewards, const World& world) {
  for (const Reward& reward : rewards) {
    // The room is checked right before each entry is given, since earlier entries may have used it
    // up: with one free place, the second of two single pieces is refused. Items and currencies
    // need no room.
    if (world.tables.pieces().contains(reward.qzid)) {
      require(reward.count <= role.bagRoom(), "背包已满,请先清理背包");
    } else if (world.tables.pets().contains(reward.qzid)) {
      require(reward.count <= role.penRoom(), "兽栏已满,请先清理兽栏");
    }
    grantRegardless(role, reward, world);
  }
  return rewards;
}

void grantRegardless(Role& role, Reward reward, const World& world) {
  // Refuses a negative count, which would otherwise take items away. A count of 0 passes and
  // changes nothing.
  require(reward.count >= 0, kBadRequest);
  if (world.tables.pieces().contains(reward.qzid)) {
    for (std::int64_t i = 0; i < reward.count; ++i) {
      // The quality is rolled anew for every piece, so one reward of several pieces can bring
      // different ones.
      role.add(rollPiece(world.tables.piece(reward.qzid), rollQuality(world.dice), world.dice));
    }
  } else if (world.tables.pets().contains(reward.qzid)) {
    for (std::int64_t i = 0; i < reward.count; ++i) role.add(rollPet(reward.qzid, world.dice));
  } else {
    add(role, reward.qzid, reward.count);
  }
}

void pay(Role& role, Reward price, const Tables& tables) {
  // A negative price would pay the role instead. Both checks come before the first change, so a
  // refused payment leaves the role as it was.
  require(price.count >= 0, kBadRequest);
  if (role.count(price.qzid) < price.count) refuse(tables.nameOf(price.qzid) + "不足");
  add(role, price.qzid, -price.count);
  // Spent diamonds are also summed up here; other currencies and items leave this total alone.
  if (price.qzid == item::kDiamonds) role.dcoincast += price.count;
}

Proceeds& Proceeds::operator+=(const Proceeds& other) {
  return *this = {coins + other.coins, fireSeeds + other.fireSeeds};
}

Proceeds proceedsOf(const Piece& piece, const Tables& tables) {
  const int level = tables.piece(piece.qzid).level;
  // A level 10 piece of quality 2 brings (20 + 50) * 3 = 210 coins and 3 fire seeds.
  return {(20 + 5 * level) * (1 + piece.quality), 1 + piece.quality};
}

Proceeds proceedsOf(const Pet& pet, const Tables& tables) {
  const int stars = tables.pet(pet.qzid).stars;
  // A level 5 pet with 3 stars brings (90 + 50) * 3 = 420 coins and 6 fire seeds. The stars belong
  // to its kind, the level to the pet itself.
  return {(90 + 10 * pet.level) * stars, 2 * stars};
}

void collect(Role& role, const Proceeds& proceeds) {
  add(role, item::kStoneCoins, proceeds.coins);
  add(role, item::kFireSeed, proceeds.fireSeeds);
}

}  // namespace vaxo::server
