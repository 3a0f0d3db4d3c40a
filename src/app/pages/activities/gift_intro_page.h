#pragma once

#include "app/pages/activities/gift_intro_type.h"

namespace vaxo {

/// Opens a reward calendar as soon as its days are known, which they are for the rest of the
/// session once they have been loaded. `cb` runs when the player closes it. With `start`, as one of
/// the day's prompts, it leaves the scene visible.
void showGiftIntroPage(GiftIntroType type, Callback cb = {}, bool start = false);

}  // namespace vaxo
