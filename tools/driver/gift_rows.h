#pragma once

#include <string_view>

#include "driver/driver.h"

/// The lists of gift rows: the welfare page, the benefits tabs and the new server's calendars.
namespace vaxo {

/// Taps the button of the first row in view whose text begins with `text`. None is an error.
void tapGiftRow(Driver& game, std::string_view text);

}  // namespace vaxo
