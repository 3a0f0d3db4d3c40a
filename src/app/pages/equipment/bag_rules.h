#pragma once

#include <array>
#include <vector>

#include "app/model/target.h"

/// What the bag tab lists, and what it sells at once.
namespace vaxo {

class Player;

/// The pieces that are not worn: the locked ones first, and in each group the best first.
std::vector<Guid> listBagPieces(const Player& player);
/// The items on show: the activity points first, then from the highest template id down.
std::vector<Guid> listBagItems(const Player& player);

/// Whether the item is one of the role's expired event items, which are sold for activity points.
bool isExpired(const Player& player, int qzid);
/// Whether a tap on the item offers an exchange rather than its description.
bool isExchangeable(const Player& player, int qzid);

/// White to orange. God-tier pieces are only ever sold one by one.
inline constexpr int kQualitiesSoldAtOnce = 5;
using QualityCounts = std::array<int, kQualitiesSoldAtOnce>;

/// How many pieces a sale of each quality would take: those neither worn nor locked.
QualityCounts countSaleable(const Player& player);

}  // namespace vaxo
