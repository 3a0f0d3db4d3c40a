/*
 * Turns numbers about the role and its fights into the short Chinese texts that labels show. The
 * functions keep no state and do not call one another, so each result follows from its arguments
 * alone.
 */
#include "app/pages/hub/hub_texts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/model/player.h"
#include "engine/core/numbers.h"

namespace vaxo {

std::string winRateText(double percent) { return numberText(std::trunc(percent)) + "%"; }

std::string spaceText(BagInfo bag) { return fmt::format("{}/{}", bag.used, bag.slots); }

std::string durationText(std::int64_t seconds) {
  constexpr std::pair<int, std::string_view> kUnits[] = {
      {2592000, "个月"}, {86400, "天"}, {3600, "小时"}, {60, "分钟"}, {1, "秒"}};
  std::string text;
  // The units must stay in descending order. Once one has been written, the smaller ones follow
  // even at 0: 86400 gives "1天0小时0分钟0秒", while 59 gives just "59秒".
  for (const auto& [length, word] : kUnits) {
    if (seconds < length && text.empty()) continue;
    text += fmt::format("{}{}", seconds / length, word);
    seconds %= length;
  }
  return text;
}

std::string qualityCountsText(const std::vector<int>& counts) {
  constexpr std::string_view kQualities[] = {"白", "绿", "蓝", "紫", "橙"};
  std::vector<std::string> parts;
  // The smaller size bounds the loop, so a short list is fine and counts past the fifth are
  // ignored.
  for (std::size_t i = 0; i < std::min(counts.size(), std::size(kQualities)); ++i) {
    if (counts[i] > 0) parts.push_back(fmt::format("{}x{}", kQualities[i], counts[i]));
  }
  return parts.empty() ? "无" : fmt::to_string(fmt::join(parts, ","));
}

std::string levelGainText(int before, int after, int rebirths) {
  constexpr int kMostRebirths = 5;
  // Tested before equality, so a role that was already at full level gets this text too.
  if (after == kFullLevel) {
    return rebirths < kMostRebirths ? "你已140满级,马上开启转生之路！"
                                    : "5转满级大神，请收下我的膝盖！";
  }
  if (after == before) return fmt::format("你仍在 {} 级,请继续努力", after);
  return fmt::format("恭喜你从{}升级至{}级", before, after);
}

std::string estimateText(std::int64_t experience) {
  constexpr std::int64_t kShortenedFrom = 100000;
  constexpr std::int64_t kTenThousand = 10000;
  // The division drops the rest: 199999 becomes "19w".
  return experience < kShortenedFrom ? std::to_string(experience)
                                     : std::to_string(experience / kTenThousand) + "w";
}

}  // namespace vaxo
