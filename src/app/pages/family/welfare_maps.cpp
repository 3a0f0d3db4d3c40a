/*
 * Splits the idled times into seconds for the panel's rows and words one such time for its row.
 */
#include "app/pages/family/welfare_maps.h"

#include "app/config/text_helpers.h"
#include "engine/core/numbers.h"

namespace vaxo {

std::optional<std::array<std::int64_t, 3>> readTimeManor(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto parts = split(*text, ";");
  std::array<std::int64_t, 3> seconds{};
  // Parts beyond the third are dropped.
  for (std::size_t row = 0; row < seconds.size() && row < parts.size(); ++row) {
    seconds[row] = wholePart(parseNumber(parts[row]).value_or(0));
  }
  return seconds;
}

std::string welfareTimeText(std::int64_t seconds) {
  if (seconds < 0) return "已领取奖励";
  if (seconds >= kWelfareFullTime) return "已挂满时间";
  // 20000 seconds idled leave 1600 to format.
  return timeFormatBySec(kWelfareFullTime - seconds);
}

}  // namespace vaxo
