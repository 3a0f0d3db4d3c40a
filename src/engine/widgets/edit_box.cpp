#include "engine/widgets/edit_box.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr char32_t kMask = U'*';
constexpr float kPadding = 6;
constexpr float kStroke = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr std::uint8_t kPlaceholderAlpha = 120;
constexpr Color kSelection = Color::rgb(0x4a90e2).withAlpha(140);

std::u32string printable(std::string_view bytes, std::size_t longest) {
  std::u32string characters = decodeUtf8(bytes);
  std::erase_if(characters, [](char32_t c) { return c < U' ' || (c >= 0x7f && c < 0xa0); });
  characters.resize(std::min(characters.size(), longest));
  return characters;
}

}  // namespace

EditBox::EditBox(Size size, TextStyle style) : style_(std::move(style)) {
  attachPart(background_);
  background_.setAnchor(anchor::kBottomLeft);
  background_.setNineSlice();
  setAnchor(anchor::kCenter);
  setTouchEnabled(true);
  EditBox::setSize(size);
}

std::string EditBox::text() const { return encodeUtf8(text_); }

void EditBox::setText(std::string_view text) {
  text_ = printable(text, kLongestText);
  composition_.clear();
  moveCaret(text_.size());
}

void EditBox::setMaxLength(int length) {
  maxLength_ = std::min<std::size_t>(std::max(0, length), kLongestText);
}

void EditBox::setMasked(bool masked) {
  masked_ = masked;
  showCaret();
}

void EditBox::setSize(Size size) {
  Node::setSize(size);
  background_.setSize(size);
  showCaret();
}

void EditBox::onTextInput(std::string_view text) {
  composition_.clear();
  replace(caret_, 0, printable(text, maxLength_));
}

void EditBox::onComposition(std::string_view text) {
  composition_ = printable(text, kLongestText);
  if (allSelected_ && !composition_.empty()) replace(0, 0, {});
  showCaret();
}

void EditBox::onEditKey(EditKey key) {
  // While the input method is composing, the keys are its own.
  if (!composition_.empty()) return;
  const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
  switch (key) {
    case EditKey::kBackspace:
      return replace(before, caret_ - before, {});
    case EditKey::kDelete:
      return replace(caret_, 1, {});
    case EditKey::kLeft:
      return moveCaret(allSelected_ ? 0 : before);
    case EditKey::kRight:
      return moveCaret(caret_ + 1);
    case EditKey::kHome:
      return moveCaret(0);
    case EditKey::kEnd:
      return moveCaret(text_.size());
    case EditKey::kSelectAll:
      moveCaret(text_.size());
      allSelected_ = true;
      return;
    case EditKey::kEnter:
      Stage::current().setFocus(nullptr);
      return returned.emit();
  }
}

void EditBox::onFocusChanged(bool focused) {
  focused_ = focused;
  composition_.clear();
  moveCaret(text_.size());
  if (!focused) editingEnded.emit();
}

void EditBox::onTouchEnded(const Touch& touch) {
  if (!hitTest(touch.position)) return;
  const std::size_t index = indexAt(worldToLocal(touch.position).x - kPadding + scroll_);
  Stage::current().setFocus(this);
  moveCaret(index);
  Node::onTouchEnded(touch);
}

void EditBox::replace(std::size_t from, std::size_t count, std::u32string_view with) {
  const std::u32string before = text_;
  if (allSelected_) {
    from = 0;
    count = text_.size();
  }
  text_.erase(from, count);
  with = with.substr(0, maxLength_ - std::min(maxLength_, text_.size()));
  text_.insert(from, with);
  moveCaret(from + with.size());
  if (text_ != before) changed.emit();
}

void EditBox::moveCaret(std::size_t index) {
  caret_ = std::min(index, text_.size());
  allSelected_ = false;
  showCaret();
}

void EditBox::showCaret() {
  caretLit_ = focused_;
  invalidate();
  if (!focused_) {
    scroll_ = 0;
    return blink_.cancel();
  }
  blink_ = every(kBlinkSeconds, [this] { change(caretLit_, !caretLit_); });

  const float room = size().width - 2 * kPadding;
  const float caret = widthUpTo(caret_ + composition_.size());
  const float furthest = std::min(caret, widthUpTo(std::u32string::npos) - room);
  scroll_ = std::max({0.f, caret - room, std::min(scroll_, furthest)});
}

std::u32string EditBox::shownText() const {
  if (masked_) return std::u32string(text_.size() + composition_.size(), kMask);
  return std::u32string(text_).insert(caret_, composition_);
}

float EditBox::widthUpTo(std::size_t index) const {
  return Fonts::current().width(shownText().substr(0, index), style_);
}

std::size_t EditBox::indexAt(float x) const {
  std::size_t index = 0;
  for (const char32_t character : shownText()) {
    const float advance = Fonts::current().advance(character, style_);
    if (x < advance / 2) break;
    x -= advance;
    ++index;
  }
  return index;
}

void EditBox::draw(const Painter& painter) const {
  background_.render(painter);

  const float height = style_.lineHeight();
  const Painter line =
      painter
          .clippedTo(
              {kPadding - kStroke, 0, size().width - 2 * (kPadding - kStroke), size().height})
          .nested(Affine::translation({kPadding - scroll_, (size().height - height) / 2}));
  const float caret = widthUpTo(caret_ + composition_.size());
  if (allSelected_) line.fill({0, 0, caret, height}, kSelection);

  if (const std::u32string shown = shownText(); !shown.empty()) {
    drawLine(line, shown, style_);
  } else {
    TextStyle faint = style_;
    faint.color.a = kPlaceholderAlpha;
    drawLine(line, decodeUtf8(placeholder_), faint);
  }

  if (!composition_.empty()) {
    const float start = widthUpTo(caret_);
    line.fill({start, 0, caret - start, kStroke}, style_.color);
  }
  if (caretLit_) line.fill({caret, 0, kStroke, height}, style_.color);
}

void EditBox::drawLine(const Painter& painter, std::u32string_view line,
                       const TextStyle& style) const {
  // Only what is in view is drawn: a long text would not fit one texture.
  Fonts& fonts = Fonts::current();
  float left = 0;
  while (!line.empty() && left + fonts.advance(line.front(), style) < scroll_ - kPadding) {
    left += fonts.advance(line.front(), style);
    line.remove_prefix(1);
  }
  std::size_t count = 0;
  for (float right = left; count < line.size() && right < scroll_ + size().width; ++count) {
    right += fonts.advance(line[count], style);
  }
  if (count == 0) return;

  texture_ = fonts.line(line.substr(0, count), style);
  const auto [width, height] = texture_->size();
  painter.draw(texture_,
               {left - Fonts::margin(style), (style.lineHeight() - height) / 2, width, height});
}

NodeContent EditBox::content() const {
  return {.kind = "EditBox", .text = encodeUtf8(shownText())};
}

}  // namespace vaxo
