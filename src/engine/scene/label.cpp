/*
 * Breaks text into measured lines whenever something that shapes them changes, and places those
 * lines in the box when drawing. The setters lead to `layOut`, which replaces all lines and with
 * them their textures; `draw` makes a texture only for a line that can be seen. Alignment is
 * applied in `draw` alone, so changing it keeps the lines.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/line_breaks.h"
#include "engine/render/painter.h"

namespace vaxo {
namespace {

/// Sizes also come from markup and layouts, where anything may stand.
constexpr float kLargestFont = 200;
constexpr float kWidestOutline = 16;

float within(float value, float low, float high) {
  // A value that is not a number fails the comparison and becomes `low`.
  return value >= low ? std::min(value, high) : low;
}

/// The share of the spare room that goes before the text: 0, a half or all of it.
template <class Align>
float leadingShare(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  setAnchor(anchor::kCenter);
  layOut();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setStyle(TextStyle style) {
  // The stored style has been limited by `layOut`, so asking for a size of 500 again differs from
  // the stored 200 and lays out once more.
  if (style == style_) return;
  style_ = std::move(style);
  layOut();
}

void Label::setColor(Color color) {
  // The widths stay the same, but the line textures hold the old colour and have to go.
  if (std::exchange(style_.color, color) != color) layOut();
}

void Label::setOutline(float width, Color color) {
  style_.outline = width;
  style_.outlineColor = color;
  layOut();
}

void Label::setArea(Size area) {
  if (std::exchange(area_, area) != area) layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
  change(horizontal_, horizontal);
  change(vertical_, vertical);
}

void Label::layOut() {
  style_.size = within(style_.size, 1, kLargestFont);
  style_.outline = within(style_.outline, 0, kWidestOutline);
  if (!isValidUtf8(text_)) log::warn("the text of label \"{}\" is not valid UTF-8", name());

  Fonts& fonts = Fonts::current();
  const std::u32string characters = decodeUtf8(text_);
  const auto advance = [&](char32_t character) { return fonts.advance(character, style_); };

  lines_.clear();
  textSize_ = {};
  for (const auto line : breakLines(characters, area_.width, advance)) {
    lines_.push_back({std::u32string(line), fonts.width(line, style_)});
    textSize_.width = std::max(textSize_.width, lines_.back().width);
  }
  textSize_.height = style_.lineHeight() + (lines_.size() - 1) * style_.linePitch();

  // The label's own `setSize` would take the measured size for the area and lay out again.
  Node::setSize({area_.width > 0 ? area_.width : textSize_.width,
                 area_.height > 0 ? area_.height : textSize_.height});
  invalidate();
}

void Label::draw(const Painter& painter) const {
  // Heights count from the bottom. Text 40 high, centred in a box of 100, starts at 100 - 60 / 2 =
  // 70.
  float top = size().height - (size().height - textSize_.height) * leadingShare(vertical_);
  for (const Line& line : lines_) {
    const Rect box{(size().width - line.width) * leadingShare(horizontal_),
                   top - style_.lineHeight(), line.width, style_.lineHeight()};
    // Moving on comes before the check, so that a line out of view still takes up its place.
    top -= style_.linePitch();
    if (!painter.canShow(box)) continue;

    if (!line.texture) line.texture = Fonts::current().line(line.text, style_);
    const auto [width, height] = line.texture->size();
    painter.draw(line.texture,
                 {box.x - Fonts::margin(style_), box.center().y - height / 2, width, height});
  }
}

}  // namespace vaxo
