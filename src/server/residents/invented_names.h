#pragma once

#include <string>

#include "server/core/dice.h"

namespace vaxo::server {

/// A name such as players give their roles. There are several hundred of them.
std::string inventName(Dice& dice);

}  // namespace vaxo::server
