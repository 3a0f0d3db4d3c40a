#pragma once

#include "engine/core/result.h"

namespace vaxo {

/// The lucky wheel's gold-egg shop. `cb` runs after each purchase, once the role has been fetched.
void openLuckyStore(Callback cb);

}  // namespace vaxo
