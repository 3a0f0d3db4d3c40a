/*
 * Turns a role and the things it owns into the JSON objects that the client reads. `Record`
 * collects fields in the order in which they are added and gives them away once, through `finish`.
 * `scalars` joins the stored fields with values computed from the role at that moment, such as its
 * stats; `scalarRecord` stops there, while `roleRecord` goes on to append the bags. Items and
 * skills have no stored GUID, so theirs is made from the owner and the template id, which lets a
 * pet's record point to the skills of its owner.
 */
#include "server/model/records.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "server/model/experience.h"
#include "server/model/ids.h"
#include "server/model/stats.h"
#include "server/model/vip.h"

namespace vaxo::server {
namespace {

// `Json` writes an enumerator as its number, so the client sees 1, 2 or 3 under "type", and the
// order here must stay.
enum class Kind { Piece = 1, Pet, Item };

/// Builds an object by appending. A role is sent after every fight, and with full bags the search
/// for an equal key that `Json` makes at each insertion would be most of that request's time.
class Record {
 public:
  // The number is a hint that spares reallocations, not a limit; a record may take more fields.
  explicit Record(std::size_t expectedFields) { fields_.reserve(expectedFields); }

  // Appends without looking for an equal key, so the caller must not add the same key twice to one
  // record.
  void add(const char* key, Json value) { fields_.emplace_back(key, std::move(value)); }

  // Halves are rounded away from zero, so 2.5 is sent as 3, and the value is an integer in the
  // JSON.
  void addWhole(const char* key, double value) { add(key, std::llround(value)); }

  // `precision` is the number of steps in one unit. With the default of 100, 1.236 becomes 123.6,
  // then 124, then 1.24.
  void addDecimal(const char* key, double value, double precision = 100) {
    add(key, std::round(value * precision) / precision);
  }

  // An empty slot is shown by leaving its field out, not by sending an empty text.
  void addUnlessEmpty(const char* key, const Guid& guid) {
    if (!guid.empty()) add(key, guid);
  }

  void add(const Powers& powers) {
    addWhole("hp", powers.hp);
    addWhole("att", powers.att);
    addWhole("def", powers.def);
    addWhole("dex", powers.dex);
  }

  void add(const Attributes& attributes) {
    add("vit", attributes.vit);
    add("str", attributes.str);
    add("sta", attributes.sta);
    add("spd", attributes.spd);
  }

  void add(const Bonuses& bonuses) {
    // The conversion to `Json` supplies the names of the bonuses, so the keys sent are the same as
    // in their JSON form.
    const Json fields = bonuses;
    for (const auto& [key, value] : fields.items()) addDecimal(key.c_str(), value);
  }

  void add(const Stats& stats) {
    add(stats.powers);
    // Talent points move these in steps as fine as 1/80.
    constexpr double kFine = 10000;
    // One step of 1/80 is 0.0125, which four decimals keep exactly; the default precision would
    // make it 0.01.
    addDecimal("hit", stats.hit, kFine);
    addDecimal("dod", stats.dod, kFine);
    addDecimal("cri", stats.cri, kFine);
    addDecimal("tou", stats.tou, kFine);
  }

  // The five fields that the records of pieces, pets, items and skills share. The role's id goes
  // out as text, unlike the template id and the count.
  void addIdentity(const Role& owner, const Guid& guid, int qzid, Kind kind, std::int64_t count) {
    add("GUID", guid);
    add("QZID", qzid);
    add("type", kind);
    add("roleid", std::to_string(owner.id));
    add("count", count);
  }

  // Moves the fields out, so it must be the last call on a record.
  Json finish() { return std::move(fields_); }

 private:
  Json::object_t fields_;
};

/// Items, marks and skills are kept by their template id, so their GUID is made from it.
Guid stackGuid(const Role& owner, int qzid) { return fmt::format("{}-q{}", owner.id, qzid); }

Json itemRecord(const Role& owner, int qzid, std::int64_t count) {
  Record record(5);
  record.addIdentity(owner, stackGuid(owner, qzid), qzid, Kind::Item, count);
  return record.finish();
}

/// Thirty pets to a hexadecimal part, with the lowest id in the highest bit.
std::string handbookText(const std::set<int>& handbook) {
  // Each id becomes a bit position counted from here, so the handbook must hold no lower id: the
  // unsigned `index` would wrap around to a huge number.
  constexpr int kFirstPet = 20001;
  constexpr std::size_t kBits = 30;
  // Starting with one part makes an empty handbook read "0" instead of an empty text.
  std::vector<unsigned> parts(1);
  for (const int qzid : handbook) {
    const std::size_t index = qzid - kFirstPet;
    // The set is in ascending order, so this only ever grows the vector, and the current id
    // belongs to the last part. Parts that are skipped stay 0.
    parts.resize(index / kBits + 1);
    // Id 20001 has index 0 and sets bit 29 of the first part; 20031 has index 30 and sets bit 29
    // of the second. Together they give "20000000;20000000".
    parts.back() |= 1U << (kBits - 1 - index % kBits);
  }
  return fmt::format("{:x}", fmt::join(parts, ";"));
}

// Returns the open `Record` rather than finished JSON, so that `roleRecord` can append the bags
// without copying the fields.
Record scalars(const Role& role, const Tables& tables) {
  Record record(160);
  record.add("id", std::to_string(role.id));
  record.add("urid", std::to_string(role.id));
// Expands to one `add` for each shown field. A field moved to that list is sent with no change
// here, but its key must differ from those added by hand below.
#define VAXO_ADD_FIELD(Type, member, key, initial) record.add(key, role.member);
  VAXO_SHOWN_ROLE_FIELDS(VAXO_ADD_FIELD)
#undef VAXO_ADD_FIELD

  const Stats stats = statsOf(role, tables);
  // `stats` is computed once and serves the powers, the bonuses and the combat power, so the three
  // agree with each other.
  record.add(stats);
  record.add(stats.bonuses);
  record.add(attributesOf(role));
  record.add("combateffectiveness", combatPower(stats));
  record.add("nxtexp", roleExpToNext(role.level));
  record.add("dbbmark", bagExpansionsLeft(role));
  record.add("dbpmark", penExpansionsLeft(role));
  record.add("petRecord", handbookText(role.handbook));

  record.addUnlessEmpty("onridepet", role.onridepet);
  record.addUnlessEmpty("onfightpet1", role.onfightpet1);
  record.addUnlessEmpty("onfightpet2", role.onfightpet2);
  record.addUnlessEmpty("onpvpfightpet1", role.onpvpfightpet1);
  record.addUnlessEmpty("onpvpfightpet2", role.onpvpfightpet2);
  // Slots are numbered from 1 for the client and from 0 in `worn`: the piece in `worn[0]` is sent
  // as "position1".
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    record.addUnlessEmpty(fmt::format("position{}", slot).c_str(), role.worn[slot - 1]);
  }
  return record;
}

// Sorts an item id into the client's bag: below the first mark it is a prop, within the task
// range, both ends included, a task, and otherwise one of the others.
const char* bagOf(int qzid) {
  if (qzid < item::kFirstMark) return "props";
  return qzid >= item::kFirstTask && qzid <= item::kLastTask ? "tasks" : "others";
}

}  // namespace

