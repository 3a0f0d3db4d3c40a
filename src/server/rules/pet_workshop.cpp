// The pet workshop: splitting a pet for materials, fusing three into one, and giving a pet a
// rebirth with the strength of the evolved special pet.

#include <algorithm>
#include <array>
#include <span>

#include "server/model/experience.h"
#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/special_pet.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr std::int64_t kSplitStoneCoins = 30000;
constexpr std::int64_t kSplitDiamonds = 60;
/// The same for every growth grade.
constexpr int kSplitFactor = 5;

constexpr std::int64_t kFuseStoneCoins = 500000;
constexpr std::int64_t kFuseSouls = 1000;
constexpr int kFuseLevel = 80;
constexpr std::size_t kFuseHelpers = 2;
/// Luck raises the least talent of a fused pet by one for every this much, up to the most.
constexpr std::int64_t kLuckPerTalent = 100;
constexpr int kLeastFusedTalent = 30;
constexpr int kMostFusedTalent = 70;

/// The families of pets that can be fused: the kinds that may be the main pet, and those that a
/// fusion of the family gives.
struct FuseFamily {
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
constexpr std::array<FuseFamily, 5> kFuseFamilies{{
    {kOld1, kNew1},
    {kOld2, kNew2},
    {kOld3, kNew3},
    {kOld4, kNew4},
    {kOld5, kNew5},
}};

constexpr int kRebirthLevel = kFullLevel;
/// The evolved special pet hands on up to this share of what each talent lacks of 100.
constexpr double kMostRebirthShare = 0.5;

/// A pet that may be used up: idle, unlocked and never reborn.
Pet& spareMaterial(Role& role, const Guid& guid) {
  Pet& pet = role.pet(guid);
  require(!role.employs(guid), "出战的宠物不能使用");
  require(!pet.lock, "宠物已被锁定,请先解锁!");
  require(pet.rein <= 0, "只能选择未转生的宠物");
  return pet;
}

std::int64_t splitFireSeeds(int level) { return (16 + level / 10) * kSplitFactor * 10; }

/// Wild-beast souls always, and a chance of each of the other three.
Rewards splitYield(const Pet& pet, bool doubled, Dice& dice) {
  const int times = doubled ? 2 : 1;
  Rewards yield{{item::kWildBeastSoul, times * (50 + 2 * pet.level)}};
  if (dice.percent(70)) accumulate(yield, {item::kMiddleMeat, times * dice.between(1, 3)});
  if (dice.percent(30)) accumulate(yield, {item::kColourStone, times});
  if (dice.percent(30)) accumulate(yield, {item::kRidingPermitPiece, times * dice.between(1, 2)});
  return yield;
}

Json splitPet(Request& request) {
  Role& role = request.role;
  const Guid& guid = request.form.text("guid");
  const bool doubled = request.form.flag("double");
  const Pet pet = spareMaterial(role, guid);

  pay(role, {item::kFireSeed, splitFireSeeds(pet.level)}, request.tables);
  pay(role,
      doubled ? Reward{item::kDiamonds, kSplitDiamonds}
              : Reward{item::kStoneCoins, kSplitStoneCoins},
      request.tables);
  role.removePet(guid);
  return grant(role, splitYield(pet, doubled, request.dice), request);
}

const FuseFamily* familyOf(int qzid) {
  for (const FuseFamily& family : kFuseFamilies) {
    if (std::ranges::count(family.old, qzid) + std::ranges::count(family.made, qzid) > 0) {
      return &family;
    }
  }
  return nullptr;
}

Json fusePets(Request& request) {
  Role& role = request.role;
  const Guid& main = request.form.text("main");
  const std::vector<Guid> helpers = request.form.list("assist");
  require(helpers.size() == kFuseHelpers && std::ranges::count(helpers, main) == 0, kBadRequest);

  const FuseFamily* family = familyOf(spareMaterial(role, main).qzid);
  require(family != nullptr, "主宠只能选择人龙系,火鸟系,虎系,暴龙系");
  for (const Guid& guid : {main, helpers[0], helpers[1]}) {
    require(spareMaterial(role, guid).level >= kFuseLevel, "宠物等级都需大于79");
  }
  pay(role, {item::kWildBeastSoul, kFuseSouls}, request.tables);
  pay(role, {item::kStoneCoins, kFuseStoneCoins}, request.tables);

  for (const Guid& guid : {main, helpers[0], helpers[1]}) role.removePet(guid);
  const int leastTalent = static_cast<int>(std::clamp(
      kLeastFusedTalent + role.lukval / kLuckPerTalent,
      static_cast<std::int64_t>(kLeastFusedTalent), static_cast<std::int64_t>(kMostFusedTalent)));
  const Pet& fused = role.add(rollPet(request.dice.pick(family->made), request.dice, leastTalent));
  return petRecord(role, fused, request.tables);
}

/// Moves a talent towards 100 by the share that the special pet's own talent gives.
double inherit(double talent, double mentor) {
  return talent + (100 - talent) * kMostRebirthShare * std::clamp(mentor, 0.0, 100.0) / 100;
}

Json rebirthPet(Request& request) {
  Role& role = request.role;
  const Guid& mmguid = request.form.text("mmguid");
  const Guid& petguid = request.form.text("petguid");
  require(mmguid != petguid, kBadRequest);

  const Pet& mentor = role.pet(mmguid);
  require(mentor.qzid == item::kEvolvedSpecialPet && mentor.level >= kSpecialPetFullLevel,
          "请先选择玛蕾菲雅");
  require(!role.employs(mmguid) && !mentor.lock, "玛蕾菲雅必须休息且未锁定");
  Pet& pet = spareMaterial(role, petguid);
  require(pet.qzid != item::kSpecialPet && pet.qzid != item::kEvolvedSpecialPet,
          "玛蕾菲雅不能转生");
  require(pet.level >= kRebirthLevel, "只能转生140级的宠物");

  pet.talent = {
      inherit(pet.talent.hp, mentor.talent.hp), inherit(pet.talent.att, mentor.talent.att),
      inherit(pet.talent.def, mentor.talent.def), inherit(pet.talent.dex, mentor.talent.dex)};
  pet.level = 1;
  pet.exp = 0;
  ++pet.rein;
  role.removePet(mmguid);
  return petRecord(role, role.pet(petguid), request.tables);
}

}  // namespace

void addPetWorkshopRules(RuleBook& rules) {
  rules.add("/gures/pet/dpos", splitPet);
  rules.add("/gures/pet/mix", fusePets);
  rules.add("/petrein", rebirthPet);
}

}  // namespace vaxo::server
