#pragma once

#include <string>

namespace vaxo {

/// The colour of a one-line banner notice.
enum NoticeLevel : int {
  APP_NOTIC_BLACK = 1,
  APP_NOTIC_WHITE,
  APP_NOTIC_GREY,
  APP_NOTIC_LIGHTGREY,
  APP_NOTIC_YELLO,
  APP_NOTIC_RED,
  APP_NOTIC_PINK,
  APP_NOTIC_ORANGE,
  APP_NOTIC_BLUE,
  APP_NOTIC_GREEN,
  APP_NOTIC_PURPLE,
  APP_NOTIC_CYAN,
};

enum class NoticeColor { WHITE, RED, YELLOW, GREEN, PURPLE, BLUE, GREY, ORANGE };

/// One line of a floating block of notices.
struct NoticeLine {
  std::string msg;
  NoticeColor color = NoticeColor::WHITE;
  float fontsize = 30;

  bool operator==(const NoticeLine&) const = default;
};

}  // namespace vaxo
