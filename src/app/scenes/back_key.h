#pragma once

#include "engine/core/owner.h"

namespace vaxo {

/// The phone's back key during a session: a first press warns, and a second one soon after exits.
class BackKey : private Owner {
 public:
  void press();

 private:
  /// Runs while the next press exits.
  Timer nxtBackAction_;
};

}  // namespace vaxo
