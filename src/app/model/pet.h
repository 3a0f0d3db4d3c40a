#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/bag.h"
#include "app/model/user_resource.h"

namespace vaxo {

/// The role's learned skills, by template id.
using SkillBag = Bag<Skill, int>;

/// One of the letters "S", "A", "B", "C" and "D"; empty for none.
using GrowthGrade = std::string;

/// A negative growth value has no grade.
GrowthGrade growthGrade(double growth);

struct ElementPoints {
  /// "npoe" (earth), "npoo" (water), "npof" (fire) or "npow" (wind).
  std::string_view key;
  int val = 0;
};

struct PetArmature {
  std::string ANIMATIONFOLDER;
  int SKININDEX = 0;
};

/// One pet. Its `name` is its nickname, or else its template's name.
class Pet : public UserResource {
 public:
  explicit Pet(const Json& record);

  /// The four elements, the strongest first.
  std::array<ElementPoints, 4> getNPList() const;
  std::optional<PetArmature> getArmature() const;
  /// The template ids of its skills, in order, as far as the role has learnt them.
  std::vector<int> getSkills(const SkillBag& learned) const;

  bool operator==(const Pet&) const = default;

  std::string nickname;
  std::int64_t exp = 0;
  std::int64_t nxtexp = 0;
  /// Rebirths done.
  int rein = 0;
  /// When it became weak in the arena, in milliseconds; 0 or less when it isn't.
  std::int64_t weak = 0;
  /// The GUIDs of its skills.
  std::vector<Guid> skills;

  // From the template.
  int petType = 0;
  int petStar = 0;
  int npoe = 0;
  int npoo = 0;
  int npof = 0;
  int npow = 0;

  /// The overall growth value, and its grade.
  double gradeSource = 0;
  GrowthGrade total;
  /// The factor of the fire seeds that splitting it gives; 0 without a grade.
  int split = 0;

  // Growth by attribute, and the server's grades of it.
  double growthHp = 0;
  double growthAtt = 0;
  double growthDef = 0;
  double growthDex = 0;
  GrowthGrade growthHpEva;
  GrowthGrade growthAttEva;
  GrowthGrade growthDefEva;
  GrowthGrade growthDexEva;

  // Ratings, in percent.
  double dod = 0;
  double hit = 0;
  double tou = 0;
  double cri = 0;
  double dru = 0;

  // How many of each of the four training stones it has been fed.
  int estone = 0;
  int ostone = 0;
  int fstone = 0;
  int wstone = 0;
};

}  // namespace vaxo
