#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/pages/family/family_entries.h"
#include "app/pages/family/family_info.h"
#include "app/pages/family/warehouse_goods.h"

namespace vaxo {

/// What all family pages share for one session.
struct FamilyState {
  static FamilyState& current();

  /// The held record, if that says that the role has a family; else null.
  FamilyInfoRecord* ownFamily();
  /// Forgets it all, for when the role's family has changed.
  void cleanCache() { *this = {}; }

  std::optional<FamilyInfoRecord> SelfFamilyInfo;
  /// When it was fetched, by the device's clock; 0 for never.
  std::int64_t SelfFamilyInfoTime = 0;

  std::optional<std::vector<WarehouseGoods>> familyWareHouseList;
  std::int64_t familyWareHouseListTime = 0;

  // The lists of the join page, the members page and the skill panel, with the times they came.
  std::optional<std::vector<FamilyListEntry>> familyAllList;
  std::int64_t familyAllListTime = 0;
  std::optional<std::vector<FamilyMemberEntry>> personList;
  std::int64_t personListTime = 0;
  /// Skill rows by kind, "life" and "fight", as the skill panel shows them.
  std::map<std::string, std::vector<FamilySkillEntry>> familySkillInfo;
  std::int64_t familySkillInfoTime = 0;
};

}  // namespace vaxo
