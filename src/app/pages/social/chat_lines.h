#pragma once

#include <string_view>

#include "app/config/rich_markup.h"
#include "engine/widgets/list_view.h"

namespace vaxo {

/// The latest lines of one conversation, with the newest in view at the bottom.
class ChatLines : public ListView {
 public:
  static constexpr int kMostLines = 50;

  /// It is to be a child of an area of that size, which it fills but for a margin.
  explicit ChatLines(Size area, int mostLines = kMostLines);

  /// An empty line is ignored.
  void addLine(const RichMarkup& markup);
  void clear();

  /// One of the window's own lines, which stand out in red.
  static RichMarkup statusLine(std::string_view text);

 private:
  int mostLines_;
};

}  // namespace vaxo
