#include "app/pages/equipment/smelt_rules.h"

#include <algorithm>
#include <array>

#include "app/model/player.h"

namespace vaxo {
namespace {

constexpr int kGodQuality = 5;
/// By quality, white to god tier; higher qualities cost like the god tier.
constexpr std::array<std::int64_t, kGodQuality + 1> CASTTABLE{4, 8, 16, 32, 64, 128};
/// Up to this level a piece costs its quality's fire seeds alone.
constexpr int kCheapLevel = 20;

}  // namespace

std::int64_t fireSeedCost(const Equipment& piece) {
  // The quality comes from an answer, so it is held within the table.
  const std::int64_t base = CASTTABLE.at(std::clamp(piece.quality, 0, kGodQuality));
  if (piece.level <= kCheapLevel) return base;
  return base + (std::max(piece.level, 0) + 1) / 2;
}

bool meltsInMode(const Equipment& piece, bool god) {
  const bool godPiece = piece.quality >= kGodQuality || piece.strengthlevel > 0;
  return godPiece == god;
}

std::vector<Guid> smeltCandidates(const Player& player, bool god) {
  std::vector<const Equipment*> pieces;
  for (const Guid& guid : player.getEquipmentsBagGUIDs()) {
    if (const Equipment* piece = player.equips.find(guid)) pieces.push_back(piece);
  }
  std::ranges::stable_sort(pieces, {}, &Equipment::quality);

  std::vector<Guid> candidates;
  for (const Equipment* piece : pieces) {
    if (!piece->lock && meltsInMode(*piece, god)) candidates.push_back(piece->id);
  }
  return candidates;
}

}  // namespace vaxo
