#pragma once

#include <string_view>

#include "engine/animation/armature.h"

namespace vaxo {

/// Tells in which folder a figure's file lies, and whether a skin dresses it.
enum class FigureKind { kRole, kPet };

/// The figure of a role or a pet, which stands idle whenever it is not acting. Pages usually make
/// one through "app/ui/figures.h".
class CusArmature : public Armature {
 public:
  explicit CusArmature(std::string_view name, FigureKind kind = FigureKind::kRole, int skin = 0);

  // Each action plays once, and replaces the one under way together with its listener. The listener
  // goes with the figure, and may remove it or start another action.

  void doAttack(Callback listener = {});
  void doHurt(Callback listener = {});
  void doTrans(Callback listener = {});
  void doFireAttack(Callback listener = {});

  /// Dresses the rider and the mount of a riding figure.
  CusArmature& skinChange4Riding(int riderSkin, int petSkin);

 private:
  void act(std::string_view movement, Callback listener);
  void movementCompleted(const std::string& movement) override;

  Callback cur_action_handler_;
};

using CSArmature = CusArmature;

}  // namespace vaxo
