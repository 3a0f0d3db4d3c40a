#pragma once

#include <vector>

#include "server/model/rewards.h"
#include "server/model/world.h"

namespace vaxo::server {

/// What won fights have brought, before it goes into the bags.
struct Spoils {
  std::int64_t exp = 0;
  /// Currencies and items.
  Rewards goods;
  std::vector<Piece> pieces;
  std::vector<Pet> pets;
};

/// Rolls what a role finds on its map, with its luck, its bonuses and those of its VIP level.
class Finder {
 public:
  Finder(const Role& role, const World& world);

  /// Adds what beaten beasts of these levels leave.
  void search(const std::vector<int>& levels, Spoils& spoils) const;
  Spoils searchBoss() const;

  /// Whether something happens that has this chance in percent for a role without luck.
  bool lucky(double chance) const;
  Piece piece(int leastQuality = 0) const;
  /// The more stars a kind has, the rarer it is.
  Pet pet() const;
  Reward treasure() const;

 private:
  std::int64_t expOf(int level) const;
  std::int64_t coinsOf(int level) const;

  const World& world_;
  const MapTemplate& map_;
  double luck_ = 0;
  double expFactor_ = 1;
  double coinFactor_ = 1;
};

/// What went into the bags, and how many pieces were sold for want of room.
struct Haul : Spoils {
  int piecesSold = 0;

  /// Everything as one list, as the notices after a fight show it.
  Rewards listed() const;
};

/// Gives the spoils to the role, and the experience to its fighting pets and its mount too. The
/// best pieces take the free places and the rest are sold; pets without a place run off.
Haul bringHome(Role& role, Spoils spoils, const World& world);

/// The maps that open at `kSecretMapLevel`, each with one kind of magatama.
bool isSecretMap(int id);
inline constexpr int kSecretMapLevel = 120;

}  // namespace vaxo::server
