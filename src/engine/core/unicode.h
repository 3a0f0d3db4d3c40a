#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vaxo {

/// The code points of a UTF-8 text. What is not valid becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
bool isValidUtf8(std::string_view text);

/// Cuts a text into characters by their lead bytes; any other byte is a character of its own.
std::vector<std::string_view> utf8Characters(std::string_view text);

}  // namespace vaxo
