#pragma once

#include "engine/core/result.h"

namespace vaxo {

/// The magatama page. `bought` runs after each purchase, once the role has been fetched again.
void openMagatamaPage(Callback bought);

}  // namespace vaxo
