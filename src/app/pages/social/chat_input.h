#pragma once

#include <string>

#include "engine/widgets/edit_box.h"

namespace vaxo {

/// The text input of a chat layout, with its emoji panel and the two buttons that go with that.
/// It must live as long as the layout.
class ChatInput {
 public:
  /// The emoji panel holds the pictures in rows of `columns`.
  explicit ChatInput(Node& layout, std::size_t columns = 10);

  std::string text() const { return box_.text(); }
  void clear() { box_.setText(""); }
  void setEnabled(bool enabled) { box_.setTouchEnabled(enabled); }

  bool showsEmoji() const { return emojiPanel_.visible(); }
  void hideEmoji() { emojiPanel_.setVisible(false); }

 private:
  void addEmoji(std::size_t index);
  void deleteTextEmoji_();

  std::size_t columns_;
  EditBox& box_;
  Node& emojiPanel_;
};

}  // namespace vaxo
