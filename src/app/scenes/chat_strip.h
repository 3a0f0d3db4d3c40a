#pragma once

#include <string>

#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"

namespace vaxo {

/// The latest chat line, along the top edge of the screen.
class ChatStrip : public ColorLayer {
 public:
  ChatStrip();

  void setText(std::string text) { foreverLabel_.setText(std::move(text)); }

 private:
  Label& foreverLabel_;
};

}  // namespace vaxo
