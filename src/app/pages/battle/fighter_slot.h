#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/controller/fight_script.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Armature;
class CusArmature;
class Label;
class LoadingBar;
class Pet;
class Player;
class Sprite;
struct SkillRow;

/// The tags of a slot's nodes in the battle screen's layout.
struct SlotTags {
  int roleUI, hp_bar, hp_label, nameLabel, levellabel, content, npox_1, npox_2, buf_1, skill_1;
};

/// The place of one fighter: its figure, hp, name, level and icons.
class FighterSlot {
 public:
  /// `hurtAt` is where in the slot the flash of a blow shows.
  FighterSlot(const CCSConNode& page, const SlotTags& tags, int side, Vec2 hurtAt);
  FighterSlot(const FighterSlot&) = delete;

  // Who stands in it.

  void fill(const FighterRecord& fighter);
  /// The player's role, without its figure, and its pet, both unhurt.
  void fill(const Player& player);
  void fill(const Pet& pet);
  void showRoleFigure(std::unique_ptr<CusArmature> figure);
  void showHp(const FighterRecord& fighter);
  void hide() { content.setVisible(false); }
  bool hasFigure() const { return armature != nullptr; }

  // What its figure does, if it has one.

  /// A wolf whose super form has worn off by this round changes back first. With a `step`, the
  /// figure moves up by that much for the blow.
  void attack(std::optional<int> round, float step = 0);
  void breatheFire();
  void hurt();
  /// Returns false for anything but a wolf in its normal form.
  bool becomeSuperWolf();

  // What shows on it.

  void floatDamage(std::string text);
  void floatCure(std::string text);
  void floatPicture(std::string image);
  void setSkillBuf(const SkillRow& row, int round);
  void hideSkillBuf(int round);

 private:
  struct TimedIcon {
    Sprite& sprite;
    /// The round at which it expires.
    std::optional<int> rou = {};
  };

  void showElements(const std::array<int, 4>& counts);
  void showFigure(std::unique_ptr<CusArmature> figure, float drawnHeight);
  /// The figure, back in its place after whatever it was doing.
  CusArmature& settledFigure();
  bool isWolf() const;
  void strike(float step);
  void floatUp(std::unique_ptr<Node> node, float rise);

  const int side;
  Node& content;
  Node& roleUI;
  LoadingBar& hp_bar;
  Label& hp_label;
  Label& nameLabel;
  Label& levellabel;
  std::array<Sprite*, 2> npox;
  TimedIcon buf_1;
  TimedIcon skill_1;
  Armature& injured;

  CusArmature* armature = nullptr;
  /// The template that the figure was built from.
  std::optional<int> initQzid;
  /// The round at which a wolf's super form ends.
  std::optional<int> wolfrou;
};

}  // namespace vaxo
