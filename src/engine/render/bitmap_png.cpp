// How a `Bitmap` is read from a PNG file and written to one.

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <png.h>

#include "engine/render/bitmap.h"
#include "engine/render/library_handles.h"
#include "engine/render/png_plain.h"

namespace vaxo {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

/// Decodes straight into the bitmap: fresh memory costs more than the decoding itself, and
/// SDL_image would fill two more copies of a backdrop on the way.
class Decoder {
 public:
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

  /// The library reports an error by jumping back here, so nothing below may need a destructor.
  bool decode(std::FILE& file, Bitmap& bitmap) {
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, &file);
    png_set_user_limits(png_, kLongestSide, kLongestSide);
    // Every chunk has a checksum of its own, which is still checked.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);

    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png_);
    const int passes = png_set_interlace_handling(png_);

    bitmap = Bitmap(static_cast<int>(png_get_image_width(png_, info_)),
                    static_cast<int>(png_get_image_height(png_, info_)));
    for (int pass = 0; pass < passes; ++pass) {
      for (std::ptrdiff_t y = 0; y < bitmap.height(); ++y) {
        png_read_row(png_, reinterpret_cast<png_bytep>(bitmap.data() + y * bitmap.width()),
                     nullptr);
      }
    }
    return true;
  }

 private:
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info_ = png_create_info_struct(png_);
};

std::string readWhole(std::FILE& stream) {
  std::string bytes;
  std::array<char, 1 << 16> block{};
  for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), &stream)) > 0;) {
    bytes.append(block.data(), got);
  }
  return bytes;
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
  const std::unique_ptr<std::FILE, Releaser<std::fclose>> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return std::nullopt;
  if (auto plain = decodePlainPng(readWhole(*stream))) {
    Bitmap bitmap;
    bitmap.width_ = plain->width;
    bitmap.height_ = plain->height;
    bitmap.pixels_ = std::move(plain->pixels);
    return bitmap;
  }

  std::rewind(stream.get());
  Bitmap bitmap;
  if (!Decoder().decode(*stream, bitmap)) return std::nullopt;
  for (auto& pixel : bitmap.pixels_) {
    const auto alpha = static_cast<std::uint8_t>(pixel >> 24);
    if (alpha != 0xff) pixel = alpha == 0 ? 0 : premultiplied(Color::rgb(pixel).withAlpha(alpha));
  }
  return bitmap;
}

std::optional<Size> Bitmap::measure(const std::filesystem::path& file) {
  // The signature, the header chunk's length and name, then width and height, big-endian.
  std::array<char, 24> head{};
  if (!std::ifstream(file, std::ios::binary).read(head.data(), head.size())) return std::nullopt;
  if (!std::string_view(head.data(), head.size()).starts_with("\x89PNG")) return std::nullopt;

  std::array<std::uint32_t, 2> sides{};
  std::memcpy(sides.data(), &head[16], sizeof sides);
  for (auto& side : sides) {
    side = SDL_SwapBE32(side);
    if (side == 0 || side > kLongestSide) return std::nullopt;
  }
  return Size{static_cast<float>(sides[0]), static_cast<float>(sides[1])};
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(opaqueSdlView(*this).get(), file.c_str()) == 0;
}

}  // namespace vaxo
