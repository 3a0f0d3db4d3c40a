#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vaxo {

/// One character's coverage, cropped, and where it stands from the pen on the baseline.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// One font file at any size. Glyphs are kept here, because the font library forgets its own
/// whenever the size or the outline changes. A file that can't be opened draws nothing.
class Typeface {
 public:
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  /// In units of the font size.
  float advance(char32_t character);
  /// Valid until the next call.
  const Glyph& glyph(char32_t character, int pixelSize, int outline);

 private:
  struct Handle;

  void select(int pixelSize, int outline);
  Glyph rasterise(char32_t character, int pixelSize, int outline);

  std::unique_ptr<Handle> handle_;
  std::unordered_map<char32_t, float> advances_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
  std::size_t glyphBytes_ = 0;
};

}  // namespace vaxo
