/*
 * Shows the lines as rich labels in a scrolling list, and drops the oldest one when the limit is
 * passed.
 */
#include "app/pages/social/chat_lines.h"

#include "app/ui/rich_label.h"

namespace vaxo {
namespace {

constexpr float kInset = 10;
constexpr int kFontSize = 23;
constexpr Color kStatusColor = Color::rgb(0xff4a3d);

}  // namespace

ChatLines::ChatLines(Size area, int mostLines)
    : ListView(Rect{kInset, kInset, area.width - 2 * kInset, area.height - 2 * kInset},
               ScrollDirection::kVertical),
      mostLines_(mostLines) {
  setGravity(Gravity::kLeft);
}

void ChatLines::addLine(const RichMarkup& markup) {
  if (markup.empty()) return;
  addItem(
      RichLabel::create({.text = markup, .fontSize = kFontSize, .dimensions = {size().width, 0}}));
  // One removal is enough, since a call adds one item: with a limit of 50, the 51st line pushes
  // out the first.
  if (itemCount() > mostLines_) removeItem(0);
  scrollToBottom();
}

void ChatLines::clear() {
  removeAllItems();
  reload();
}

RichMarkup ChatLines::statusLine(std::string_view text) { return colorRun(text, kStatusColor); }

}  // namespace vaxo
