/*
 * Decides which pets may take a place in the team, how the pen lists them and which count as
 * spare. The functions judge the player and pet they are given against static tables and change
 * neither. A refusal comes back as the text to show, so an empty optional means consent.
 */
#include "app/pages/pets/pen_rules.h"

#include <algorithm>
#include <tuple>

#include "app/config/activity_tokens.h"
#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/config/text_helpers.h"
#include "app/model/qz_manager.h"

namespace vaxo {
namespace {

/// From this level on the player is warned before a pet is given away with others.
constexpr int kHighLevel = 10;

constexpr int EXCHANGEQZIDTABLE[] = {20041, 20042, 20043, 20044, 20045, 20046, 20047, 20048, 20049,
                                     20050, 20096, 20097, 20098, 20099, 20100, 20101, 20102, 20103,
                                     20104, 20105, 20196, 20197, 20198, 20199, 20200};

std::optional<std::string> refusalToRide(const Player& player, const Pet& pet) {
  const PetRow* kind = QZManager::current().getPetInfo(pet.QZID);
  if (!kind || kind->RIDINGTAG == 0) return "这个宠物不能骑的哦!~";
  if (pet.id == player.onpvpfightpet1 || pet.id == player.onpvpfightpet2) {
    return "不能选择竞技场PK的宠物作为骑宠";
  }
  // Tags in the free table need no unlocking; the others must be found on the player.
  if (!isInTable(item::kFreeRidingTags, kind->RIDINGTAG) && !player.chkQzExist(kind->RIDINGTAG)) {
    return "额...你还不能骑它~";
  }
  return std::nullopt;
}

}  // namespace

std::optional<TeamPosition> teamPositionOf(const Player& player, const Guid& pet) {
  if (pet == player.onfightpet1) return TeamPosition::kFight1;
  if (pet == player.onfightpet2) return TeamPosition::kFight2;
  if (pet == player.onridepet) return TeamPosition::kRiding;
  return std::nullopt;
}

std::optional<std::string> refusalFor(const Player& player, const Pet& pet, TeamPosition position) {
  if (position == TeamPosition::kRiding) return refusalToRide(player, pet);
  // Only the other fight slot matters, so one pet of the special kind may replace another in the
  // same slot.
  const Pet* partner =
      player.petIn(position == TeamPosition::kFight1 ? PetSlot::kFight2 : PetSlot::kFight1);
  if (pet.QZID == MMPETQZID && partner && partner->QZID == MMPETQZID) {
    return "只能携带一只玛蕾菲雅出战";
  }
  return std::nullopt;
}

std::vector<Pet> getPetArray(const Player& player) {
  std::vector<Pet> pets(player.pets.begin(), player.pets.end());
  std::ranges::stable_sort(pets, std::greater(), [&](const Pet& pet) {
    // The slots are declared in the order in which they are listed.
    const auto slot = player.slotOf(pet.id);
    // The whole tuple sorts in descending order, so the slot number is negated to put slot 0
    // before slot 1. The 0 of a pet without a slot never competes with a real slot, because
    // `has_value` is compared first.
    return std::tuple(pet.QZID == MMPETQZID, slot.has_value(), slot ? -static_cast<int>(*slot) : 0,
                      pet.lock, pet.level, pet.gradeSource, pet.QZID);
  });
  return pets;
}

SparePets sparePets(const Player& player, std::optional<int> qzid) {
  SparePets spare;
  for (const Pet& pet : player.pets) {
    if (pet.lock || player.slotOf(pet.id) || (qzid && pet.QZID != qzid)) continue;
    ++spare.count;
    // One such pet among those counted is enough to set a flag; skipped pets don't affect it.
    spare.anyHighLevel |= pet.level >= kHighLevel;
    spare.anyTopGrade |= pet.total == "S";
  }
  return spare;
}

bool tradesForCertificate(const Player& player, int qzid) {
  return isInTable(EXCHANGEQZIDTABLE, qzid) &&
         getStrIsInSplit(player.activity.value_or(""), "exriding");
}

}  // namespace vaxo
