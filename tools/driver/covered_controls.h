#pragma once

#include <vector>

#include "driver/screen_reader.h"

namespace vaxo {

/// The collapsed chat window, which lies over every tab page.
inline constexpr auto kChatHandle = "Panel_Start_Talking";

/// The controls beneath the last drawn node that `cover` matches, which it keeps from the player's
/// finger where they meet. None while that node isn't on the screen, or while something drawn
/// after it hides all of it, such as a pop-up's backdrop.
std::vector<ScreenNode> controlsCoveredBy(const std::vector<ScreenNode>& screen,
                                          const Selector& cover);

}  // namespace vaxo
