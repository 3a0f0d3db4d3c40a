// Sending pets to fight, riding them, and trading them for the right to ride.

#include <algorithm>
#include <array>

#include "server/model/experience.h"
#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/stats.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

/// By the request's `pos`.
constexpr std::array kSlots{&Role::onridepet, &Role::onfightpet1, &Role::onfightpet2};
constexpr int kRidingSlot = 0;

/// Pets with one of these riding marks carry anyone.
constexpr std::array kTameMarks{45041, 45044};

constexpr std::size_t kPetsPerCertificate = 30;

/// The first of each five neighbouring kinds that can be traded for a certificate.
constexpr std::array kTradedFamilies{20041, 20046, 20096, 20101, 20196};
constexpr int kKindsPerFamily = 5;

// A riding mark of 0 means the kind can't be ridden. Otherwise the pet must not be one of the
// role's two arena fighters, and its mark must be either tame or one the role holds.
void checkMount(const Role& role, const Pet& pet, const Tables& tables) {
  const int mark = tables.pet(pet.qzid).ridingMark;
  require(mark != 0, "这个宠物不能骑的哦!~");
  require(pet.guid != role.onpvpfightpet1 && pet.guid != role.onpvpfightpet2,
          "不能选择竞技场PK的宠物作为骑宠");
  require(std::ranges::count(kTameMarks, mark) > 0 || role.hasMark(mark), "额...你还不能骑它~");
}

// Looks at the pet in the other fighting slot: for slot 1 that is onfightpet2, for slot 2
// onfightpet1. An empty partner slot passes.
void checkFighter(const Role& role, const Pet& pet, int slot) {
  const Pet* partner = role.findPet(slot == 1 ? role.onfightpet2 : role.onfightpet1);
  require(pet.qzid != item::kSpecialPet || !partner || partner->qzid != item::kSpecialPet,
          "只能携带一只玛蕾菲雅出战");
}

Json changePet(Request& request) {
  Role& role = request.role;
  const int slot = request.form.integer("pos", 0, kSlots.size() - 1);
  const Guid guid = request.form.optionalText("guid").value_or(Guid());
  // An empty guid skips the checks and just empties the slot.
  if (!guid.empty()) {
    if (slot == kRidingSlot) {
      checkMount(role, role.pet(guid), request.tables);
    } else {
      checkFighter(role, role.pet(guid), slot);
    }
  }

  // A pet holds one slot at a time, so it leaves its old one first. This must run before the
  // assignment below, or it would clear the slot just filled.
  for (const auto other : kSlots) {
    if (role.*other == guid) (role.*other).clear();
  }
  role.*kSlots[slot] = guid;
  return scalarRecord(role, request.tables);
}

Json listPetExperience(Request& request) {
  Json list = Json::array();
  // The list starts at the level asked for, so its first entry belongs to `lv`, not to level 1.
  for (int level = request.form.integer("lv", 1, kFullLevel); level <= kFullLevel; ++level) {
    list.push_back(petExpToNext(level));
  }
  return {{"list", list}};
}

// The kind must lie in a traded family and also have a RIDINGPET row, whose key is the
// certificate's id. For example, 20043 falls in the family of 20041 to 20045; 20046 already starts
// the next.
int certificateFor(int pet, const Tables& tables) {
  const bool traded = std::ranges::any_of(
      kTradedFamilies, [pet](int first) { return pet >= first && pet < first + kKindsPerFamily; });
  for (const auto& [qzid, row] : tables.raw("RIDINGPET").items()) {
    if (traded && row.at("PETQZID") == pet) return std::stoi(qzid);
  }
  refuse("这种宠物不能融合骑宠证");
}

Json tradePetsForCertificate(Request& request) {
  Role& role = request.role;
  require(role.activity.find("exriding") != std::string::npos, "活动尚未开启");
  const int qzid = request.form.integer("qzid");
  const int certificate = certificateFor(qzid, request.tables);
  // Holds copies, so the pets can be removed from the role later without disturbing this list.
  // Locked pets and those the role employs are never counted or taken.
  std::vector<Pet> idle;
  for (const auto& [guid, pet] : role.pets) {
    if (pet.qzid == qzid && !pet.lock && !role.employs(guid)) idle.push_back(pet);
  }
  require(idle.size() >= kPetsPerCertificate, "需要30只闲置的同种宠物");

  // The player keeps the best.
  std::ranges::stable_sort(
      idle, {}, [](const Pet& pet) { return std::tuple(pet.rein, pet.level, gradeValue(pet)); });
  // The sort runs upwards by rein, then level, then grade, so the front holds the weakest. With 34
  // idle pets the first 30 are traded and the best four stay. The count check above ensures that
  // this only shortens the list.
  idle.resize(kPetsPerCertificate);
  for (const Pet& pet : idle) role.removePet(pet.guid);
  return grant(role, {{certificate, 1}}, request);
}

}  // namespace

void addPenRules(RuleBook& rules) {
  rules.add("/changePet", changePet);
  rules.add("/explist", listPetExperience);
  rules.add("/petexchangeriding", tradePetsForCertificate);
}

}  // namespace vaxo::server
