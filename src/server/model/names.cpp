/*
 * Checks names by their form, by reserved words and by a list of banned words.
 */
#include "server/model/names.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

namespace vaxo::server {
namespace {

constexpr std::string_view kSensitiveWords[] = {
    "管理员", "客服",  "官方",   "系统消息",   "GM",       "外挂",   "代练", "代充",
    "赌博",   "毒品",  "色情",   "诈骗",       "傻逼",     "他妈的", "去死", "admin",
    "Admin",  "ADMIN", "system", "gamemaster", "guanfang", "kefu",   "fuck", "shit",
};

}  // namespace

bool isWellFormedName(const std::string& name, int longest) {
  // Tests single bytes, which suits UTF-8: every byte of a multi-byte character is above 0x7f. The
  // length below counts code points, so "我" is one, not three.
  const auto forbidden = [](unsigned char c) {
    return c <= ' ' || c == 0x7f || c == '[' || c == ']' || c == ';';
  };
  return !name.empty() && std::ranges::none_of(name, forbidden) &&
         utf8::distance(name.begin(), name.end()) <= longest;
}

bool isRoleName(const std::string& name) {
  return isWellFormedName(name) && name != "我" && name != "sys";
}

// Finds words anywhere in the text and respects case, so each spelling needs its own entry.
bool hasSensitiveWord(std::string_view text) {
  return std::ranges::any_of(
      kSensitiveWords, [text](std::string_view word) { return text.find(word) != text.npos; });
}

}  // namespace vaxo::server
