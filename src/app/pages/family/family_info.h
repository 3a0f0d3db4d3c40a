#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

enum class FamilyRight { kLeader, kElder, kMember };
enum class FamilyFairy { kBright, kDark };
enum class ManorKind { kNone, kWind, kFire, kOcean, kEarth };

/// These take a value that they don't know for a member, the bright fairy and no manor.
FamilyRight readFamilyRight(const Json& json);
FamilyFairy readFamilyFairy(const Json& json);
ManorKind readManorKind(const Json& json);

/// What a guard privilege gives, in percent: at the family's level, and to this role.
struct GuardEffect {
  int guard = 0;
  double cur = 0;
  double my = 0;
};

/// The role's own family, as the server last described it.
struct FamilyInfoRecord {
  static FamilyInfoRecord read(const Json& json);

  /// Absent for a role without a family.
  std::optional<std::string> fid;
  std::optional<std::string> name;
  FamilyFairy fairy = FamilyFairy::kBright;
  ManorKind manor = ManorKind::kNone;
  /// The family's notice; a record may have none, which is not the same as an empty one.
  std::optional<std::string> anno;
  int familylv = 1;
  std::int64_t familyexp = 1;
  std::int64_t familyexpnxt = 1;
  /// The funds that the leader spends.
  std::optional<std::int64_t> money;
  /// The combat power that joining takes.
  std::optional<std::int64_t> cval;
  std::optional<int> rank;
  std::optional<std::string> chatroom;

  // The role's standing in it.
  FamilyRight right = FamilyRight::kMember;
  std::optional<int> memberlv;
  std::int64_t memberexp = 0;
  std::int64_t memberexpnxt = 0;
  std::optional<std::vector<GuardEffect>> guardeffect;

  // What is left today: donations, takes from the warehouse and purchases in the shop.
  int donatetime = 0;
  int storeget = 0;
  std::optional<int> shopbuy;
  /// The seconds spent today on each welfare map, separated by ";".
  std::optional<std::string> timemanor;
};

/// How the family pages show these values. Pictures come with their folder.
namespace FAMILYSHOWINFO_RES {

std::string spriteimage(FamilyFairy fairy);
std::string textimage(FamilyFairy fairy);
/// Levels beyond 1 to 10 show as the nearest.
std::string levelimage(int level);
std::string_view pos(FamilyRight right);

}  // namespace FAMILYSHOWINFO_RES
}  // namespace vaxo
