/*
 * Finds emoji codes by their bracketed shape alone and names the picture for a position in the
 * table.
 */
#include "app/config/emoji.h"

#include <fmt/core.h>

#include "app/config/config.h"

namespace vaxo {

// The position picks the picture file, so inserting or moving an entry changes the pictures of
// others.
const std::array<std::string_view, 49> CHINESEIMAGE = {
    "[微笑]", "[撇嘴]", "[美女]", "[偷笑]", "[得意]", "[流泪]", "[擦汗]", "[嘘嘘]", "[白眼]",
    "[再见]", "[流汗]", "[惊讶]", "[狂吐]", "[阴险]", "[鄙视]", "[要哭]", "[奋斗]", "[抠鼻]",
    "[犯困]", "[抓狂]", "[酷炫]", "[睡觉]", "[冷汗]", "[害羞]", "[疑问]", "[发呆]", "[委屈]",
    "[咒骂]", "[惊恐]", "[亲亲]", "[愉快]", "[发怒]", "[抓狂]", "[傲慢]", "[调皮]", "[大哭]",
    "[鼓掌]", "[闭嘴]", "[可怜]", "[坏笑]", "[晕死]", "[哈欠]", "[敲打]", "[悠闲]", "[抱抱]",
    "[厉害]", "[握手]", "[好哒]", "[砍刀]",
};

std::size_t findEmojiShape(std::string_view text, std::size_t from) {
  for (auto open = text.find('[', from); open != std::string_view::npos;
       open = text.find('[', open + 1)) {
    // The length check comes first to keep the read inside the text. In "[[微笑]" the first bracket
    // fails, and the search goes on to the second.
    if (open + kEmojiCodeBytes <= text.size() && text[open + kEmojiCodeBytes - 1] == ']')
      return open;
  }
  return std::string_view::npos;
}

int findcount(std::string_view text) {
  int count = 0;
  for (auto at = findEmojiShape(text); at != std::string_view::npos;
       at = findEmojiShape(text, at + kEmojiCodeBytes)) {
    ++count;
  }
  return count;
}

std::string emojiImage(std::size_t index) {
  // The files count from 1: index 0 is emoji_1.png.
  return fmt::format("{}emoji_{}.png", ROOT_DIRECTORY, index + 1);
}

}  // namespace vaxo
