#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vaxo {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct DecodedPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Decodes the plainest kind of PNG, eight bits of RGB or RGBA without interlacing or
/// transparency chunk, as the content baker writes every picture, in one pass over memory.
/// Nothing for any other kind and for a broken file, which the general decoder then reads or
/// refuses.
std::optional<DecodedPixels> decodePlainPng(std::string_view file);

}  // namespace vaxo
