#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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
};

}  // namespace vaxo
