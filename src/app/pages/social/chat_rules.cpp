/*
 * Decides whether a text may be sent, and gives the reason if not. The three public checks differ
 * in their limits but share one sequence, which stops at the first failure: pause, emptiness,
 * length, sensitive words.
 */
#include "app/pages/social/chat_rules.h"

#include <limits>

#include <fmt/core.h>

#include "app/config/emoji.h"
#include "app/config/text_helpers.h"

namespace vaxo {
namespace {

constexpr std::int64_t kPause = 2;

struct Limits {
  const char* tooOften;
  int longest;
  const char* tooLong;
};

constexpr Limits kLineLimits{"发送消息太频繁!请等待", 28, "一次最多发送28个字"};
constexpr Limits kPrivateLimits{"", 28, "字数太长,好友私聊最多输入28个字"};
constexpr Limits kHornLimits{"发送喇叭太频繁!请等待", 15, "字数太长,世界喇叭只能输入15个字"};

/// The four characters of an emoji code count as one.
int spokenLength(std::string_view text) { return charlen(text) - 3 * findcount(text); }

Result<> check(std::string_view text, std::int64_t sinceLast, const Limits& limits) {
  if (sinceLast <= kPause)
    return failure(fmt::format("{}{}秒", limits.tooOften, kPause - sinceLast));
  if (text.empty()) return failure("消息为空");
  // Twenty letters and three emoji codes are 32 characters, count as 32 - 9 = 23 and pass a limit
  // of 28.
  if (spokenLength(text) > limits.longest) return failure(limits.tooLong);
  if (findSensitiveWord(text)) return failure("消息包含敏感词汇");
  return {};
}

}  // namespace

Result<> checkChatLine(std::string_view text, std::int64_t sinceLast) {
  return check(text, sinceLast, kLineLimits);
}

Result<> checkPrivateLine(std::string_view text) {
  // Private lines need no pause: the largest possible time passes that test, so the empty tooOften
  // text is never shown.
  return check(text, std::numeric_limits<std::int64_t>::max(), kPrivateLimits);
}

Result<> checkHorn(std::string_view text, std::int64_t sinceLast) {
  return check(text, sinceLast, kHornLimits);
}

}  // namespace vaxo
