#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace vaxo {

struct TextStyle {
  /// A font file's resource path; empty for the default font.
  std::string font;
  float size = 24;
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;

  /// The height of a single line, and the distance from one line to the next.
  float lineHeight() const { return size * 1.15f; }
  float linePitch() const { return size * 1.35f; }
  bool operator==(const TextStyle&) const = default;
};

class Typeface;

/// Measures and draws single lines of text. Measures are in points and don't depend on the screen.
class Fonts : public Service<Fonts> {
 public:
  explicit Fonts(std::string defaultFont);
  ~Fonts();

  float advance(char32_t character, const TextStyle& style);
  float width(std::u32string_view line, const TextStyle& style);

  /// The line's texture. It exceeds the line's box by `margin` on every side, for the outline.
  TexturePtr line(std::u32string_view text, const TextStyle& style);
  static float margin(const TextStyle& style);

 private:
  Typeface& typeface(const std::string& font);

  std::string defaultFont_;
  /// Several names may lead to one file.
  std::map<std::string, std::shared_ptr<Typeface>> typefaces_;
};

}  // namespace vaxo