Json scalarRecord(const Role& role, const Tables& tables) { return scalars(role, tables).finish(); }

Json roleRecord(const Role& role, const Tables& tables) {
  // Holds arrays rather than `Json` values, so that a bag that gets no entry is sent as an empty
  // array and not as null.
  std::map<std::string, Json::array_t> bags;
  for (const auto& [guid, piece] : role.equips) {
    bags["equips"].push_back(pieceRecord(role, piece, tables));
  }
  for (const auto& [guid, pet] : role.pets) bags["pets"].push_back(petRecord(role, pet, tables));
  for (const auto& [qzid, count] : role.items) {
    bags[bagOf(qzid)].push_back(itemRecord(role, qzid, count));
  }
  for (const auto& [qzid, level] : role.skills) bags["skills"].push_back(skillRecord(role, qzid));

  Record record = scalars(role, tables);
  // Fixes the order of the bags. `bags[bag]` creates the bags that the loops above never touched,
  // so all six keys are present even for a role that owns nothing.
  for (const char* bag : {"pets", "equips", "props", "others", "tasks", "skills"}) {
    record.add(bag, std::move(bags[bag]));
  }
  return record.finish();
}

Json pieceRecord(const Role& owner, const Piece& piece, const Tables& tables) {
  // Five identity fields, six of the piece itself, four powers and four extra attributes make 19,
  // which leaves 8 places for the god bonuses.
  Record record(27);
  record.addIdentity(owner, piece.guid, piece.qzid, Kind::Piece, 1);
  record.add("lock", piece.lock);
  record.add("position", tables.piece(piece.qzid).slot);
  record.add("quality", piece.quality);
  record.add("strengthlevel", piece.strengthlevel);
  record.add("glevel", piece.glevel);
  record.add("combateffectiveness", scoreOf(piece, tables));
  record.add(powersOf(piece, tables));
  // A piece without extra attributes, or without a god level, lacks those keys altogether instead
  // of carrying zeros.
  if (piece.extra != Attributes()) record.add(piece.extra);
  if (piece.glevel > 0) record.add(bonusesOf(piece));
  return record.finish();
}

Json petRecord(const Role& owner, const Pet& pet, const Tables& tables) {
  Record record(35);
  record.addIdentity(owner, pet.guid, pet.qzid, Kind::Pet, 1);
  record.add("lock", pet.lock);
  record.add("nickname", pet.nickname);
  record.add("level", pet.level);
  record.add("exp", pet.exp);
  record.add("nxtexp", petExpToNext(pet.level));
  record.add("rein", pet.rein);
  record.add("weak", pet.weak);
  record.add(statsOf(pet, tables));

  // The growth keeps two decimals, and each letter next to it is derived from the pet's talent for
  // the same power, not from the growth.
  const Powers growth = growthOf(pet, tables);
  record.addDecimal("growthHp", growth.hp);
  record.addDecimal("growthAtt", growth.att);
  record.addDecimal("growthDef", growth.def);
  record.addDecimal("growthDex", growth.dex);
  record.add("growthHpEva", gradeLetter(pet.talent.hp));
  record.add("growthAttEva", gradeLetter(pet.talent.att));
  record.add("growthDefEva", gradeLetter(pet.talent.def));
  record.add("growthDexEva", gradeLetter(pet.talent.dex));
  record.add("gradeSource", gradeValue(pet));

  record.add("estone", pet.estone);
  record.add("ostone", pet.ostone);
  record.add("fstone", pet.fstone);
  record.add("wstone", pet.wstone);
  Json::array_t skills;
  // Uses the GUID that `skillRecord` gives the same skill of this owner, so the entries refer to
  // records in the role's "skills" bag.
  for (const int skill : pet.skills) skills.push_back(stackGuid(owner, skill));
  record.add("skills", std::move(skills));
  return record.finish();
}

Json skillRecord(const Role& owner, int qzid) {
  // A skill is sent as an item with a count of 1 and its level on top. `at` throws if the owner
  // has not learned it, so the caller must pass a learned skill.
  Json record = itemRecord(owner, qzid, 1);
  record["level"] = owner.skills.at(qzid);
  return record;
}

}  // namespace vaxo::server
