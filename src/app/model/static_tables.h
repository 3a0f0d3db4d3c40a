#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"
#include "app/model/static_rows.h"

namespace vaxo {

/// The content of the folder "db". Everyone else reads it through `QZManager`.
struct StaticTables {
  struct RewardBand {
    /// The last rank of the band.
    int Rank = 0;
    ArenaReward reward;
  };

  /// Throws `ProgrammingError` when a table is missing.
  static StaticTables load();

  std::map<int, ItemTemplate> QZDB;
  std::map<int, MapRow> MAP;
  std::map<int, PetRow> PET;
  std::map<int, EquipmentRow> EQUIPMENT;
  std::vector<RewardBand> PVPREWARD;
  std::map<int, RidingPetRow> RIDINGPET;
  std::map<int, std::int64_t> PETEXP;
  std::map<int, SkillRow> SKILLS;
  std::map<int, SkillCost> SKILLSCONSUME;
  FamilySkillTable FAMILYSKILL;
  FamilyPrivilegeTable FAMILYPRIVILEGE;

  std::vector<PetPieceRow> PETPIECETABLE;
  std::map<int, RidingSkin> RIDDING_PET_SKIN;
  std::map<int, RoleAnimation> PLAYER_ANIMATION;
  std::map<int, std::string> ROLE_ICON;
  std::vector<int> VIPEXP;
  std::vector<Rewards> VIPGET;
};

}  // namespace vaxo
