#include "server/model/sensitive_words.h"

#include <algorithm>
#include <array>

namespace vaxo::server {
namespace {

// The client refuses the same words before it sends, so that only a forged request meets these.
constexpr std::array<std::string_view, 24> kWords{
    "管理员", "客服",  "官方",   "系统消息",   "GM",       "外挂",   "代练", "代充",
    "赌博",   "毒品",  "色情",   "诈骗",       "傻逼",     "他妈的", "去死", "admin",
    "Admin",  "ADMIN", "system", "gamemaster", "guanfang", "kefu",   "fuck", "shit"};

}  // namespace

bool hasSensitiveWord(std::string_view text) {
  return std::ranges::any_of(
      kWords, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

}  // namespace vaxo::server
