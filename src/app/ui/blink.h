#pragma once

#include "engine/scene/node.h"

namespace vaxo {

/// Fades the node in and out for ever, taking `seconds` each way.
inline void blink(Node& node, double seconds) {
  node.runAction(act::forever(act::sequence({act::fadeIn(seconds), act::fadeOut(seconds)})));
}

}  // namespace vaxo
