#pragma once

#include "app/model/player_requests.h"

namespace vaxo {

/// Tells the story of a hunt, then shows its catch and offers another for diamonds.
void showHuntResult(HuntResult result);

}  // namespace vaxo
