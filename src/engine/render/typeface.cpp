/*
 * Measures and draws single characters of one font file through SDL_ttf. `advance` measures at one
 * large size and scales the result down, while `glyph` draws at the size asked for, crops the
 * picture and keeps it. Both rely on `select`, because the font has one current size and outline
 * that all calls share.
 */
#include "engine/render/typeface.h"

#include <algorithm>
#include <utility>

#include <SDL_ttf.h>

#include "engine/render/library_handles.h"

namespace vaxo {
namespace {

/// In a CJK collection this face is Simplified Chinese.
constexpr long kChineseFace = 2;
constexpr int kMeasuringSize = 500;
constexpr std::size_t kMostGlyphBytes = 2 << 20;

bool isIdeograph(char32_t character) { return character >= 0x4e00 && character <= 0x9fff; }

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes, so the row is found through a byte pointer before the pixels are read
  // as 32-bit values with alpha on top.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

Glyph cropped(const SDL_Surface& surface) {
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // `right` and `bottom` lie one past the last covered pixel: columns 3 to 5 give a right of 6 and
  // a width of 3. A right of 0 therefore means that nothing is covered.
  if (right == 0) return {};

  Glyph glyph{left, top, right - left, bottom - top};
  glyph.coverage.reserve(glyph.width * glyph.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) glyph.coverage.push_back(alphaAt(surface, x, y));
  }
  return glyph;
}

}  // namespace

struct Typeface::Handle {
  std::unique_ptr<TTF_Font, Releaser<TTF_CloseFont>> font;
  int size = kMeasuringSize;
  int outline = 0;
};

Typeface::Typeface(const std::filesystem::path& file) : handle_(std::make_unique<Handle>()) {
  TTF_Init();
  auto& font = handle_->font;
  font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, kChineseFace));
  // A file without that face fails above, and its first face is taken instead.
  if (!font) font.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  // The font must be closed while the library is still up.
  handle_.reset();
  TTF_Quit();
}

void Typeface::select(int pixelSize, int outline) {
  TTF_Font* font = handle_->font.get();
  // This needs an open font, which both callers check first. The handle starts with the values of
  // a freshly opened font, so the first comparison holds too.
  if (std::exchange(handle_->outline, outline) != outline) TTF_SetFontOutline(font, outline);
  if (std::exchange(handle_->size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
}

float Typeface::advance(char32_t character) {
  if (isIdeograph(character) || !handle_->font) return 1;
  if (character < U' ') return 0;

  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    select(kMeasuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(handle_->font.get(), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // Advances come in whole pixels; 278 at a size of 500 gives 0.556.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Glyph& Typeface::glyph(char32_t character, int pixelSize, int outline) {
  // Emptying comes before the lookup, so that the glyph returned below survives this call.
  if (glyphBytes_ > kMostGlyphBytes) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, outline});
  if (isNew) {
    entry->second = rasterise(character, pixelSize, outline);
    glyphBytes_ += sizeof(*entry) + entry->second.coverage.size();
  }
  return entry->second;
}

Glyph Typeface::rasterise(char32_t character, int pixelSize, int outline) {
  TTF_Font* font = handle_->font.get();
  if (!font || character <= U' ') return {};

  select(pixelSize, outline);
  const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  if (!surface) return {};

  // The library puts the pen at the surface's left edge unless the glyph reaches behind it.
  int leftBearing = 0;
  TTF_GlyphMetrics32(font, character, &leftBearing, nullptr, nullptr, nullptr, nullptr);
  Glyph glyph = cropped(*surface);
  glyph.left += std::min(leftBearing, 0) - outline;
  // Rows now count from the baseline: with an ascent of 40 and no outline, row 10 becomes -30.
  glyph.top -= TTF_FontAscent(font) - outline;
  return glyph;
}

}  // namespace vaxo
