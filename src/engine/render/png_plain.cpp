// Decoding with the general PNG library goes row by row through its stream, its transformations
// and a second pass to premultiply. Pictures are decoded as pages open, so the common kind is
// inflated in one go and unfiltered, reordered and premultiplied in a single pass.

#include "engine/render/png_plain.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <libdeflate.h>

#include "engine/render/bitmap.h"
#include "engine/render/library_handles.h"

namespace vaxo {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
/// As for any other picture: no file may ask for more memory than this.
constexpr std::uint32_t kLongestSide = 8192;
constexpr std::size_t kChunkFrame = 12;
constexpr int kColourRgb = 2;
constexpr int kColourRgba = 6;

std::uint32_t bigEndian(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 0;
};

std::optional<Header> readHeader(std::string_view data) {
  constexpr std::size_t kHeaderLength = 13;
  if (data.size() != kHeaderLength) return std::nullopt;
  const Header header{bigEndian(data.data()), bigEndian(data.data() + 4),
                      data[9] == kColourRgba  ? 4
                      : data[9] == kColourRgb ? 3
                                              : 0};
  const bool plain =
      data[8] == 8 && header.channels != 0 && data[10] == 0 && data[11] == 0 && data[12] == 0;
  if (!plain || header.width == 0 || header.height == 0 || header.width > kLongestSide ||
      header.height > kLongestSide) {
    return std::nullopt;
  }
  return header;
}

/// The header and the compressed image data, or nothing.
std::optional<std::pair<Header, std::string>> readChunks(std::string_view file) {
  if (!file.starts_with(kSignature)) return std::nullopt;
  std::optional<Header> header;
  std::string compressed;
  for (std::size_t at = kSignature.size();;) {
    if (file.size() - at < kChunkFrame) return std::nullopt;
    const std::uint32_t length = bigEndian(file.data() + at);
    if (length > file.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = file.substr(at + 4, 4);
    const std::string_view data = file.substr(at + 8, length);
    const auto checksum = libdeflate_crc32(0, file.data() + at + 4, length + 4);
    if (checksum != bigEndian(file.data() + at + 8 + length)) return std::nullopt;
    at += kChunkFrame + length;

    if (type == "IHDR") {
      header = readHeader(data);
      if (!header) return std::nullopt;
    } else if (type == "IDAT") {
      compressed += data;
    } else if (type == "IEND") {
      break;
    } else if (type == "tRNS" || !std::islower(static_cast<unsigned char>(type[0]))) {
      // A transparent colour, or a chunk that a reader may not skip.
      return std::nullopt;
    }
  }
  if (!header) return std::nullopt;
  return std::pair{*header, std::move(compressed)};
}

int paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes a row's filter in place; `up` is the row above, unfiltered, or zeros.
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* up, std::size_t length, int step) {
  const auto left = [&](std::size_t i) {
    return i >= static_cast<std::size_t>(step) ? row[i - step] : 0;
  };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = step; i < length; ++i) row[i] += row[i - step];
      return true;
    case 2:
      for (std::size_t i = 0; i < length; ++i) row[i] += up[i];
      return true;
    case 3:
      for (std::size_t i = 0; i < length; ++i) row[i] += (left(i) + up[i]) / 2;
      return true;
    case 4:
      for (std::size_t i = 0; i < length; ++i) {
        const int upLeft = i >= static_cast<std::size_t>(step) ? up[i - step] : 0;
        row[i] += paeth(left(i), up[i], upLeft);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<DecodedPixels> decodePlainPng(std::string_view file) {
  auto chunks = readChunks(file);
  if (!chunks) return std::nullopt;
  const auto& [header, compressed] = *chunks;
  const std::size_t width = header.width;
  const std::size_t height = header.height;
  const std::size_t rowLength = width * header.channels;
  const std::size_t rawLength = height * (rowLength + 1);

  // The inflated rows are put at the end of the pixels' own memory. Each finished row is written
  // from its start, which never reaches the rows still to be read, so no second buffer of the
  // picture's size is needed.
  DecodedPixels decoded{static_cast<int>(width), static_cast<int>(height), {}};
  decoded.pixels.resize(std::max(width * height, (rawLength + 3) / 4));
  auto* memory = reinterpret_cast<std::uint8_t*>(decoded.pixels.data());
  std::uint8_t* raw = memory + decoded.pixels.size() * 4 - rawLength;

  const std::unique_ptr<libdeflate_decompressor, Releaser<libdeflate_free_decompressor>> inflater(
      libdeflate_alloc_decompressor());
  std::size_t inflated = 0;
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw,
                                 rawLength, &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != rawLength) {
    return std::nullopt;
  }

  std::vector<std::uint8_t> above(rowLength, 0);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = raw + y * (rowLength + 1);
    if (!unfilter(row[0], row + 1, above.data(), rowLength, header.channels)) return std::nullopt;
    std::memcpy(above.data(), row + 1, rowLength);

    std::uint32_t* pixel = decoded.pixels.data() + y * width;
    for (const std::uint8_t* c = above.data(); c != above.data() + rowLength;
         c += header.channels) {
      const std::uint8_t alpha = header.channels == 4 ? c[3] : 0xff;
      *pixel++ = alpha == 0xff
                     ? 0xff000000u | std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2]
                 : alpha == 0 ? 0
                              : premultiplied({c[0], c[1], c[2], alpha});
    }
  }
  decoded.pixels.resize(width * height);
  return decoded;
}

}  // namespace vaxo
