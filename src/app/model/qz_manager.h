#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/reward_entry.h"
#include "app/model/static_rows.h"
#include "engine/core/service.h"

namespace vaxo {

struct StaticTables;

/// The look of a role that has none, or an unknown one.
inline constexpr int kDefaultRoleLook = 901;

/// The names of islands 1 to 7.
inline constexpr std::array<std::string_view, 7> kIslandNames{
    "南岛", "北岛", "吉鲁岛", "精灵洞穴", "波拉岛", "天空岛", "伊甸园"};

/// Read-only lookups over the static tables, which the first lookup loads; it throws
/// `ProgrammingError` when one is missing. Rows last as long as the manager, and a lookup that
/// returns a pointer gives null for an id that its table lacks.
class QZManager : public Service<QZManager> {
 public:
  QZManager();
  ~QZManager();

  const ItemTemplate* getInfoByQZ(int qzid) const;
  /// "神秘物品" for an unknown id.
  std::string getNameByQZ(int qzid) const;
  /// The icon's whole path; a chest for an id without one.
  std::string getImageByQZ(int qzid) const;

  const MapRow* getMapConfig(int mapId) const;
  /// The maps of island 1 to 7, ascending; none for any other number.
  std::vector<int> getMapIdList(int island) const;

  /// Every pet's id, ascending.
  std::vector<int> getPetList() const;
  const PetRow* getPetInfo(int qzid) const;
  /// 1 outside levels 1 to 140.
  std::int64_t getPetExpByLevel(int level) const;

  /// Every riding permit's id.
  std::vector<int> getRidingList() const;
  const RidingPetRow* getRindingInfoByQz(int qzid) const;

  /// Every skill's id, ascending.
  std::vector<int> getSkillsList() const;
  const SkillRow* getSkillInfoByQZ(int qzid) const;
  /// The cost of reaching this skill level.
  const SkillCost* getSkillsConsumeByLevel(int level) const;

  const EquipmentRow* getEquipInfo(int qzid) const;
  /// The arena's daily reward. Ranks beyond 50000 count as 50000.
  const ArenaReward* getRewardInfo(int rank) const;

  const FamilySkillTable& getFamilySkillList() const;
  const FamilyPrivilegeTable& getFamilyPrivilegeList() const;

  /// `PETPIECETABLE`.
  const std::vector<PetPieceRow>& petPieceTable() const;
  /// The index in `petPieceTable`, from 0, of the first row that takes this item.
  std::optional<std::size_t> isInPetPieceTable(int qzid) const;
  /// A pet's row of `RIDDING_PET_SKIN`.
  const RidingSkin* ridingSkin(int petQzid) const;
  /// A role look's row of `PLAYER_ANIMATION`.
  const RoleAnimation* playerAnimation(int roleImageId) const;
  /// A role look's portrait from `ROLE_ICON`; that of look 901 for an absent or unknown one.
  std::string roleIcon(std::optional<int> roleImageId) const;
  /// `VIPEXP`: the recharge totals of VIP levels 1 to 15.
  const std::vector<int>& vipExp() const;
  /// `VIPGET`: the daily rewards of VIP levels 1 to 15.
  const std::vector<Rewards>& vipRewards() const;

 private:
  const StaticTables& instance() const;

  mutable std::unique_ptr<const StaticTables> tables_;
};

}  // namespace vaxo
