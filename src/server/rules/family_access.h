#pragma once

#include <string_view>

#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

/// The ranks of a family, the least first, so that they compare.
enum class FamilyRank { Member, Elder, Leader };

FamilyRank rankOf(const Role& role);

inline constexpr std::string_view kNoFamily = "你还没有加入家族";
inline constexpr std::string_view kNotFellow = "该玩家不是本家族成员";

/// The caller's family, and what the caller may do in it.
struct FamilySeat {
  /// A copy: a rule that changes it writes it back with `saveFamily`.
  Family family;
  FamilyRank rank;
};

/// Refuses a caller without a family, or below the rank `least`. The usual refusal of a rank names
/// who may act; `refusal` replaces it where the page's own wording is better.
FamilySeat requireFamilyRank(Request& request, FamilyRank least = FamilyRank::Member,
                             std::string_view refusal = {});

/// The member of the caller's family whose role id the client sent as `target`, to change.
/// Refuses an id that is no role, or a role of another server or family.
Role& requireFellowMember(Request& request, std::string_view target);

}  // namespace vaxo::server
