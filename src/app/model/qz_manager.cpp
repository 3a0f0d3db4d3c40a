/*
 * Answers questions about game items, maps, pets and skills from static tables kept in memory.
 * Each table read goes through `instance`, so the first one pays for loading and can fail, while
 * later ones reuse the same tables. Most lookups are then a search by id through `find`, and the
 * id lists come from one filtering walk, `idsWhere`. Names, icons and portraits have fallbacks of
 * their own, so their callers get text where other lookups would give null.
 */
#include "app/model/qz_manager.h"

#include <algorithm>
#include <utility>

#include "app/config/config.h"
#include "app/model/static_tables.h"

namespace vaxo {

namespace {

constexpr int kLastRewardedRank = 50000;

// Returns a pointer into the table itself, not a copy. Unlike `operator[]`, it adds no row for an
// unknown id.
template <class Row>
const Row* find(const std::map<int, Row>& table, int id) {
  const auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

// A `std::map` is walked in key order, so the ids come out ascending without sorting.
template <class Row, class Wanted>
std::vector<int> idsWhere(const std::map<int, Row>& table, Wanted wanted) {
  std::vector<int> ids;
  for (const auto& [id, row] : table) {
    if (wanted(row)) ids.push_back(id);
  }
  return ids;
}

template <class Row>
std::vector<int> allIds(const std::map<int, Row>& table) {
  return idsWhere(table, [](const Row&) { return true; });
}

std::optional<std::string> iconFolder(ItemType type) {
  switch (type) {
    case ItemType::Untyped:
      return ROOT_DIRECTORY;
    case ItemType::Equipment:
      return EQUIPICON_BASE_PATH;
    case ItemType::Pet:
      return PETICON_BASE_PATH;
    case ItemType::Property:
      return PROPERTY_BASE_PATH;
  }
  // Reached when the type holds a value that none of the cases names; the caller then falls back
  // to the chest icon.
  return std::nullopt;
}

}  // namespace

// Both are defined here because the header only declares `StaticTables`, and `unique_ptr` needs
// the whole type to destroy it.
QZManager::QZManager() = default;
QZManager::~QZManager() = default;

const StaticTables& QZManager::instance() const {
  // `tables_` is mutable so that const lookups can fill it. If loading throws, it stays null and
  // the next lookup tries again.
  if (!tables_) tables_ = std::make_unique<StaticTables>(StaticTables::load());
  return *tables_;
}

const ItemTemplate* QZManager::getInfoByQZ(int qzid) const { return find(instance().QZDB, qzid); }

std::string QZManager::getNameByQZ(int qzid) const {
  const ItemTemplate* info = getInfoByQZ(qzid);
  // A known item with an empty name gets the same placeholder as an unknown one.
  return info && !info->NAME.empty() ? info->NAME : "神秘物品";
}

std::string QZManager::getImageByQZ(int qzid) const {
  // The chest is used in three cases: no such item, no icon name, or a type without a folder.
  if (const ItemTemplate* info = getInfoByQZ(qzid); info && !info->ICONIMAGE.empty()) {
    if (const auto folder = iconFolder(info->TYPE)) return *folder + info->ICONIMAGE;
  }
  return PROPERTY_BASE_PATH + "Chest_LevelUp.png";
}

const MapRow* QZManager::getMapConfig(int mapId) const { return find(instance().MAP, mapId); }

std::vector<int> QZManager::getMapIdList(int island) const {
  // `cmp_greater` compares the signed number with the unsigned size by value. Island 3 then reads
  // index 2, and anything outside 1 to 7 is turned away before the cast.
  if (island < 1 || std::cmp_greater(island, kIslandNames.size())) return {};
  const std::string_view name = kIslandNames[static_cast<std::size_t>(island - 1)];
  return idsWhere(instance().MAP, [name](const MapRow& map) { return map.MAPISLANDNAME == name; });
}

std::vector<int> QZManager::getPetList() const {
  // Pets are picked by type from the item templates, not from the `PET` table, so an id listed
  // here may still need a null check in `getPetInfo`.
  return idsWhere(instance().QZDB,
                  [](const ItemTemplate& info) { return info.TYPE == ItemType::Pet; });
}

const PetRow* QZManager::getPetInfo(int qzid) const { return find(instance().PET, qzid); }

std::int64_t QZManager::getPetExpByLevel(int level) const {
  const std::int64_t* exp = find(instance().PETEXP, level);
  return exp ? *exp : 1;
}

std::vector<int> QZManager::getRidingList() const { return allIds(instance().RIDINGPET); }

const RidingPetRow* QZManager::getRindingInfoByQz(int qzid) const {
  return find(instance().RIDINGPET, qzid);
}

std::vector<int> QZManager::getSkillsList() const { return allIds(instance().SKILLS); }

const SkillRow* QZManager::getSkillInfoByQZ(int qzid) const {
  return find(instance().SKILLS, qzid);
}

const SkillCost* QZManager::getSkillsConsumeByLevel(int level) const {
  return find(instance().SKILLSCONSUME, level);
}

const EquipmentRow* QZManager::getEquipInfo(int qzid) const {
  return find(instance().EQUIPMENT, qzid);
}

const ArenaReward* QZManager::getRewardInfo(int rank) const {
  // Without this check a rank of 0 or less would match the first band.
  if (rank < 1) return nullptr;
  for (const auto& band : instance().PVPREWARD) {
    // The first band whose limit reaches the rank wins, so the bands must be in ascending order.
    // With limits 10 and 100, rank 11 passes the first and takes the second. Rank 60000 is looked
    // up as 50000.
    if (band.Rank >= std::min(rank, kLastRewardedRank)) return &band.reward;
  }
  return nullptr;
}

const FamilySkillTable& QZManager::getFamilySkillList() const { return instance().FAMILYSKILL; }

const FamilyPrivilegeTable& QZManager::getFamilyPrivilegeList() const {
  return instance().FAMILYPRIVILEGE;
}

const std::vector<PetPieceRow>& QZManager::petPieceTable() const {
  return instance().PETPIECETABLE;
}

std::optional<std::size_t> QZManager::isInPetPieceTable(int qzid) const {
  const auto& rows = petPieceTable();
  // A linear search in row order, so when several rows take the item the lowest index is returned.
  const auto found = std::ranges::find(rows, qzid, &PetPieceRow::inqzid);
  if (found == rows.end()) return std::nullopt;
  return static_cast<std::size_t>(found - rows.begin());
}

const RidingSkin* QZManager::ridingSkin(int petQzid) const {
  return find(instance().RIDDING_PET_SKIN, petQzid);
}

const RoleAnimation* QZManager::playerAnimation(int roleImageId) const {
  return find(instance().PLAYER_ANIMATION, roleImageId);
}

std::string QZManager::roleIcon(std::optional<int> roleImageId) const {
  const auto& icons = instance().ROLE_ICON;
  const std::string* icon = find(icons, roleImageId.value_or(kDefaultRoleLook));
  // An unknown look falls back to the default one, whose portrait must exist: `at` throws if it
  // doesn't.
  return icon ? *icon : icons.at(kDefaultRoleLook);
}

const std::vector<int>& QZManager::vipExp() const { return instance().VIPEXP; }
const std::vector<Rewards>& QZManager::vipRewards() const { return instance().VIPGET; }

}  // namespace vaxo
