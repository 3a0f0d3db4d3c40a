/*
 * Builds the emoji grid and keeps the input as plain text: a tapped picture appends its code to
 * the edit box, and the delete button removes such a code as a whole.
 */
#include "app/pages/social/chat_input.h"

#include "app/config/emoji.h"
#include "app/ui/controls.h"

namespace vaxo {
namespace {

constexpr Size kEmojiSize{40, 40};

}  // namespace

ChatInput::ChatInput(Node& layout, std::size_t columns)
    : columns_(columns),
      box_(controlIn<EditBox>(layout, "input_Dialogue")),
      emojiPanel_(controlIn(layout, "Panel_Emoji")) {
  for (std::size_t index = 0; index < CHINESEIMAGE.size(); ++index) addEmoji(index);
  hideEmoji();
  onClick(controlIn(layout, "Btn_Emoji"), [this] { emojiPanel_.setVisible(!showsEmoji()); });
  onClick(controlIn(layout, "Btn_Delete"), [this] { deleteTextEmoji_(); });
}

void ChatInput::addEmoji(std::size_t index) {
  // The whole cell takes the tap, since the picture alone is too small for a finger.
  const Size panel = emojiPanel_.size();
  // Rounds up so that a started row counts: 25 pictures in 10 columns need (25 + 9) / 10 = 3 rows.
  // `columns_` must not be 0.
  const std::size_t rows = (CHINESEIMAGE.size() + columns_ - 1) / columns_;
  const Size room{panel.width / columns_, panel.height / rows};
  const std::size_t column = index % columns_;
  const std::size_t row = index / columns_;
  auto& cell = emojiPanel_.add<Node>(room);
  // Heights count from the bottom, so row 0 starts one cell height below the top.
  cell.setPosition({column * room.width, panel.height - (row + 1) * room.height});
  cell.onTap([this, index] { box_.setText(text().append(CHINESEIMAGE[index])); });

  auto& picture = cell.add<Sprite>(emojiImage(index));
  picture.setName("emoji_" + std::to_string(index + 1));
  picture.setSize(kEmojiSize);
  picture.setPosition(room.center());
}

void ChatInput::deleteTextEmoji_() {
  const std::string typed = text();
  // The length is tested first because the subtraction below would wrap round on a shorter text.
  // Text that doesn't end in an emoji code is left alone, and the panel closes instead.
  if (typed.size() < kEmojiCodeBytes) return hideEmoji();
  const std::size_t start = typed.size() - kEmojiCodeBytes;
  if (findEmojiShape(typed, start) != start) return hideEmoji();
  box_.setText(typed.substr(0, start));
}

}  // namespace vaxo
