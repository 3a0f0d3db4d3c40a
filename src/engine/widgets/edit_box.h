#pragma once

#include <optional>
#include <string>

#include "engine/render/fonts.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_target.h"

namespace vaxo {

/// One line of text that the player edits after tapping it, anchored at its centre.
class EditBox : public TextTarget {
 public:
  explicit EditBox(Size size = {}, TextStyle style = {});

  /// Always valid UTF-8 without control characters.
  std::string text() const;
  /// The length limit holds only for what the player enters.
  void setText(std::string_view text);

  /// The hint that shows while the box is empty.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text) { change(placeholder_, text); }
  /// In characters.
  void setMaxLength(int length);
  void setMasked(bool masked);
  void setColor(Color color) { change(style_.color, color); }
  /// A nine-slice image behind the text.
  void setBackground(std::string image) { background_.setImage(std::move(image)); }
  void setSize(Size size) override;

  /// The player has changed the text.
  Signal<> changed;
  /// The player has pressed the return key.
  Signal<> returned;
  /// The keyboard has left the box, by the return key or by a touch elsewhere.
  Signal<> editingEnded;

  void onTextInput(std::string_view text) override;
  void onComposition(std::string_view text) override;
  void onEditKey(EditKey key) override;
  void onFocusChanged(bool focused) override;

  NodeContent content() const override;
  bool answersTouches() const override { return touchEnabled(); }

 protected:
  void draw(const Painter& painter) const override;
  void onTouchEnded(const Touch& touch) override;

 private:
  /// No box holds more, whatever is pasted.
  static constexpr std::size_t kLongestText = 2000;

  /// The text with the composition at the caret, masked if it must be.
  std::u32string shownText() const;
  /// From the start of the shown text to its character of that index.
  float widthUpTo(std::size_t index) const;
  std::size_t indexAt(float x) const;
  void replace(std::size_t from, std::size_t count, std::u32string_view with);
  void moveCaret(std::size_t index);
  /// Scrolls the caret into view and lights it.
  void showCaret();
  void drawLine(const Painter& painter, std::u32string_view line, const TextStyle& style) const;

  TextStyle style_;
  Sprite background_;
  std::string placeholder_;
  std::size_t maxLength_ = kLongestText;
  bool masked_ = false;

  std::u32string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;
  bool allSelected_ = false;
  /// How much of a long text has gone out at the left, in points.
  float scroll_ = 0;

  bool focused_ = false;
  bool caretLit_ = false;
  Timer blink_;
  /// Held so that the cache keeps it between frames.
  mutable TexturePtr texture_;
};

}  // namespace vaxo
