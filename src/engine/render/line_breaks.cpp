/*
 * Splits text at its newlines, then wraps each paragraph greedily to a width, using the caller's
 * measure of each character. The lines are views into the given text, which must outlive them.
 * Newlines are dropped, but spaces stay, so the lines of a paragraph join up to it again.
 */
#include "engine/render/line_breaks.h"

#include <cctype>

namespace vaxo {
namespace {

/// A text measured to fit exactly must not wrap because of rounding.
constexpr float kSlack = 0.01f;

// The range is checked first because `isalnum` is undefined for most larger values.
bool isWordCharacter(char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); }

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、；：！？）】》”’…,.;:!?)]% ";
  constexpr std::u32string_view kOpening = U"（【《“‘([";
  return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos &&
         !(isWordCharacter(before) && isWordCharacter(after));
}

/// How many characters of the paragraph go on its first line: at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float width,
                            const std::function<float(char32_t)>& advance) {
  float used = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    used += advance(paragraph[i]);
    // Without an earlier break the line is cut mid-word. The first character is taken even if too
    // wide, so `breakLines` always advances.
    if (i > 0 && used > width + kSlack) return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view text, float width,
                                            const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string_view> lines;
  // `<=` gives empty text, or text ending in a newline, its last empty line.
  for (std::size_t start = 0; start <= text.size();) {
    auto paragraph = text.substr(start, text.find(U'\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const auto length = width > 0 ? firstLineLength(paragraph, width, advance) : paragraph.size();
      lines.push_back(paragraph.substr(0, length));
      paragraph.remove_prefix(length);
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace vaxo
