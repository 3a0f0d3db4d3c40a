// Wearing, locking and selling, and more room in the bag and the pen.

#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/vip.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

// Each handler here edits the role in the request directly and answers with the few values that
// changed. Checks come first in each of them, so a refused request leaves the role as it was. The
// single sale and the two bulk sales go through the same pair of sale functions, which settle
// locks, use, proceeds and removal in one place. The bulk sales filter beforehand, because a
// refusal inside those functions would stop the whole batch.
constexpr int kLevelsWornAhead = 5;
constexpr int kLuckForSpecialPet = 800;
constexpr int kEquipmentBag = 1;
constexpr int kPetPen = 2;

Json changeEquipment(Request& request) {
  Role& role = request.role;
  const int slot = request.form.integer("pos", 1, kSlotCount);
  const auto guid = request.form.optionalText("guid");
  // Positions count from 1 and the array from 0. This is a reference, so the assignment further
  // down changes the role itself.
  Guid& worn = role.worn[slot - 1];
  if (guid) {
    const PieceTemplate& kind = request.tables.piece(role.piece(*guid).qzid);
    require(kind.slot == slot, "这件装备不能穿在这个位置");
    // A role of level 12 can wear pieces up to level 17. After one reincarnation the limit no
    // longer applies.
    require(role.reincarnation > 0 || kind.level <= role.level + kLevelsWornAhead,
            "不能使用大于5级的装备");
  } else {
    require(worn.empty() || role.bagRoom() > 0, "背包已满,请先清理背包");
  }

  // One assignment covers wearing, swapping and taking off, where an empty guid means a bare slot.
  // The piece stays in `role.equips` while worn, which is why the sales have to ask `wears`.
  worn = guid.value_or(Guid());
  return scalarRecord(role, request.tables);
}

Json lock(Request& request) {
  Role& role = request.role;
  const Guid& guid = request.form.text("guid");
  // Pets are looked up first, and a guid that is no pet's is taken for a piece. The reference
  // reaches the stored record, so the next line sets the lock there.
  bool& locked = role.findPet(guid) ? role.pet(guid).lock : role.piece(guid).lock;
  locked = request.form.flag("lock");
  return {{"lock", locked}};
}

Proceeds sellPiece(Role& role, const Piece& piece, const Tables& tables) {
  require(!piece.lock, "装备已被锁定，请解锁后出售！");
  require(!role.wears(piece.guid), "请先卸下这件装备");
  // `piece` may be the role's own record, so its worth is worked out and paid before the removal
  // ends its life.
  const Proceeds proceeds = proceedsOf(piece, tables);
  collect(role, proceeds);
  role.removePiece(piece.guid);
  return proceeds;
}

Proceeds sellPet(Role& role, const Pet& pet, const Tables& tables) {
  require(!pet.lock, "宠物已被锁定,请先解锁!");
  // The client keeps its slots until it fetches the role again, so they must not lose their pet.
  require(!role.employs(pet.guid), "请先让这只宠物休息");
  const Proceeds proceeds = proceedsOf(pet, tables);
  collect(role, proceeds);
  if (pet.qzid == item::kSpecialPet) role.lukval += kLuckForSpecialPet;
  role.removePet(pet.guid);
  return proceeds;
}

Json sell(Request& request) {
  Role& role = request.role;
  const Guid& guid = request.form.text("guid");
  const Proceeds proceeds = role.findPet(guid) ? sellPet(role, role.pet(guid), request.tables)
                                               : sellPiece(role, role.piece(guid), request.tables);
  return {{"scoin", proceeds.coins}, {"fget", proceeds.fireSeeds}};
}

Json sellByQuality(Request& request) {
  Role& role = request.role;
  // The range stops one below god quality, so those pieces can only be sold one at a time.
  const int quality = request.form.integer("quality", 0, kGodQuality - 1);
  Proceeds total;
  // The loop runs over a copy, because `sellPiece` removes entries from `role.equips` and would
  // invalidate an iterator into it.
  for (const auto pieces = role.equips; const auto& [guid, piece] : pieces) {
    if (piece.quality != quality || piece.lock || role.wears(guid)) continue;
    total += sellPiece(role, piece, request.tables);
  }
  return {{"scoin", total.coins}, {"fire", total.fireSeeds}};
}

Json sellIdlePets(Request& request) {
  Role& role = request.role;
  Proceeds total;
  for (const auto pets = role.pets; const auto& [guid, pet] : pets) {
    if (!pet.lock && !role.employs(guid)) total += sellPet(role, pet, request.tables);
  }
  return {{"sget", total.coins}, {"fget", total.fireSeeds}};
}

Json expand(Request& request) {
  Role& role = request.role;
  const bool pen = request.form.integer("bag", kEquipmentBag, kPetPen) == kPetPen;
  require((pen ? penExpansionsLeft(role) : bagExpansionsLeft(role)) > 0, "拓展次数不足");
  // The price depends on the places held before this purchase: with 20 places, the pen costs 160
  // diamonds and the bag 50. It therefore has to be computed before `places` grows.
  int& places = pen ? role.petslots : role.bagslots;
  // The client computes the same prices to show them.
  const int price = pen ? 4 * places + 80 : 2 * places + 10;
  pay(role, {item::kDiamonds, price}, request.tables);

  places += kPlacesPerExpansion;
  role.setMark(pen ? item::kTaskExpandPen : item::kTaskExpandBag);
  return {{"cast", price}};
}

}  // namespace

void addBagRules(RuleBook& rules) {
  rules.add("/changeEquip", changeEquipment);
  rules.add("/lock", lock);
  rules.add("/sell", sell);
  rules.add("/sellbyq", sellByQuality);
  rules.add("/onekeysellpet", sellIdlePets);
  rules.add("/buybag", expand);
}

}  // namespace vaxo::server
