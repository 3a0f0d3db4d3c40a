#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/config/item_ids.h"
#include "app/model/player.h"

/// What the rebirth tab previews. The server keeps the same share at the rebirth.
namespace vaxo {

/// A kind of magatama, and the talent points whose share it raises.
struct RebirthToken {
  int qzid;
  /// The names of the attribute's controls end with this.
  std::string_view attribute;
  std::int64_t (Player::*count)() const;
  int RoleFields::*spent;
};

inline constexpr std::array<RebirthToken, 4> kRebirthTokens{{
    {item::kMagatamaYue, "vit", &Player::getMagatamaYue, &RoleFields::basevit},
    {item::kMagatamaTao, "sta", &Player::getMagatamaTao, &RoleFields::basesta},
    {item::kMagatamaYan, "str", &Player::getMagatamaYan, &RoleFields::basestr},
    {item::kMagatamaLan, "spd", &Player::getMagatamaLan, &RoleFields::basespd},
}};

/// The share of spent points that a rebirth keeps, as a percentage with two decimals and without
/// its sign: 10 and 0.01 more for each magatama, such as "11.50" for 150.
std::string keptShareText(std::int64_t magatama);

/// The whole part of the share of `spent`, such as 115 of 1000 with 150 magatama.
int keptPoints(std::int64_t magatama, int spent);

/// The cut-scene's movement of that stem for the coming rebirth, 1 to 5, such as
/// "Transmigration_Fright_01_2zhuan" for the third.
std::string rebirthMovement(std::string_view stem, int comingRebirth);

/// A movement's name up to its third part, by which its end is handled: the stem above.
std::string_view movementStem(std::string_view movement);

}  // namespace vaxo
