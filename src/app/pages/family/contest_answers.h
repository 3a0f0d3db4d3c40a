#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pages/family/family_fight_report.h"
#include "app/pages/family/family_fight_setting.h"
#include "app/pages/family/family_info.h"

namespace vaxo {

/// One of the four manors and the family that holds it.
struct ManorEntry {
  ManorKind manor = ManorKind::kNone;
  std::optional<std::string> fid;
  std::optional<std::string> name;
  int lv = 1;
  /// "wait" unchallenged, "ready" challenged, "report" fought.
  std::string battle;
  /// The family that the manor's tip names.
  std::string fightfamily;
};

/// The manor contest as the family sees it.
struct FamilyManorAnswer {
  static FamilyManorAnswer read(const Json& json);

  /// "start" while challenges are taken.
  std::string manorbattle = "start";
  /// The family that the own family fights in this contest.
  std::string fightfamily;
  std::shared_ptr<FamilyFightSetting> fightsetting;
  std::vector<ManorEntry> manors;
};

struct GroupFamily {
  std::string name;
  bool win = false;
  int familylv = 1;
};

/// One group of the family fights: two families, fought or still to be.
struct FamilyFightEntry {
  std::optional<std::string> pvpid;
  /// "over" once fought.
  std::string battletype = "over";
  std::vector<GroupFamily> familys;
  /// The group's place in the list, from 1.
  int index = 0;
};

struct FamilyBattleAnswer {
  static FamilyBattleAnswer read(const Json& json);

  std::vector<FamilyFightEntry> fights;
  /// When the next contest starts, in seconds since the epoch.
  std::int64_t pvpbattle = 0;
  /// Above 0: the family's place in the contest just ended.
  double pvpbonus = 0;
  std::string fightfamily;
  /// The answer is also the member's line-up for the family fights.
  std::shared_ptr<FamilyFightSetting> setting;
};

/// The reports fetched in this session, which don't change once fought.
struct FamilyReportCaches {
  /// By the holder family's id.
  std::map<std::string, FamilyFightReport> manors;
  /// By the fight's id.
  std::map<std::string, FamilyFightReport> fights;
};

std::string_view manorName(ManorKind manor);

}  // namespace vaxo
