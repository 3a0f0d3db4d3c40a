#include "engine/widgets/glyph_label.h"

#include <algorithm>

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/core/unicode.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace vaxo {
namespace {

constexpr std::size_t kLargestCharMap = 256;

}  // namespace

GlyphSheet GlyphSheet::fromFontFile(std::string_view path) {
  const Json font = Resources::current().readJson(path).value_or(Json());
  const auto image = font["image"].text();
  if (!image) {
    reportMissing(std::string(path));
    return {};
  }

  GlyphSheet sheet{
      TextureCache::current().image(Resources::current().resolve(*image).value_or(*image))};
  for (const auto& [name, box] : font["glyphs"].members()) {
    const auto side = [&box = box](std::size_t i) {
      return static_cast<float>(std::max(0, box.at(i).toInt().value_or(0)));
    };
    const std::u32string character = decodeUtf8(name);
    if (character.size() == 1) sheet.glyphs[character[0]] = {side(0), side(1), side(2), side(3)};
  }
  return sheet;
}

GlyphSheet GlyphSheet::fromCharMap(std::string_view image, Size cell, char32_t first) {
  GlyphSheet sheet{TextureCache::current().image(image)};
  if (!sheet.texture || cell.empty()) return sheet;

  const Size whole = sheet.texture->size();
  Rect box = Rect::of(cell);
  while (box.right() <= whole.width && box.top() <= whole.height &&
         sheet.glyphs.size() < kLargestCharMap) {
    sheet.glyphs[first++] = box;
    box.x += cell.width;
    if (box.right() > whole.width) box = {0, box.top(), cell.width, cell.height};
  }
  return sheet;
}

GlyphLabel::GlyphLabel(GlyphSheet sheet, std::string text) : sheet_(std::move(sheet)) {
  for (const auto& [character, box] : sheet_.glyphs) {
    lineHeight_ = std::max(lineHeight_, box.height);
  }
  setAnchor(anchor::kCenter);
  setText(std::move(text));
}

void GlyphLabel::setText(std::string text) {
  text_ = std::move(text);
  lines_.assign(1, {});
  textWidth_ = 0;
  for (const char32_t character : decodeUtf8(text_)) {
    if (character == U'\n') lines_.emplace_back();
    const auto glyph = sheet_.glyphs.find(character);
    if (glyph == sheet_.glyphs.end()) continue;
    lines_.back().glyphs.push_back(glyph->second);
    lines_.back().width += glyph->second.width;
    textWidth_ = std::max(textWidth_, lines_.back().width);
  }
  setSize({textWidth_, lineHeight_ * lines_.size()});
  invalidate();
}

void GlyphLabel::draw(const Painter& painter) const {
  if (!sheet_.texture) return;
  const Size whole = sheet_.texture->size();
  float bottom = lineHeight_ * lines_.size();
  for (const Line& line : lines_) {
    bottom -= lineHeight_;
    float left = (textWidth_ - line.width) / 2;
    for (const Rect& glyph : line.glyphs) {
      // The whole sheet is drawn behind a window that shows the one character.
      painter.clippedTo({left, bottom, glyph.width, glyph.height})
          .draw(sheet_.texture,
                {left - glyph.x, bottom + glyph.top() - whole.height, whole.width, whole.height});
      left += glyph.width;
    }
  }
}

}  // namespace vaxo
