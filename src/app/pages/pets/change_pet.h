#pragma once

#include <functional>

#include "app/config/notice.h"
#include "app/pages/pets/pen_rules.h"

namespace vaxo {

/// Asks the server to put a pet in a position or, without one, to empty it. The notices and the
/// new slots come even when the page that asked has gone.
void changePet(TeamPosition position, const Guid& pet, NoticeLine announcement,
               std::function<void(bool changed)> done);

}  // namespace vaxo
