#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/model/static_rows.h"
#include "app/pages/family/family_info.h"
#include "engine/core/json.h"

namespace vaxo {

/// A family that the role may apply to.
struct FamilyListEntry {
  static FamilyListEntry read(const Json& json);

  std::optional<std::string> fid;
  std::optional<std::string> name;
  int num = 1;
  int lv = 1;
  /// The combat power that it asks of applicants.
  std::int64_t cval = 0;
  std::optional<std::string> anno;
};

/// A family's place in one of the rankings, which sends only its own value.
struct FamilyRankEntry {
  static FamilyRankEntry read(const Json& json);

  std::optional<std::string> fid;
  std::optional<std::string> name;
  int lv = 1;
  std::optional<std::int64_t> honor;
  std::optional<std::int64_t> members;
  std::optional<std::int64_t> money;
};

/// A member of the role's own family.
struct FamilyMemberEntry {
  static FamilyMemberEntry read(const Json& json);

  std::optional<std::string> rid;
  std::optional<std::string> name;
  /// Absent when the server sent none, which the rank buttons ignore.
  std::optional<FamilyRight> right;
  int familylv = 1;
  std::int64_t donate = 0;
};

/// A family skill: its template, with what the server said of it.
struct FamilySkillEntry {
  FamilySkillRow row;
  /// "life" or "fight".
  std::string type;
  std::optional<int> lv;
  /// The funds for the next level.
  std::optional<std::int64_t> next;
  /// The effect at the skill's level, and the part of it that the role enjoys.
  std::optional<double> cur;
  std::optional<double> my;
  std::optional<int> effectlv;

  /// Takes each field that the answer gives.
  void merge(const Json& answer);
};

}  // namespace vaxo
