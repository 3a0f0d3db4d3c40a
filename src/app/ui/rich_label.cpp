/*
 * Parses markup into runs, places their characters and images in rows, and draws the rows from the
 * top down. A new text or width goes through `layOut`, which rebuilds the rows and the node's
 * size; only a new text is parsed again. Text textures are made while drawing and go when the rows
 * are next rebuilt. A piece names its run by index, so `rows_` must be rebuilt whenever `runs_`
 * changes.
 */
#include "app/ui/rich_label.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace vaxo {
namespace {

/// A long row is cut into several textures, so that only those in view are made.
constexpr float kWidestPiece = 640;

}  // namespace

std::unique_ptr<RichLabel> RichLabel::create(RichLabelOptions options) {
  return std::make_unique<RichLabel>(std::move(options));
}

RichLabel::RichLabel(RichLabelOptions options)
    : defaults_{std::move(options.fontName), options.fontSize, options.fontColor},
      wrapWidth_(options.dimensions.width) {
  setAnchor(anchor::kTopLeft);
  setLabelString(options.text);
}

void RichLabel::setLabelString(std::string_view markup) {
  if (markup == markup_) return;
  markup_ = markup;
  // Only a warning: the text is still parsed and laid out.
  if (!isValidUtf8(markup)) log::warn("the text of rich label \"{}\" is not valid UTF-8", name());
  runs_ = parseMarkup(markup, defaults_);
  layOut();
}

void RichLabel::setDimensions(Size dimensions) {
  wrapWidth_ = dimensions.width;
  layOut();
}

void RichLabel::layOut() {
  rows_.clear();
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    const RichRun& run = runs_[index];
    for (char32_t character : decodeUtf8(run.text)) {
      // Fonts have no picture for a control character, and no sender may force a new row.
      character = std::max(character, U' ');
      append({.run = index,
              .text = {character},
              .size = {Fonts::current().advance(character, run.style), run.style.lineHeight()}});
    }
    // An image that the cache doesn't return takes up no room.
    if (const auto image = run.image.empty() ? nullptr : TextureCache::current().image(run.image)) {
      append({.run = index,
              .size = {image->size().width * run.scale, image->size().height * run.scale},
              .texture = image});
    }
  }

  Size whole;
  for (const Row& row : rows_) {
    whole = {std::max(whole.width, row.size.width), whole.height + row.size.height};
  }
  setSize(whole);
  invalidate();
}

void RichLabel::append(Piece piece) {
  // With a wrap width of 100 and characters of 40, two fit and the third would reach 120, so it
  // starts a row. A piece wider than the limit is still placed, since a new row isn't checked
  // again.
  if (rows_.empty() ||
      (wrapWidth_ > 0 && rows_.back().size.width + piece.size.width > wrapWidth_)) {
    rows_.emplace_back();
  }
  Row& row = rows_.back();
  piece.left = row.size.width;
  row.size = {row.size.width + piece.size.width, std::max(row.size.height, piece.size.height)};

  Piece* last = row.pieces.empty() ? nullptr : &row.pieces.back();
  // The width is tested before the character is added, so a piece can pass the limit by one: at
  // 630 it still takes a character of 20, and the next begins a new piece.
  if (last && last->run == piece.run && last->size.width < kWidestPiece) {
    last->text += piece.text;
    last->size.width += piece.size.width;
  } else {
    row.pieces.push_back(std::move(piece));
  }
}

void RichLabel::draw(const Painter& painter) const {
  if (!painter.canShow(Rect::of(size()))) return;
  // Heights count upwards, so drawing starts at the full height. Rows of 40 and 30 have their
  // middles at 50 and 15; pieces of different heights share the middle of their row.
  float top = size().height;
  for (const Row& row : rows_) {
    for (const Piece& piece : row.pieces) drawPiece(painter, piece, top - row.size.height / 2);
    top -= row.size.height;
  }
}

void RichLabel::drawPiece(const Painter& painter, const Piece& piece, float middle) const {
  const Rect box{piece.left, middle - piece.size.height / 2, piece.size.width, piece.size.height};
  // Comes before the texture is made, so text out of view costs none.
  if (!painter.canShow(box)) return;
  if (piece.text.empty()) return painter.draw(piece.texture, box);

  const TextStyle& style = runs_[piece.run].style;
  if (!piece.texture) piece.texture = Fonts::current().line(piece.text, style);
  const auto [width, height] = piece.texture->size();
  // The texture has a margin around the text, so it starts that much further left. It is drawn at
  // its own size, not stretched to the box.
  painter.draw(piece.texture, {box.x - Fonts::margin(style), middle - height / 2, width, height});
}

NodeContent RichLabel::content() const {
  std::string text;
  std::vector<std::string> images;
  // Reads the runs, not the rows, so the result doesn't depend on wrapping or on which images
  // loaded.
  for (const RichRun& run : runs_) {
    text += run.text;
    if (!run.image.empty()) images.push_back(run.image);
  }
  return {.kind = "RichLabel", .text = std::move(text), .images = std::move(images)};
}

}  // namespace vaxo
