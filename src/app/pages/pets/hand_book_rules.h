#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/static_rows.h"

namespace vaxo {

class Player;

/// The detail dialog has this many skill buttons.
inline constexpr std::size_t kHandBookSkills = 5;

/// Whether the role may use a riding certificate: it holds one, or it may ride the certificate's
/// pet already.
bool isCertificateUsable(const Player& player, int certificate);

/// A pet's learnable skills in the order of the detail's buttons: the hardest to learn first,
/// `kHandBookSkills` at most.
std::vector<LearnableSkill> handBookSkills(const PetRow& pet);

/// The pet's two largest element points with their keys, the largest first.
std::vector<std::pair<std::string_view, int>> leadingElements(const PetRow& pet);

/// What it takes to learn a skill of that required growth, such as "宠物总评价达到A级方可学习".
std::string skillRequirement(double growth);

/// The text of a catch map: its name, or "未知" for none.
std::string catchMapName(int mapId);

}  // namespace vaxo
