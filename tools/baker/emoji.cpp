/*
 * Replaces emoji references in SVG text by embedded PNG images, so that the drawing no longer
 * depends on a font for them. `embedEmoji` scans the text and passes each sequence to `dataUrl`,
 * which has HarfBuzz shape it and encodes the glyph's picture in base64. The font is loaded at the
 * first use and shared by all later calls.
 */
#include "baker/emoji.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>
#include <hb-ot.h>
#include <hb.h>

namespace vaxo::baker {
namespace {

using Blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>;
using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;
using Face = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;
using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

Font loadFont() {
  // HarfBuzz counts references: the face holds on to the blob and the font to the face, so these
  // two locals may be released on return.
  const Blob file(hb_blob_create_from_file(VAXO_EMOJI_FONT), hb_blob_destroy);
  const Face face(hb_face_create(file.get(), 0), hb_face_destroy);
  Font font(hb_font_create(face.get()), hb_font_destroy);
  // An immutable font can be shared by threads that shape at the same time.
  hb_font_make_immutable(font.get());
  return font;
}

/// Shaping is what joins a sequence such as 🐻‍❄️ into its one glyph.
Blob glyphPicture(std::string_view emoji) {
  static const Font font = loadFont();

  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
  // Invisible characters left over from a sequence, such as joiners, would otherwise add to the
  // glyph count.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // More than one glyph means the font can't join the sequence, and glyph 0 stands for a missing
  // character. Both give an empty blob, which `dataUrl` turns into an error.
  if (count != 1 || glyphs[0].codepoint == 0) return {hb_blob_get_empty(), hb_blob_destroy};
  return {hb_ot_color_glyph_reference_png(font.get(), glyphs[0].codepoint), hb_blob_destroy};
}

std::string dataUrl(std::string_view emoji) {
  const Blob picture = glyphPicture(emoji);
  unsigned size = 0;
  const char* png = hb_blob_get_data(picture.get(), &size);
  if (size == 0) throw std::runtime_error(fmt::format("the emoji font has no \"{}\"", emoji));

  const std::unique_ptr<gchar, decltype(&g_free)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(png), size), g_free);
  return fmt::format("data:image/png;base64,{}", encoded.get());
}

}  // namespace

std::string embedEmoji(std::string_view svg) {
  constexpr std::string_view kScheme = "emoji:";
  std::string result;
  for (auto found = svg.find(kScheme); found != svg.npos; found = svg.find(kScheme)) {
    result += svg.substr(0, found);
    svg.remove_prefix(found + kScheme.size());
    // The text before the match is already in `result`, so its end shows whether this is the start
    // of an href value. Elsewhere the word is copied unchanged.
    if (!result.ends_with("href=\"") && !result.ends_with("href='")) {
      result += kScheme;
      continue;
    }
    // The last character of `result` is the opening quote, so the sequence runs up to the next
    // quote of that kind. That closing quote stays in `svg` and is copied later.
    const std::string_view emoji = svg.substr(0, svg.find(result.back()));
    result += dataUrl(emoji);
    svg.remove_prefix(emoji.size());
  }
  return result.append(svg);
}

}  // namespace vaxo::baker
