#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "server/model/feature_states.h"
#include "server/model/role_fields.h"
#include "server/model/tables.h"
#include "server/model/things.h"

namespace vaxo::server {

/// Unique across all servers. The client knows it as text, both as `id` and as `urid`.
using RoleId = std::int64_t;
using AccountId = std::int64_t;

/// The account of the roles that the computer runs.
inline constexpr AccountId kNoAccount = 0;

using WornPieces = std::array<Guid, kSlotCount>;
using ItemCounts = std::map<int, std::int64_t>;
using SkillLevels = std::map<int, int>;

/// Everything of a role but its pieces and pets, which are stored one by one.
struct RoleFields {
#define VAXO_DECLARE_FIELD(Type, member, key, initial) Type member = initial;
  VAXO_ROLE_FIELDS(VAXO_DECLARE_FIELD)
#undef VAXO_DECLARE_FIELD

  bool operator==(const RoleFields&) const = default;
};

void to_json(Json& json, const RoleFields& fields);
void from_json(const Json& json, RoleFields& fields);

struct Role : RoleFields {
  RoleId id = 0;
  AccountId account = kNoAccount;
  /// Worn pieces and pets in slots are in here too. Both are ordered from the oldest on.
  std::map<Guid, Piece> equips;
  std::map<Guid, Pet> pets;

  /// These refuse the request when the role owns no such thing.
  Piece& piece(const Guid& guid);
  Pet& pet(const Guid& guid);

  /// Null for an empty slot.
  const Piece* findPiece(const Guid& guid) const;
  const Pet* findPet(const Guid& guid) const;

  bool wears(const Guid& guid) const;
  /// Whether the pet is in one of the five slots.
  bool employs(const Guid& guid) const;

  /// Free places; negative when a bag holds more than it should.
  int bagRoom() const;
  int penRoom() const;

  /// These give the thing its GUID and pay no heed to the room left; see `grant` in rewards.h.
  Piece& add(Piece piece);
  Pet& add(Pet pet);

  /// These also empty the slot that the thing was in. Whatever takes a pet from the role goes
  /// through `removePet`, which also takes it out of the family line-ups.
  void removePiece(Guid guid);
  void removePet(Guid guid);

  /// How much of a currency, an item or a mark the role holds.
  std::int64_t count(int qzid) const;
  void setCount(int qzid, std::int64_t count);
  bool hasMark(int qzid) const { return count(qzid) > 0; }
  void setMark(int qzid) { setCount(qzid, 1); }

  ElementPoints elements() const { return {npoe, npoo, npof, npow}; }
};

void to_json(Json& json, const Role& role);
void from_json(const Json& json, Role& role);

}  // namespace vaxo::server
