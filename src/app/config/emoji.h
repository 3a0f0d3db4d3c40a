#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vaxo {

/// The codes that stand for pictures in chat lines.
extern const std::array<std::string_view, 49> CHINESEIMAGE;

/// Every code is "[", six bytes and "]".
inline constexpr std::size_t kEmojiCodeBytes = 8;

/// Where the next group of that shape starts, whether it is a known code or not; else `npos`.
std::size_t findEmojiShape(std::string_view text, std::size_t from = 0);
/// How many groups of that shape the text holds.
int findcount(std::string_view text);

/// The picture of `CHINESEIMAGE[index]`.
std::string emojiImage(std::size_t index);

}  // namespace vaxo
