/*
 * Small helpers for texts: splitting, measuring, number and time formats, and the search for
 * forbidden words. They keep no state, and the two searches share findFirstOf, which also logs a
 * text that matched.
 */
#include "app/config/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <span>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace vaxo {
namespace {

constexpr std::string_view SENSITIVE_WORD[] = {
    "管理员", "客服", "官方", "系统消息", "GM",   "外挂",   "代练", "代充",
    "赌博",   "毒品", "色情", "诈骗",     "傻逼", "他妈的", "去死",
};
constexpr std::string_view CHAR_SENSITIVE_WORD[] = {
    "admin", "Admin", "ADMIN", "system", "gamemaster", "guanfang", "kefu", "fuck", "shit"};

std::optional<std::size_t> findFirstOf(std::span<const std::string_view> words,
                                       std::string_view text) {
  // Words are tried in the order of the list, so the result is the byte offset of the first listed
  // word that occurs, which needn't be the leftmost one in the text.
  for (const auto word : words) {
    if (const auto position = text.find(word); position != std::string_view::npos) {
      log::info("forbidden word in: {}", text);
      return position;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> fields;
  if (separators.empty()) return fields;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    // For the last field `end` is npos; substr then stops at the end of the text, and the next
    // search finds nothing and ends the loop.
    fields.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return fields;
}

int charlen(std::string_view text) {
  int length = static_cast<int>(text.size());
  for (const unsigned char byte : text) {
    // Starts from the byte count and corrects it at each lead byte: three bytes less 2 count 1,
    // two bytes less 1 count 1, and four bytes less 2 count 2.
    if (byte >= 0xc0 && byte <= 0xf7) length -= byte < 0xe0 ? 1 : 2;
  }
  return length;
}

std::string hex2byte(std::string_view hex) {
  std::uint64_t number = 0;
  // When nothing can be read, or the number needs more than 64 bits, `number` keeps its 0. "1f"
  // gives "11111".
  std::from_chars(hex.data(), hex.data() + hex.size(), number, 16);
  return fmt::format("{:b}", number);
}

std::string timeFormatBySec(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{}", seconds / 3600, minutesAndSeconds(seconds % 3600));
}

std::string minutesAndSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // Minutes aren't cut at 60: 3725 seconds give "62:05". timeFormatBySec passes only the rest of
  // the hour, so 3661 gives "01:01:01".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::optional<std::size_t> findSensitiveWord(std::string_view text) {
  return findFirstOf(SENSITIVE_WORD, text);
}

std::optional<std::size_t> findCharSensitiveWord(std::string_view text) {
  return findFirstOf(CHAR_SENSITIVE_WORD, text);
}

}  // namespace vaxo
