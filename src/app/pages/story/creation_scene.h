#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/ccs_con_node.h"
#include "engine/scene/scene.h"

namespace vaxo {

class Button;

/// What the two scenes of role creation share: a layout with a row of four choices, and a talk
/// with the kings.
class CreationScene : public Scene {
 public:
  static constexpr int kChoiceCount = 4;

  void onExit() override;

 protected:
  CreationScene(std::string name, std::string_view layoutKey);

  /// Wires the buttons `prefix` "1" to "4". Choices are counted from 0.
  void offerChoices(std::string_view prefix, std::function<void(int)> choose);
  void markChoice(int chosen);

  /// Shortly plays a step of the tutorial. See `GuideMask::getInstance` for the callbacks.
  void talk(std::string step, Callback ended = {}, Callback revealed = {});

  CCSConNode& layout_;

 private:
  std::vector<Button*> choices_;
};

/// The second scene, in which the starting spirit is chosen.
void enterSelectPetScene();

}  // namespace vaxo
