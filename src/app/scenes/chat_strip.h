#pragma once

#include <string>

#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"

namespace vaxo {

/// The latest chat line, along the top edge of the screen.
class ChatStrip : public ColorLayer {
 public:
  ChatStrip();

  /// Of a text that is too long, the beginning shows.
  void setText(std::string text);

 private:
  Label& foreverLabel_;
};

}  // namespace vaxo
