#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/model/user_resource.h"

namespace vaxo {

/// One equipment piece. Its `name` and its `level`, the one needed to wear it, are the template's.
class Equipment : public UserResource {
 public:
  explicit Equipment(const Json& record);

  /// The extra attributes that it has, as in "体力 +3".
  std::vector<std::string> getSpecAttList() const;
  /// The god attributes that it has, as in "吸血 +2%".
  std::vector<std::string> getGodAttList() const;

  bool operator==(const Equipment&) const = default;

  /// The slot that it is worn in, 1 to 8; 0 for an unknown template.
  int position = 0;
  /// 0 (white) to 4 (orange), and 5 for the god tier.
  int quality = 0;
  /// 0 for none, 1 holy, 2 bright and 3 dark.
  int suit = 0;
  /// The kind of weapon.
  std::string mutilattack;
  int strengthlevel = 0;
  /// The god level.
  int glevel = 0;
  /// The base score. The piece's whole power is this plus `addedeffectiveness`.
  double combateffectiveness = 0;
  /// What strengthening and god levels add.
  double addedeffectiveness = 0;

  double vit = 0;
  double sta = 0;
  double str = 0;
  double spd = 0;

  // The god attributes, in percent.
  double vam = 0;
  double rec = 0;
  double luk = 0;
  double exic = 0;
  double excp = 0;
  double exad = 0;
  double exdr = 0;
  double exexp = 0;

  /// The smelting points that the forge asks, when this is its offer.
  std::optional<std::int64_t> cost;
};

}  // namespace vaxo
