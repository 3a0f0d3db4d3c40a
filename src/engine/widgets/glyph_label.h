#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vaxo {

/// Characters that are cut from one picture.
struct GlyphSheet {
  /// A bitmap font. Its file is JSON: {"image": a path, "glyphs": {character: [x, y, width,
  /// height]}}, measured from the image's top left. A broken file is reported and has no glyphs.
  static GlyphSheet fromFontFile(std::string_view path);
  /// A character map: equal cells, row by row, for the characters from `first` on.
  static GlyphSheet fromCharMap(std::string_view image, Size cell, char32_t first);

  TexturePtr texture;
  std::unordered_map<char32_t, Rect> glyphs;
};

/// Text in the characters of a sheet, anchored at its centre and as large as its text. Its lines
/// are centred on each other, and characters that the sheet lacks are left out.
class GlyphLabel : public Node {
 public:
  explicit GlyphLabel(GlyphSheet sheet, std::string text = "");

  const std::string& text() const { return text_; }
  void setText(std::string text);

  NodeContent content() const override { return {.kind = "Label", .text = text_}; }

 protected:
  void draw(const Painter& painter) const override;

 private:
  struct Line {
    std::vector<Rect> glyphs;
    float width = 0;
  };

  GlyphSheet sheet_;
  float lineHeight_ = 0;
  std::string text_;
  std::vector<Line> lines_;
  float textWidth_ = 0;
};

}  // namespace vaxo
