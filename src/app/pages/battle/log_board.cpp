/*
 * Keeps a list of wrapped text lines within a fixed height. `popInfo` adds lines at the front of
 * the deque, then `trim` drops the oldest from the back and `stack` places the rest upwards from
 * the bottom. Trimming comes first so that only lines that stay are placed.
 */
#include "app/pages/battle/log_board.h"

#include <algorithm>

#include "app/ui/rich_label.h"

namespace vaxo {
namespace {

constexpr float kRowHeight = 25;
constexpr float kFontSize = 20;

// Counting at least one row keeps a line without rows from raising the budget in `trim` or sharing
// its neighbour's place in `stack`.
int rowsOf(const RichLabel& line) { return std::max(1, line.maxRow()); }

}  // namespace

LogBoard::LogBoard(const Node& up_node, const Node& down_node) {
  const Rect above = up_node.boundingBox();
  const float bottom = down_node.boundingBox().top() + 10;
  const float chat_board_weight = above.width - 64;
  setName("chat_board");
  setPosition({above.x + 30, bottom});
  // Lines wrap a little beyond the board's own width.
  Node::setSize({chat_board_weight + 10, above.y - 1 - bottom});
  setClips(true);
  max_info_count = static_cast<int>(size().height / kRowHeight);
}

void LogBoard::popInfo(const LogLines& lines) {
  for (const RichMarkup& line : lines) {
    infoLabelArr.push_front(&addChild(
        RichLabel::create({.text = line, .fontSize = kFontSize, .dimensions = {size().width, 0}})));
  }
  trim();
  stack();
}

void LogBoard::rewriteNewest(const RichMarkup& line) {
  if (infoLabelArr.empty()) return popInfo({line});
  infoLabelArr.front()->setLabelString(line);
}

void LogBoard::trim() {
  // Each row beyond a line's first costs one line: with room for 10 rows and one line of three, 10
  // - 2 = 8 lines may stay.
  int budget = max_info_count;
  for (const RichLabel* line : infoLabelArr) budget -= rowsOf(*line) - 1;
  // Many wrapped lines can use the budget up, but the newest must still be read.
  while (std::ssize(infoLabelArr) > std::max(budget, 1)) {
    infoLabelArr.back()->removeFromParent();
    infoLabelArr.pop_back();
  }
}

void LogBoard::stack() {
  int rows = 0;
  for (RichLabel* line : infoLabelArr) {
    // The line's own rows are added before it is placed: a newest line of two rows goes to 50, and
    // a single row above it to 75.
    rows += rowsOf(*line);
    line->setPosition({0, static_cast<float>(rows) * kRowHeight});
  }
}

}  // namespace vaxo
