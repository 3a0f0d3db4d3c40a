/*
 * Checks decodePlainPng() against files that libpng writes in memory. someRows() makes the raw
 * bytes, pngOf() encodes them as a Kind asks, and premultipliedPixels() gives the result to expect
 * from the same bytes. The decoder handles 8-bit RGB and RGBA without interlacing and gives
 * nothing for the other files tried here; Bitmap::load() is then shown to read an interlaced one.
 */
#include "engine/render/png_plain.h"

#include <random>

#include <gmock/gmock.h>
#include <png.h>

#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

// The defaults describe a file that the plain decoder accepts, so a test names only what it wants
// different.
struct Kind {
  int colour = PNG_COLOR_TYPE_RGB_ALPHA;
  int filters = PNG_ALL_FILTERS;
  int interlace = PNG_INTERLACE_NONE;
};

/// Noise with smooth runs, so that every filter is worth choosing, and every kind of alpha.
std::vector<png_byte> someRows(int width, int height, int channels) {
  std::mt19937 random(7);
  std::vector<png_byte> bytes(static_cast<std::size_t>(width) * height * channels);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Every fifth pixel is noise, starting with the first, which has none before it to build on.
    // The others add 3 to each channel of the pixel before, wrapping at 256.
    const bool smooth = i / channels % 5 != 0 && i >= static_cast<std::size_t>(channels);
    bytes[i] =
        smooth ? static_cast<png_byte>(bytes[i - channels] + 3) : static_cast<png_byte>(random());
  }
  if (channels == 4) {
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
      const std::size_t pixel = alpha / 4;
      // Pixels take turns at being transparent, being opaque and keeping the alpha made above.
      bytes[alpha] = pixel % 3 == 0 ? 0 : pixel % 3 == 1 ? 255 : bytes[alpha];
    }
  }
  return bytes;
}

/// Written by the PNG library itself.
std::string pngOf(const std::vector<png_byte>& rows, int width, int height, const Kind& kind) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng keeps the pointer to file and hands it back on each write, so the string has to stay in
  // place until the writing ends.
  png_set_write_fn(
      png, &file,
      [](png_structp writer, png_bytep data, png_size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writer))
            ->append(reinterpret_cast<char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, kind.colour, kind.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Given several filters, libpng chooses among them row by row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
  png_write_info(png, info);
  // Rows lie end to end without padding: 37 RGB pixels take 111 bytes.
  const std::size_t stride = rows.size() / height;
  // Interlacing takes seven passes, and libpng wants all the rows in each of them; without it
  // there is one pass.
  for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
    for (int y = 0; y < height; ++y) png_write_row(png, rows.data() + y * stride);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::vector<std::uint32_t> premultipliedPixels(const std::vector<png_byte>& rows, int channels) {
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i < rows.size(); i += channels) {
    // RGB has no alpha and counts as opaque.
    pixels.push_back(premultiplied(
        {rows[i], rows[i + 1], rows[i + 2], channels == 4 ? rows[i + 3] : png_byte{255}}));
  }
  return pixels;
}

TEST(PlainPng, ReadsWhatThePngLibraryWritesWithEachFilter) {
  // A row takes 111 or 148 bytes; neither is a multiple of 8, so decoding in wider steps would
  // meet a remainder.
  constexpr int kWidth = 37;
  constexpr int kHeight = 23;
  for (const int colour : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA}) {
    const int channels = colour == PNG_COLOR_TYPE_RGB ? 3 : 4;
    const auto rows = someRows(kWidth, kHeight, channels);
    for (const int filters : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                              PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
      const auto decoded = decodePlainPng(pngOf(rows, kWidth, kHeight, {colour, filters}));
      ASSERT_TRUE(decoded) << "colour " << colour << ", filters " << filters;
      EXPECT_EQ(decoded->width, kWidth);
      EXPECT_EQ(decoded->height, kHeight);
      // Both sides are premultiplied, so the colour under an alpha of 0 doesn't matter.
      EXPECT_EQ(decoded->pixels, premultipliedPixels(rows, channels))
          << "colour " << colour << ", filters " << filters;
    }
  }
}

TEST(PlainPng, LeavesOtherKindsAndBrokenFilesToTheGeneralDecoder) {
  const auto rows = someRows(8, 8, 4);
  const std::string plain = pngOf(rows, 8, 8, {});
  // The unchanged file is accepted, so the broken copies made from it are refused for their
  // damage.
  ASSERT_TRUE(decodePlainPng(plain));

  std::string badChecksum = plain;
  // Flips one bit in the middle of the file, among the compressed pixels.
  badChecksum[badChecksum.size() / 2] ^= 1;
  const auto grey = someRows(8, 8, 1);
  const std::string interlaced = pngOf(rows, 8, 8, {.interlace = PNG_INTERLACE_ADAM7});
  // The shortened file loses the 12-byte end chunk and the 8 bytes before it.
  for (const std::string& file :
       {interlaced, pngOf(grey, 8, 8, {.colour = PNG_COLOR_TYPE_GRAY}), badChecksum,
        plain.substr(0, plain.size() - 20), std::string("not a picture")}) {
    EXPECT_FALSE(decodePlainPng(file));
  }

  const TempFolder folder;
  folder.write("interlaced.png", interlaced);
  const auto general = Bitmap::load(folder.path() / "interlaced.png");
  ASSERT_TRUE(general);
  // The file refused above gives the same 64 pixels here, premultiplied in the same way.
  EXPECT_EQ(std::vector(general->data(), general->data() + 64), premultipliedPixels(rows, 4));
}

}  // namespace
}  // namespace vaxo
