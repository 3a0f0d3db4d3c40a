#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vaxo {

class Button;
class Label;

/// The draw dialog's second view, in which a card turns over and shows the pets one by one. The
/// dialog wires its back and again buttons.
class CardReveal {
 public:
  /// `view` holds the controls, and must go with this object. It starts hidden.
  explicit CardReveal(Node& view);

  /// Plays the reveal of a draw, in place of any earlier one.
  void showDrawn(std::vector<int> pets);
  /// Plays the reveal of the special pet, from which the only way leads back.
  void showSpecialPet();

 private:
  void hideControls();
  void setCaptionVisible(bool visible);
  void turnCard(std::string_view animation, Callback turned);
  void browseTo(std::size_t index);
  void showPet(int qzid);

  Node& view_;
  Label& name_;
  Label& intro_;
  Node& introBackground_;
  Node& petPanel_;
  Button& next_;
  Button& again_;
  Button& back_;

  Weak<Node> card_;
  std::vector<int> pets_;
  std::size_t shown_ = 0;
};

}  // namespace vaxo
