/*
 * Runs tables of chat lines through the public, horn and private checks and compares the refusal
 * text of each. A check returns a Result, so an accepted line is compared as an empty string. The
 * rows put two faults in one line to pin which of them is reported.
 */
#include "app/pages/social/chat_rules.h"

#include <gtest/gtest.h>

namespace vaxo {
namespace {

std::string times(int count, std::string_view part) {
  std::string text;
  while (count-- > 0) text += part;
  return text;
}

TEST(ChatRules, RefuseWithTheFirstReasonThatHolds) {
  // The wait is judged before the text: an empty line at 0 seconds is told to wait, at 3 seconds
  // that it is empty. Length goes before forbidden words, as 27 characters plus the two of the
  // word make 29. A bracketed face counts as one character.
  const struct {
    decltype(&checkHorn) check;
    std::string text;
    int sinceLast;
    std::string refusal;
  } cases[] = {
      {checkChatLine, "", 0, "发送消息太频繁!请等待2秒"},
      {checkChatLine, "好", 2, "发送消息太频繁!请等待0秒"},
      {checkChatLine, "", 3, "消息为空"},
      {checkChatLine, times(28, "好"), 3, ""},
      {checkChatLine, times(28, "[微笑]"), 3, ""},
      {checkChatLine, times(27, "好") + "外挂", 3, "一次最多发送28个字"},
      {checkChatLine, "卖外挂", 3, "消息包含敏感词汇"},
      {checkHorn, "好", 1, "发送喇叭太频繁!请等待1秒"},
      {checkHorn, times(14, "a") + "[微笑]", 3, ""},
      {checkHorn, times(16, "a"), 3, "字数太长,世界喇叭只能输入15个字"},
  };
  for (const auto& [check, text, sinceLast, refusal] : cases) {
    const Result<> allowed = check(text, sinceLast);
    EXPECT_EQ(allowed ? "" : allowed.error(), refusal) << text;
  }
}

TEST(ChatRules, ALineToAFriendMayFollowAtOnceButIsAsShort) {
  const std::pair<std::string, std::string> cases[] = {
      {"好", ""},
      {"", "消息为空"},
      {times(28, "[微笑]"), ""},
      {times(29, "好"), "字数太长,好友私聊最多输入28个字"},
      {"卖外挂", "消息包含敏感词汇"},
  };
  for (const auto& [text, refusal] : cases) {
    const Result<> allowed = checkPrivateLine(text);
    EXPECT_EQ(allowed ? "" : allowed.error(), refusal) << text;
  }
}

}  // namespace
}  // namespace vaxo
