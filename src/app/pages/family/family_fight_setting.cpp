/*
 * Builds a member's line-up from the server's JSON and answers questions about its slots, rows and
 * pictures. Reading keeps each slot number within range and unique, which lets slot() stop at its
 * first match.
 */
#include "app/pages/family/family_fight_setting.h"

#include <algorithm>

#include "app/config/config.h"

namespace vaxo {
namespace {

/// The pictures of the two rows, below the interface folder.
constexpr struct {
  std::string_view front = "family/front.png";
  std::string_view back = "family/back.png";
} FAMILYFIGHTTYPEIMAGE;

}  // namespace

std::string_view kindName(FamilyFightKind kind) {
  return kind == FamilyFightKind::manor ? "manor" : "fight";
}

std::shared_ptr<FamilyFightSetting> FamilyFightSetting::read(const Json& json) {
  auto setting = std::make_shared<FamilyFightSetting>();
  setting->mypos = json["mypos"].toInt().value_or(kFrontRow);
  setting->familypet = json["familypet"].text();
  for (const Json& entry : json["pets"].items()) {
    const int index = entry["index"].toInt().value_or(0);
    // A missing index reads as 0 and is dropped like a 7 would be. When two entries name the same
    // slot, the first one stays.
    if (index < 1 || index > kFightSlots || setting->slot(index)) continue;
    setting->pets.push_back({.petid = entry["petid"].text(),
                             .pos = entry["pos"].toInt().value_or(kFrontRow),
                             .index = index});
  }
  return setting;
}

// The pointer leads into pets, so adding or removing a pet can invalidate it. An unfilled slot
// gives null.
FamilyFightPet* FamilyFightSetting::slot(int index) {
  const auto found = std::ranges::find(pets, index, &FamilyFightPet::index);
  return found == pets.end() ? nullptr : &*found;
}

// Entries without a petid are passed over, so the result can be shorter than pets.
std::vector<std::string> FamilyFightSetting::petIds() const {
  std::vector<std::string> ids;
  for (const FamilyFightPet& pet : pets) {
    if (pet.petid) ids.push_back(*pet.petid);
  }
  return ids;
}

// Holding a manor matters only for the manor contest; the other one keeps its six slots either
// way.
int slotCount(FamilyFightKind kind, bool holdsManor) {
  return kind == FamilyFightKind::manor && holdsManor ? kHolderSlots : kFightSlots;
}

std::string positionImage(int pos) {
  return ROOT_DIRECTORY +
         std::string(pos == kBackRow ? FAMILYFIGHTTYPEIMAGE.back : FAMILYFIGHTTYPEIMAGE.front);
}

}  // namespace vaxo
