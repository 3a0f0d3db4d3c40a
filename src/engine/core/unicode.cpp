#include "engine/core/unicode.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace vaxo {
namespace {

std::size_t lengthByLeadByte(unsigned char lead) {
  if (lead < 0xc0 || lead > 0xf7) return 1;
  if (lead < 0xe0) return 2;
  return lead < 0xf0 ? 3 : 4;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string codePoints;
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
  return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

bool isValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.push_back(text.substr(0, lengthByLeadByte(text.front())));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

}  // namespace vaxo
