/*
 * Turns pet ids, role looks and mounts into armatures, and places them in boxes. The lookups go
 * through QZManager and replace an unknown pet or look by the default; if that has no figure
 * either, they throw. Riding figures share one path that dresses rider and mount, and the two
 * placing functions share one that sets scale, facing and position.
 */
#include "app/ui/figures.h"

#include <algorithm>

#include "app/config/item_ids.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "engine/animation/armature_library.h"
#include "engine/core/diagnostics.h"

namespace vaxo {
namespace {

constexpr int kLightKing = 20112;
constexpr int kDarkKing = 20114;
constexpr float kRidingHeight = 260;

// A row without an animation folder counts as missing, so the search moves on to the fallback pet.
const ItemTemplate& petTemplate(int qzid) {
  for (const int id : {qzid, item::kFallbackPet}) {
    const ItemTemplate* row = QZManager::current().getInfoByQZ(id);
    if (row && !row->ANIMATIONFOLDER.empty()) return *row;
  }
  throw ProgrammingError("the fallback pet has no figure");
}

// The look must have an animation, since the pointer is dereferenced unchecked; callers pass what
// knownLook returned.
const RoleAnimation& animationOf(int look) { return *QZManager::current().playerAnimation(look); }

// Rider skins count from kFirstRoleLook, so look 902 wears rider skin 2.
std::unique_ptr<CusArmature> ridingFigure(std::string_view name, int look, int petSkin) {
  auto figure = std::make_unique<CusArmature>(name);
  figure->skinChange4Riding(look - kFirstRoleLook, petSkin);
  return figure;
}

void place(Node& figure, Size box, float scale, Facing facing) {
  // A negative x scale mirrors the figure, while y stays upright.
  figure.setScale({facing == Facing::kLeft ? -scale : scale, scale});
  figure.setPosition(box.center());
}

}  // namespace

int knownLook(int roleImageId) {
  const QZManager& qz = QZManager::current();
  if (qz.playerAnimation(roleImageId)) return roleImageId;
  if (qz.playerAnimation(kDefaultRoleLook)) return kDefaultRoleLook;
  throw ProgrammingError("the default look has no figure");
}

std::unique_ptr<CusArmature> petFigure(int qzid) {
  const ItemTemplate& pet = petTemplate(qzid);
  return std::make_unique<CusArmature>(pet.ANIMATIONFOLDER, FigureKind::kPet, pet.SKININDEX);
}

std::unique_ptr<CusArmature> superWolfFigure(int qzid) {
  // Only the skin comes from the pet's row; the armature is the same for every id.
  return std::make_unique<CusArmature>("Pet_Superwolf", FigureKind::kPet,
                                       petTemplate(qzid).SKININDEX);
}

std::unique_ptr<CusArmature> roleFigure(int roleImageId, std::optional<int> mountQzid) {
  const int look = knownLook(roleImageId);
  // Null stands both for no mount and for a mount without a riding skin, and either way the role
  // goes on foot.
  const RidingSkin* mount = mountQzid ? QZManager::current().ridingSkin(*mountQzid) : nullptr;
  if (!mount) return std::make_unique<CusArmature>(animationOf(look).normal);

  auto figure = ridingFigure(mount->path, look, mount->index);
  // A figure 520 points high gets scale 0.5. An empty size is left unscaled, as its height can't
  // serve as a divisor.
  if (!figure->size().empty()) figure->setScale(kRidingHeight / figure->size().height);
  return figure;
}

std::unique_ptr<CusArmature> getRoleArmature(const Player& player) {
  const RoleLook look = player.getRoleLook();
  return roleFigure(look.roleImageId, look.mount);
}

std::unique_ptr<CusArmature> posingRoleFigure(int roleImageId) {
  const int look = knownLook(roleImageId);
  const RoleAnimation& animation = animationOf(look);
  return ridingFigure(animation.ride, look, animation.index);
}

std::unique_ptr<CusArmature> lightKingFigure() {
  const RidingSkin* king = QZManager::current().ridingSkin(kLightKing);
  if (!king) throw ProgrammingError("the light king has no riding figure");
  return ridingFigure(king->path, kFirstRoleLook, king->index);
}

std::unique_ptr<CusArmature> darkKingFigure() { return petFigure(kDarkKing); }

std::unique_ptr<Armature> effectArmature(std::string_view name) {
  ArmatureLibrary::current().loadOnce("animation/other/", name);
  return std::make_unique<Armature>(name);
}

std::unique_ptr<Armature> getGodEquipAction() {
  auto glow = effectArmature("EquipmentLight_Animation");
  glow->play("EquipmentLight_Animation");
  return glow;
}

void centreFigure(Node& figure, Size box, float factor, Facing facing) {
  // The scale is read from y because x is negative once a figure faces left.
  place(figure, box, figure.scale().y * factor, facing);
}

void fitFigure(Node& figure, Size box, Facing facing) {
  const Size size = figure.size();
  // A figure without a size is neither scaled nor moved.
  if (size.empty()) return;
  // The smaller ratio wins: a 200 by 400 figure in a 100 by 100 box gets min(0.5, 0.25) = 0.25.
  place(figure, box, std::min(box.width / size.width, box.height / size.height), facing);
}

}  // namespace vaxo
