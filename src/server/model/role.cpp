/*
 * Keeps a role's belongings consistent and converts the role to and from JSON. New pieces and pets
 * pass through `insert`, which draws their GUID from one counter; removal also clears the slots
 * that refer to the thing. Currencies live in fields of their own and other counts in the map
 * `items`, and `count` and `setCount` hide that difference from callers. The JSON functions are
 * generated from the field list, so they follow it without edits here.
 */
#include "server/model/role.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/core/refusal.h"
#include "server/model/family.h"
#include "server/model/ids.h"

namespace vaxo::server {
namespace {

// `employs` and `removePet` both walk this list, so a new pet slot must be added here, or removed
// pets would stay in it.
constexpr std::array kPetSlots{&Role::onridepet, &Role::onfightpet1, &Role::onfightpet2,
                               &Role::onpvpfightpet1, &Role::onpvpfightpet2};

/// The field that a template id stands for; null for items and marks.
std::int64_t RoleFields::*currencyField(int qzid) {
  // `count` and `setCount` both ask here first, so a currency listed here is never kept in
  // `items`.
  switch (qzid) {
    case item::kStoneCoins:
      return &RoleFields::scoin;
    case item::kDiamonds:
      return &RoleFields::dcoin;
    case item::kHonour:
      return &RoleFields::honor;
    case item::kLuckValue:
      return &RoleFields::lukval;
    default:
      return nullptr;
  }
}

// The pointer leads into the map and stays valid until that very thing is removed; adding others
// doesn't move it.
template <typename Thing>
const Thing* find(const std::map<Guid, Thing>& things, const Guid& guid) {
  const auto found = things.find(guid);
  return found == things.end() ? nullptr : &found->second;
}

template <typename Thing>
Thing& insert(Role& owner, std::map<Guid, Thing>& things, Thing thing) {
  // The map sorts GUIDs as text, and the padding makes that the order of age: "7-0000009" comes
  // before "7-0000010", while "7-9" would come after "7-10". Pieces and pets share the counter, so
  // no two of them get the same number.
  const Guid guid = fmt::format("{}-{:07}", owner.id, ++owner.lastSerial);
  thing.guid = guid;
  return things[guid] = std::move(thing);
}

}  // namespace

void to_json(Json& json, const RoleFields& fields) {
#define VAXO_WRITE_FIELD(Type, member, key, initial) json[key] = fields.member;
  VAXO_ROLE_FIELDS(VAXO_WRITE_FIELD)
#undef VAXO_WRITE_FIELD
}

void from_json(const Json& json, RoleFields& fields) {
  const auto read = [&json](const char* key, auto& member) {
    // A key that is missing leaves the member at its present value, which is the initial one for a
    // fresh object.
    if (const auto found = json.find(key); found != json.end()) found->get_to(member);
  };
#define VAXO_READ_FIELD(Type, member, key, initial) read(key, fields.member);
  VAXO_ROLE_FIELDS(VAXO_READ_FIELD)
#undef VAXO_READ_FIELD
}

void to_json(Json& json, const Role& role) {
  // The cast selects the overload for the base; without it, this function would call itself
  // without end. The role's `id` and `account` are not written.
  to_json(json, static_cast<const RoleFields&>(role));
  json["equips"] = role.equips;
  json["pets"] = role.pets;
}

void from_json(const Json& json, Role& role) {
  from_json(json, static_cast<RoleFields&>(role));
  // `operator[]` on a constant `Json` must not be given a missing key, hence the check.
  if (json.contains("equips")) json["equips"].get_to(role.equips);
  if (json.contains("pets")) json["pets"].get_to(role.pets);
}

Piece& Role::piece(const Guid& guid) {
  require(equips.contains(guid), "没有找到这件装备");
  return equips.at(guid);
}

Pet& Role::pet(const Guid& guid) {
  require(pets.contains(guid), "没有找到这只宠物");
  return pets.at(guid);
}

const Piece* Role::findPiece(const Guid& guid) const { return find(equips, guid); }
const Pet* Role::findPet(const Guid& guid) const { return find(pets, guid); }

// `guid` should name a piece, because an empty GUID equals any empty slot.
bool Role::wears(const Guid& guid) const { return std::ranges::find(worn, guid) != worn.end(); }

bool Role::employs(const Guid& guid) const {
  return std::ranges::any_of(kPetSlots, [&](auto slot) { return this->*slot == guid; });
}

int Role::bagRoom() const {
  // Worn pieces take no room in the bag. With 20 places and 25 pieces, of which 8 are worn, 17 lie
  // in the bag and 3 places are free.
  const auto wornCount = kSlotCount - std::ranges::count(worn, Guid());
  return bagslots - static_cast<int>(std::ssize(equips) - wornCount);
}

// Unlike worn pieces, pets in slots still take up their places.
int Role::penRoom() const { return petslots - static_cast<int>(pets.size()); }

Piece& Role::add(Piece piece) { return insert(*this, equips, std::move(piece)); }

Pet& Role::add(Pet pet) {
  // Must come before the pet is moved away below. Entries stay when the pet leaves the role.
  handbook.insert(pet.qzid);
  return insert(*this, pets, std::move(pet));
}

// The GUID is taken by value because a caller may pass the one in the slot or in the piece itself,
// which this function clears or destroys while it still needs it.
void Role::removePiece(Guid guid) {
  std::ranges::replace(worn, guid, Guid());
  equips.erase(guid);
}

void Role::removePet(Guid guid) {
  for (const auto slot : kPetSlots) {
    // A pet may be in several slots at once, so the loop doesn't stop at the first match.
    if (this->*slot == guid) (this->*slot).clear();
  }
  // Opened only where a line-up names the pet, so that other roles' records stay as they were.
  if (features.read<FamilyLineups>().holds(guid)) features.of<FamilyLineups>().drop(guid);
  pets.erase(guid);
}

std::int64_t Role::count(int qzid) const {
  if (const auto field = currencyField(qzid)) return this->*field;
  const auto found = items.find(qzid);
  return found == items.end() ? 0 : found->second;
}

void Role::setCount(int qzid, std::int64_t count) {
  if (const auto field = currencyField(qzid)) {
    // A currency is stored as given, even at 0, whereas an item at 0 or below is erased, so that a
    // missing entry and a count of 0 mean the same.
    this->*field = count;
  } else if (count > 0) {
    items[qzid] = count;
  } else {
    items.erase(qzid);
  }
}

}  // namespace vaxo::server
