/*
 * Decides which of a player's pets can be picked for a purpose, in which order, and what to say
 * when there are none. `pickablePets` copies the pets that `admits` lets through and then sorts
 * them, except in the two rebirth modes. The fuse table serves both as a filter for main pets and
 * as the answer of `fuseResults`. Conditions and player texts are kept apart, so a changed rule
 * concerns both `admits` and `pickRequirements`.
 */
#include "app/ui/pet_pick_rules.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "app/config/config.h"
#include "app/config/text_helpers.h"
#include "app/model/player.h"

namespace vaxo {
namespace {

constexpr int kFuseLevel = 80;
constexpr int kSpecialPetRebirthLevel = 120;

/// `FusePetQzidList`: the kinds that may be the main pet of each family's fusion, and those that
/// it gives.
struct FuseFamily {
  // These are views that own nothing, so the arrays must outlive them, as the constants below do.
  // They also let the lists differ in length.
  std::span<const int> old;
  std::span<const int> made;
};

constexpr std::array kOld1{20071, 20072, 20073, 20074, 20075};
constexpr std::array kNew1{20131, 20132, 20133, 20220};
constexpr std::array kOld2{20046, 20047, 20048, 20049, 20050};
constexpr std::array kNew2{20126, 20127, 20128};
constexpr std::array kOld3{20106, 20107, 20108, 20109, 20110};
constexpr std::array kNew3{20136, 20137, 20138};
constexpr std::array kOld4{20111, 20112, 20113, 20114, 20115};
constexpr std::array kNew4{20141, 20142, 20143, 20221, 20222};
constexpr std::array kOld5{20101, 20102, 20103, 20104, 20105};
constexpr std::array kNew5{20223, 20224};

// No kind occurs in two families, so the order of the entries doesn't affect a lookup now.
constexpr std::array<FuseFamily, 5> FusePetQzidList{{
    {kOld1, kNew1},
    {kOld2, kNew2},
    {kOld3, kNew3},
    {kOld4, kNew4},
    {kOld5, kNew5},
}};

bool admits(PetPickMode mode, const Player& player, const Pet& pet, bool isChosen) {
  // Each of these three conditions narrows the one before. A resting, unlocked pet that was never
  // reborn is material at level 79, and fusable from level 80 unless it is already chosen.
  const bool spare = !player.slotOf(pet.id) && !pet.lock;
  const bool material = spare && pet.rein <= 0;
  const bool fusable = material && pet.level >= kFuseLevel && !isChosen;
  switch (mode) {
    case PetPickMode::all:
      return true;
    // Locked pets and the two that fight outside the arena stay available here.
    case PetPickMode::pvp:
      return pet.id != player.onpvpfightpet1 && pet.id != player.onpvpfightpet2 &&
             pet.id != player.onridepet;
    case PetPickMode::mainfuse:
      return fusable && !fuseResults(pet.QZID).empty();
    case PetPickMode::normalfuse:
      return fusable;
    case PetPickMode::split:
      return material;
    // Asks for `spare`, not `material`, so a pet with `rein` above 0 is accepted.
    case PetPickMode::pettransmm:
      return spare && pet.QZID == MMRBPETQZID && pet.level >= kSpecialPetRebirthLevel;
    case PetPickMode::pettrans:
      return material && pet.QZID != MMPETQZID && pet.QZID != MMRBPETQZID &&
             pet.level >= kFullLevel;
    case PetPickMode::familypet:
      return !isChosen;
  }
  return false;
}

}  // namespace

std::span<const int> fuseResults(int mainPet) {
  for (const FuseFamily& family : FusePetQzidList) {
    // A fused kind counts as a main pet too: 20071 and 20131 both give 20131, 20132, 20133 and
    // 20220.
    if (std::ranges::count(family.old, mainPet) + std::ranges::count(family.made, mainPet) > 0) {
      return family.made;
    }
  }
  return {};
}

std::vector<Pet> pickablePets(const Player& player, PetPickMode mode,
                              const std::vector<Guid>& chosen) {
  std::vector<Pet> pets;
  for (const Pet& pet : player.pets) {
    if (admits(mode, player, pet, isInTable(chosen, pet.id))) pets.push_back(pet);
  }
  // These two modes keep the order of `player.pets`.
  if (mode == PetPickMode::pettransmm || mode == PetPickMode::pettrans) return pets;

  const bool teamFirst = mode == PetPickMode::all || mode == PetPickMode::pvp;
  // Sorts from high to low, and true ranks above false. In the team modes the riding pet comes
  // first, then the two fighting pets, whatever their level. The rest go by rebirths before level,
  // so rebirth 1 at level 5 precedes rebirth 0 at level 120. Equal pets keep the player's order.
  std::ranges::stable_sort(pets, std::greater(), [&](const Pet& pet) {
    const auto holds = [&](const Guid& slot) { return teamFirst && pet.id == slot; };
    return std::tuple(holds(player.onridepet), holds(player.onfightpet1), holds(player.onfightpet2),
                      pet.rein, pet.level);
  });
  return pets;
}

std::vector<std::string> pickRequirements(PetPickMode mode) {
  const std::string fuseLevel = "宠物非锁定且需>80级";
  const std::string idle = "出战的宠物也不行哦";
  const std::string notReborn = "只能选择未转生的宠物";
  switch (mode) {
    case PetPickMode::all:
      return {"快去捕猎吧!你连一个小弟都没有"};
    case PetPickMode::pvp:
      return {"快去捕猎吧!竞技场小弟不够怎么行"};
    case PetPickMode::mainfuse:
      return {fuseLevel, "只能选择人龙系,火鸟系,虎系,暴龙系", idle, notReborn};
    case PetPickMode::normalfuse:
      return {fuseLevel, idle, notReborn};
    case PetPickMode::split:
      return {"宠物不能被锁定", idle, notReborn};
    case PetPickMode::pettransmm:
      return {"休息中的进化的玛蕾菲雅"};
    case PetPickMode::pettrans:
      return {"只能选择休息的满级宠", notReborn};
    // This mode has no text, so callers must cope with an empty list.
    case PetPickMode::familypet:
      break;
  }
  return {};
}

}  // namespace vaxo
