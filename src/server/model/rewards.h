#pragma once

#include <cstdint>
#include <vector>

#include "server/model/role.h"
#include "server/model/world.h"

namespace vaxo::server {

/// An amount of anything with a template id. As JSON it is the client's {QZID, COUNT}.
struct Reward {
  int qzid = 0;
  std::int64_t count = 1;

  bool operator==(const Reward&) const = default;
};
using Rewards = std::vector<Reward>;

void to_json(Json& json, const Reward& reward);
void from_json(const Json& json, Reward& reward);

/// Adds to the entry of the same id, or appends one. A count of 0 adds nothing.
void accumulate(Rewards& rewards, Reward reward);

/// Mostly white and green, rarely orange, never of the god tier.
int rollQuality(Dice& dice);

/// A new piece or pet that belongs to nobody until `Role::add`.
Piece rollPiece(const PieceTemplate& kind, int quality, Dice& dice);
Pet rollPet(int qzid, Dice& dice, int leastTalent = 0);

/// Gives currencies, items and marks, and rolls pieces and pets. Refuses the request when those
/// don't fit, so that a gift is never lost. Returns `rewards`, ready to be the answer.
Rewards grant(Role& role, Rewards rewards, const World& world);

/// The same however full the bags are.
void grantRegardless(Role& role, Reward reward, const World& world);

/// Takes a currency or an item, or refuses the request with a text that names what is short.
void pay(Role& role, Reward price, const Tables& tables);

/// What selling brings.
struct Proceeds {
  std::int64_t coins = 0;
  std::int64_t fireSeeds = 0;

  Proceeds& operator+=(const Proceeds& other);
};

Proceeds proceedsOf(const Piece& piece, const Tables& tables);
Proceeds proceedsOf(const Pet& pet, const Tables& tables);
void collect(Role& role, const Proceeds& proceeds);

}  // namespace vaxo::server
