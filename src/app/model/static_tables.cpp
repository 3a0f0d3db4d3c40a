/*
 * Reads the game's fixed tables from JSON files into typed rows. `StaticTables::load` fetches each
 * file through `table` and hands it to `readById`, which makes a map by id, to `readList`, or to a
 * reader of its own for tables made of two lists. A file that can't be read stops the whole load,
 * while a column that is missing or of the wrong kind quietly becomes its default. A mistyped
 * column name therefore shows up only as zeros or empty texts.
 */
#include "app/model/static_tables.h"

#include <fmt/format.h>

#include "engine/core/diagnostics.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/resources.h"

namespace vaxo {

namespace {

// `nameInError` appears only in the message: "MAP" with "map table" reads db/MAP.json, and on
// failure says "can not load map table!".
Json table(std::string_view name, std::string_view nameInError) {
  const auto json = Resources::current().readJson(fmt::format("db/{}.json", name));
  if (!json) throw ProgrammingError(fmt::format("can not load {}!", nameInError));
  return *json;
}

Json table(std::string_view name) { return table(name, name); }

// This helper and the next three hold the rule that a lacking value is 0 or empty. Columns with
// another default have to call `value_or` themselves.
int whole(const Json& value) { return value.toInt().value_or(0); }
// For amounts that may outgrow an `int`, such as experience and power.
std::int64_t large(const Json& value) { return value.integer().value_or(0); }
double number(const Json& value) { return value.number().value_or(0); }
std::string text(const Json& value) { return value.text().value_or(""); }
// Ids are object keys and so arrive as text. "12" gives 12, a fraction is dropped, and a key that
// is no number gives 0.
int idOf(std::string_view key) { return static_cast<int>(wholePart(parseNumber(key).value_or(0))); }

// Makes a map in ascending order of id. `emplace` keeps the first row of an id, so of two keys
// that come to the same number, the later row is dropped.
template <class Read>
auto readById(const Json& rows, Read read) {
  // `read(rows)` is never run here; it only names the type that the reader returns.
  std::map<int, decltype(read(rows))> result;
  for (const auto& [key, row] : rows.members()) result.emplace(idOf(key), read(row));
  return result;
}

// The cast doesn't check its number: a `TYPE` outside 0 to 3 gives a value that matches no
// enumerator, while a missing one gives `Untyped`.
ItemTemplate readItem(const Json& row) {
  return {.NAME = text(row["NAME"]),
          .TYPE = static_cast<ItemType>(whole(row["TYPE"])),
          .ICONIMAGE = text(row["ICONIMAGE"]),
          .ANIMATIONFOLDER = text(row["ANIMATIONFOLDER"]),
          .SKININDEX = whole(row["SKININDEX"]),
          .EXP = large(row["EXP"])};
}

// Each entry of `PETS` is an object, of which only the `QZID` is kept.
MapRow readMap(const Json& row) {
  return {.MAPID = whole(row["MAPID"]),
          .MAPNAME = text(row["MAPNAME"]),
          .MAPISLANDNAME = text(row["MAPISLANDNAME"]),
          .MAPISLANDICON = text(row["MAPISLANDICON"]),
          .UNLOCKMAP = whole(row["UNLOCKMAP"]),
          .UNFIGHTTAG = whole(row["UNFIGHTTAG"]),
          .MAXTIME = whole(row["MAXTIME"]),
          .MINLEVEL = whole(row["MINLEVEL"]),
          .MAXLEVEL = whole(row["MAXLEVEL"]),
          .MINMOBCOUNT = whole(row["MINMOBCOUNT"]),
          .MAXMOBCOUNT = whole(row["MAXMOBCOUNT"]),
          .RECOMMENDEDPOWER = large(row["RECOMMENDEDPOWER"]),
          .PETS = readList(row["PETS"], [](const Json& pet) { return whole(pet["QZID"]); })};
}

PetRow readPet(const Json& row) {
  // Only a tag of 0 says that a pet can never be ridden. Without one, the role just lacks the mark.
  constexpr int kUnobtainableMark = -1;

  std::vector<LearnableSkill> skills;
  // The skills are an object with the skill's id as key and the growth as value. Going through
  // `readById` sorts them by id: {"30": 5, "4": 2} becomes 4 with 2, then 30 with 5.
  for (const auto& [id, growth] : readById(row["SKILLS"], number)) skills.push_back({id, growth});
  return {.NAME = text(row["NAME"]),
          .PETTYPE = whole(row["PETTYPE"]),
          .PETSTAR = whole(row["PETSTAR"]),
          .NPOE = whole(row["NPOE"]),
          .NPOO = whole(row["NPOO"]),
          .NPOF = whole(row["NPOF"]),
          .NPOW = whole(row["NPOW"]),
          .INTRO = text(row["INTRO"]),
          .ATTSOUND = text(row["ATTSOUND"]),
          .PETMAP = whole(row["PETMAP"]),
          .RIDINGTAG = row["RIDINGTAG"].toInt().value_or(kUnobtainableMark),
          .SKILLS = std::move(skills)};
}

EquipmentRow readEquipment(const Json& row) {
  // Supplies the fallback texts, so that they are written down only in the struct.
  const EquipmentRow defaults;
  return {.LEVEL = whole(row["LEVEL"]),
          .NAME = row["NAME"].text().value_or(defaults.NAME),
          .POSITION = whole(row["POSITION"]),
          .MUTILATTACK = row["MUTILATTACK"].text().value_or(defaults.MUTILATTACK),
          .SUIT = whole(row["SUIT"])};
}

// Filled by position, like the other short rows below. Swapping two columns of the same type would
// still compile and put the values into the wrong members.
StaticTables::RewardBand readRewardBand(const Json& row) {
  return {whole(row["Rank"]),
          {whole(row["Popularity"]), whole(row["Money"]), whole(row["Diamond"])}};
}

RidingPetRow readRidingPet(const Json& row) {
  return {text(row["NAME"]), text(row["ICONIMAGE"]), text(row["INFO"]), whole(row["PETQZID"])};
}

// The order of `num` is kept, so the percentage for level n is at index n - 1. The number of
// entries isn't checked here.
SkillEffect readSkillEffect(const Json& effect) {
  return {text(effect["name"]), readList(effect["num"], number)};
}

// `MULTIPLE` and `SOUNDTYPE` fall back to 1. Since every member named here is set explicitly, the
// defaults in `SkillRow` don't apply, and a change to them has to be made in both places.
SkillRow readSkill(const Json& row) {
  return {.QZID = whole(row["QZID"]),
          .NAME = text(row["NAME"]),
          .ICONIMAGE = text(row["ICONIMAGE"]),
          .STRIMAGE = text(row["STRIMAGE"]),
          .INFO = text(row["INFO"]),
          .LEVELUP = readList(row["LEVELUP"], readSkillEffect),
          .CASTLOW = whole(row["CASTLOW"]),
          .CASTHIGH = whole(row["CASTHIGH"]),
          .MULTIPLE = row["MULTIPLE"].toInt().value_or(1),
          .DURATION = whole(row["DURATION"]),
          .BUFF = row["BUFF"].flag(),
          .SKININDEX = whole(row["SKININDEX"]),
          .SOUNDTYPE = row["SOUNDTYPE"].toInt().value_or(1)};
}

SkillCost readSkillCost(const Json& row) {
  return {whole(row["lowcount"]), whole(row["highcount"])};
}

FamilySkillTable readFamilySkills(const Json& lists) {
  // The return type must be spelled out, because a lambda can't deduce one from a braced list.
  const auto read = [](const Json& row) -> FamilySkillRow {
    return {whole(row["skill"]), text(row["name"]), text(row["info"]), text(row["image"])};
  };
  return {readList(lists["survival"], read), readList(lists["battle"], read)};
}

// Built like `readFamilySkills`, but the rows are identified by `guard` and the lists are "bright"
// and "dark".
FamilyPrivilegeTable readFamilyPrivileges(const Json& lists) {
  const auto read = [](const Json& row) -> FamilyPrivilegeRow {
    return {whole(row["guard"]), text(row["name"]), text(row["info"]), text(row["image"])};
  };
  return {readList(lists["bright"], read), readList(lists["dark"], read)};
}

PetPieceRow readPetPiece(const Json& row) {
  return {whole(row["inqzid"]), whole(row["outqzid"]), whole(row["needcount"]), text(row["exc"])};
}

RidingSkin readRidingSkin(const Json& row) { return {text(row["path"]), whole(row["index"])}; }

RoleAnimation readRoleAnimation(const Json& row) {
  return {text(row["normal"]), text(row["ride"]), whole(row["index"])};
}

}  // namespace

// The first table that fails throws out of here, so a partly filled set is never returned.
// Designated initialisers must follow the order in which the members are declared. Where a row is
// a bare value instead of an object, as in `PETEXP`, `ROLE_ICON` and `VIPEXP`, a plain helper such
// as `large` serves as the reader.
StaticTables StaticTables::load() {
  return {.QZDB = readById(table("QZDB", "qzdb"), readItem),
          .MAP = readById(table("MAP", "map table"), readMap),
          .PET = readById(table("PET", "pet table"), readPet),
          .EQUIPMENT = readById(table("EQUIPMENT", "equipment"), readEquipment),
          .PVPREWARD = readList(table("PVPREWARD", "pvpReward"), readRewardBand),
          .RIDINGPET = readById(table("RIDINGPET", "ridingPet"), readRidingPet),
          .PETEXP = readById(table("PETEXP", "petExpByLevel"), large),
          .SKILLS = readById(table("SKILLS", "skills"), readSkill),
          .SKILLSCONSUME = readById(table("SKILLSCONSUME", "skillsconsume"), readSkillCost),
          .FAMILYSKILL = readFamilySkills(table("FAMILYSKILL", "familySkill")),
          .FAMILYPRIVILEGE = readFamilyPrivileges(table("FAMILYPRIVILEGE", "familyPrivilege")),
          .PETPIECETABLE = readList(table("PETPIECETABLE"), readPetPiece),
          .RIDDING_PET_SKIN = readById(table("RIDDING_PET_SKIN"), readRidingSkin),
          .PLAYER_ANIMATION = readById(table("PLAYER_ANIMATION"), readRoleAnimation),
          .ROLE_ICON = readById(table("ROLE_ICON"), text),
          .VIPEXP = readList(table("VIPEXP"), whole),
          .VIPGET = readList(table("VIPGET"), readRewards)};
}

}  // namespace vaxo
