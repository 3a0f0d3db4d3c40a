#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/model/role_fields.h"

namespace vaxo {

/// A rival on offer.
struct PvPTarget {
  Guid id;
  std::string name;
  int level = 0;
  int rein = 0;
  std::int64_t rank = 0;
  std::int64_t honor = 0;
  std::int64_t scoin = 0;
  int vip = 0;
  std::optional<int> roleImageId;
  /// The templates of its pets.
  std::optional<int> onfightpet1;
  std::optional<int> onfightpet2;
  std::optional<int> onridepet;
};

PvPTarget readTarget(const Json& record);

inline constexpr int kProtectionPrice = 50;

/// What is left at `now` of a protection that began at `guardtime`, as hours and minutes: "1:5".
/// Nothing when it is over, or about to be.
std::optional<std::string> protectionLeft(std::int64_t guardtime, std::int64_t now);
std::string protectionQuestion(const RoleFields& role);

}  // namespace vaxo
