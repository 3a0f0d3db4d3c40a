/*
 * Builds rich-text markup for chat lines and server messages out of text runs and picture runs.
 * Both entry points send free text through withEmoji, which swaps known codes for pictures. A
 * server message is first cut at its slots, and the values from args go between the pieces, styled
 * by position and message type. Those values skip the emoji step, so a code inside one does not
 * become a picture.
 */
#include "app/config/chat_markup.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/emoji.h"
#include "app/config/pictures.h"
#include "app/config/text_helpers.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr int kFontSize = 23;

constexpr Color kOwnName = Color::rgb(0x99ff99);
constexpr Color kOtherName = Color::rgb(0xffff99);
constexpr Color kSubject = Color::rgb(0xffff33);
constexpr Color kServerName = Color::rgb(0x00ff00);
constexpr Color kDetail = Color::rgb(0x00ffff);

constexpr double kBadgeScale = 0.6;
constexpr double kHornScale = 0.25;
constexpr double kChatEmojiScale = 0.4;
constexpr double kMessageEmojiScale = 0.5;

RichMarkup textRun(std::string_view text, Color color = kWhite) {
  return text.empty() ? "" : colorRun(text, color, kFontSize);
}

RichMarkup vipBadge(int level) { return imageRun(getDialogueVipIcon(level), kBadgeScale); }

RichMarkup withEmoji(std::string_view text, double scale) {
  RichMarkup markup;
  // Each round cuts off the text up to and including the group, so the search can start from 0
  // again.
  for (auto at = findEmojiShape(text); at != text.npos; at = findEmojiShape(text)) {
    const auto group = text.substr(at, kEmojiCodeBytes);
    const auto code = std::ranges::find(CHINESEIMAGE, group);
    markup += textRun(text.substr(0, at));
    // A group with the right shape but no entry in the table stays as text.
    markup += code == CHINESEIMAGE.end() ? textRun(group)
                                         : imageRun(emojiImage(code - CHINESEIMAGE.begin()), scale);
    text.remove_prefix(at + kEmojiCodeBytes);
  }
  return markup + textRun(text);
}

/// Always at least one part.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // The rest goes in even when it is empty, so n separators give n + 1 parts.
  parts.push_back(text);
  return parts;
}

/// `slot` counts from 0.
RichMarkup filledSlot(std::size_t slot, std::string_view value, std::string_view type,
                      const ChatMessage& message) {
  if (slot == 0 && type == "viplogin") {
    const double level = parseNumber(value).value_or(0);
    // The range check comes before the cast, because casting a double that an int cannot hold is
    // undefined. "99" gives the badge of level 0.
    return vipBadge(level >= 0 && level <= kHighestVip ? static_cast<int>(level) : 0);
  }
  if (slot == 0 && type == "broadcast") {
    return imageRun(PROPERTY_BASE_PATH + "30308_HornTalking.png", kHornScale) +
           textRun(value, kSubject) + vipBadge(message.vip.value_or(0)) +
           textRun(fmt::format("[{}] ", message.serv_name.value_or("unknow")), kServerName);
  }
  // In a "viplogin" message slot 0 is the badge, so slot 1 gets the subject's colour as well.
  const bool isSubject = slot == 0 || (slot == 1 && type == "viplogin");
  return textRun(value, isSubject ? kSubject : kDetail);
}

}  // namespace

RichMarkup getStrSplitTable(std::string_view text, const ChatSender& sender) {
  return textRun(sender.from, sender.from == "我" ? kOwnName : kOtherName) +
         vipBadge(std::clamp(sender.vip, 0, kHighestVip)) + textRun(" :") +
         withEmoji(text, kChatEmojiScale);
}

std::optional<RichMarkup> getRichLabelFromSeverMSG(std::string_view text, std::string_view type,
                                                   const ChatMessage& message) {
  if (message == ChatMessage{}) return std::nullopt;
  const auto values = split(message.args.value_or(""), ";");
  const auto parts = splitAt(text, "[@@]");

  RichMarkup markup;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    markup += withEmoji(parts[i], kMessageEmojiScale);
    const bool slotFollows = i + 1 < parts.size();
    // "a[@@]b[@@]" with the args "X" has the parts "a", "b" and "": X follows a, the second slot
    // stays blank, and nothing follows the last part.
    if (slotFollows && i < values.size()) markup += filledSlot(i, values[i], type, message);
  }
  return markup;
}

}  // namespace vaxo
