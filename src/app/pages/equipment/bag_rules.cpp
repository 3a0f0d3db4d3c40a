/*
 * Decides what the bag tab lists, in which order, and what may be sold or exchanged. Both listings
 * go through `ranked`, which filters, sorts and hands back GUIDs, so the callers hold no pointers
 * into the bags. These functions read the player model and change nothing in it.
 */
#include "app/pages/equipment/bag_rules.h"

#include <algorithm>

#include "app/config/item_ids.h"
#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/model/role_hints.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr std::array NOSHOWTABLECLIENT{item::kFamilyPoints};
constexpr std::array PROPEXCHANGETABLE{
    item::kMulticolourStone, item::kRidingPermitPiece, item::kSleepingEgg, item::kLostStatue,
    item::kMidAutumnItem,    item::kActivityPoints,    item::kRedFlag,     item::kGoldChest,
    item::kGoldKey,          item::kSilverChest,       item::kSilverKey,
};

/// The GUIDs of the things in a bag that are `listed`, the highest `rank` first. Equals keep their
/// order, so that cells don't change places after every fight.
template <class Item>
std::vector<Guid> ranked(const Bag<Item>& bag, const auto& listed, const auto& rank) {
  std::vector<const Item*> things;
  for (const Item& thing : bag) {
    if (listed(thing)) things.push_back(&thing);
  }
  // Ranks are compared in descending order, so in a pair a true first member comes before false,
  // and the second member decides only between equals.
  std::ranges::stable_sort(things, std::greater(), [&](const Item* thing) { return rank(*thing); });

  std::vector<Guid> guids;
  guids.reserve(things.size());
  for (const Item* thing : things) guids.push_back(thing->id);
  return guids;
}

}  // namespace

bool isExpired(const Player& player, int qzid) {
  // Whole entries are compared as numbers: 12 is not found in "123;45", as a search in the text
  // would have it.
  return std::ranges::any_of(split(player.expiredItem, ";"),
                             [qzid](const std::string& id) { return parseNumber(id) == qzid; });
}

std::vector<Guid> listBagPieces(const Player& player) {
  // The lock weighs more than the score: a locked piece scoring 10 stands before an unlocked one
  // scoring 900.
  return ranked(
      player.equips, [&](const Equipment& piece) { return !player.isWorn(piece.id); },
      [](const Equipment& piece) { return std::pair(piece.lock, scoreOf(piece)); });
}

std::vector<Guid> listBagItems(const Player& player) {
  return ranked(
      player.props,
      [](const Property& prop) {
        // Entries with template id 0 are left out along with the ids in the hidden table.
        return prop.QZID != 0 && !isInTable(NOSHOWTABLECLIENT, prop.QZID);
      },
      [](const Property& prop) {
        // The first member is true for the activity points alone, which lifts them above items
        // with higher ids.
        return std::pair(prop.QZID == item::kActivityPoints, prop.QZID);
      });
}

bool isExchangeable(const Player& player, int qzid) {
  // Any one of the three is enough: the fixed table, the role's own expired items or the table of
  // pet pieces.
  return isInTable(PROPEXCHANGETABLE, qzid) || isExpired(player, qzid) ||
         QZManager::current().isInPetPieceTable(qzid);
}

QualityCounts countSaleable(const Player& player) {
  QualityCounts counts{};
  for (const Equipment& piece : player.equips) {
    if (piece.lock || player.isWorn(piece.id)) continue;
    // The quality is used as an index into `counts`, so the range is checked first. Qualities
    // outside 0 to 4 are not counted.
    if (piece.quality >= 0 && piece.quality < kQualitiesSoldAtOnce) ++counts[piece.quality];
  }
  return counts;
}

}  // namespace vaxo
