#include "driver/gift_rows.h"

#include <string>

namespace vaxo {

void tapGiftRow(Driver& game, std::string_view text) {
  for (const ScreenNode& info : game.findAll("tx_Gift_Info")) {
    if (!info.text->starts_with(text)) continue;
    // A row's button is one of many of that name: it is the one level with the row's text.
    return game.tapAt({game.get("Btn_Get_Gift").rect.center().x, info.rect.center().y});
  }
  throw DriverError("no row reads " + std::string(text));
}

}  // namespace vaxo
