/*
 * Loads a figure's armature file, dresses its bones and runs its movements. An action stores its
 * listener and plays its movement; when that movement completes, the figure goes back to idle and
 * then the listener runs.
 */
#include "app/ui/cus_armature.h"

#include <algorithm>
#include <utility>

#include "app/config/config.h"
#include "engine/animation/armature_library.h"

namespace vaxo {
namespace {

constexpr std::string_view kIdle = "Standby_Animation";
constexpr std::string_view kAttack = "Attak_Animation";
constexpr std::string_view kHurt = "Hurt_Animation";
constexpr std::string_view kTrans = "Trans_Animation";
constexpr std::string_view kFire = "Fire_Animation";

constexpr std::string_view kShadowBone = "shadow";
constexpr std::string_view kRiderMark = "_player";
/// Bones with one of these in their names look the same in every skin of a pet.
constexpr std::string_view kSkinlessMarks[] = {kShadowBone, "white", "White", "roseflying"};

bool contains(std::string_view bone, std::string_view mark) { return bone.find(mark) != bone.npos; }

// This is called while the base class is being initialised, so that the file is loaded before
// Armature gets the name.
std::string_view loaded(std::string_view name, FigureKind kind) {
  ArmatureLibrary::current().loadOnce(
      kind == FigureKind::kPet ? PET_ARMATURE_BASE_PATH : PLAYER_ANIMATION_BASE_PATH, name);
  return name;
}

}  // namespace

CusArmature::CusArmature(std::string_view name, FigureKind kind, int skin)
    : Armature(loaded(name, kind)) {
  if (kind == FigureKind::kPet) {
    for (const std::string& bone : boneNames()) {
      const auto isMarked = [&](std::string_view mark) { return contains(bone, mark); };
      // A bone whose name contains a mark keeps its display, so "left_White" would be passed over.
      if (std::ranges::none_of(kSkinlessMarks, isMarked)) changeDisplay(bone, skin);
    }
  }
  play(kIdle);
}

void CusArmature::doAttack(Callback listener) { act(kAttack, std::move(listener)); }
void CusArmature::doHurt(Callback listener) { act(kHurt, std::move(listener)); }
void CusArmature::doTrans(Callback listener) { act(kTrans, std::move(listener)); }
void CusArmature::doFireAttack(Callback listener) { act(kFire, std::move(listener)); }

CusArmature& CusArmature::skinChange4Riding(int riderSkin, int petSkin) {
  for (const std::string& bone : boneNames()) {
    // Here the name must equal "shadow" to be passed over, while the constructor passes over names
    // that merely contain it.
    if (bone != kShadowBone) changeDisplay(bone, contains(bone, kRiderMark) ? riderSkin : petSkin);
  }
  return *this;
}

void CusArmature::act(std::string_view movement, Callback listener) {
  cur_action_handler_ = std::move(listener);
  play(movement);
}

void CusArmature::movementCompleted(const std::string& movement) {
  // The handler stays stored after its action, so without this check a completed idle movement
  // would run it again.
  if (movement == kIdle) return;
  // Idle starts before the listener is called, so an action that the listener starts is not
  // overridden by it.
  play(kIdle);
  Armature::movementCompleted(movement);
  // It is called through a copy because it may start an action, which replaces it.
  if (const Callback handler = cur_action_handler_) handler();
}

}  // namespace vaxo
