#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/ui/cus_armature.h"

/// The figures that pages show. All face right, are anchored at their centre and are never null: an
/// unknown pet or look is shown as the default one.
namespace vaxo {

class Player;

/// The looks are numbered from here on.
inline constexpr int kFirstRoleLook = 900;

/// The heights that figures are drawn for, by which a page scales them to its box.
inline constexpr float kPetFigureHeight = 300;
inline constexpr float kRoleFigureHeight = 200;

/// The look itself where it has a figure, and the default look where it has none.
int knownLook(int roleImageId);

std::unique_ptr<CusArmature> petFigure(int qzid);
/// The super form of a wolf pet.
std::unique_ptr<CusArmature> superWolfFigure(int qzid);

/// A role look on foot or on a pet. A riding figure comes scaled to a height of 260 points, so
/// multiply its scale rather than set it. A pet without a riding figure leaves the role on foot.
std::unique_ptr<CusArmature> roleFigure(int roleImageId, std::optional<int> mountQzid = {});
/// The player's role as it looks now.
std::unique_ptr<CusArmature> getRoleArmature(const Player& player);
/// A look on the mount that it poses with while a role is created, unscaled.
std::unique_ptr<CusArmature> posingRoleFigure(int roleImageId);

std::unique_ptr<CusArmature> lightKingFigure();
std::unique_ptr<CusArmature> darkKingFigure();

/// The armature of "animation/other/NAME/NAME.ExportJson", not yet playing.
std::unique_ptr<Armature> effectArmature(std::string_view name);
/// The glow over the icon of a god-level piece, playing.
std::unique_ptr<Armature> getGodEquipAction();

enum class Facing { kRight, kLeft };

/// Multiplies the figure's scale by `factor` and stands it in the middle of a box of that size.
void centreFigure(Node& figure, Size box, float factor = 1, Facing facing = Facing::kRight);
/// The same, at the largest scale at which the whole figure fits.
void fitFigure(Node& figure, Size box, Facing facing = Facing::kRight);

}  // namespace vaxo
