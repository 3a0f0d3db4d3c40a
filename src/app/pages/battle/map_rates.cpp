/*
 * Turns experience figures into the short texts of the map panel.
 */
#include "app/pages/battle/map_rates.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/model/player.h"
#include "engine/core/numbers.h"

namespace vaxo {

std::string experienceText(double experience) {
  // The division drops the remainder: 129999 becomes "12万", not 13.
  const std::int64_t whole = wholePart(experience);
  return whole >= 100000 ? fmt::format("{}万", whole / 10000) : std::to_string(whole);
}

std::string levelUpTimeText(int level, std::int64_t nxtexp, double perHour) {
  constexpr int kMinutesPerDay = 24 * 60;
  std::int64_t minutes = 0;
  if (level < kFullLevel) {
    // Written as a negation so that NaN is caught along with zero and negative rates. At the full
    // level this is skipped and the time reads "00时00分钟".
    if (!(perHour > 0)) return "--";
    // With 3010 to go at 120 per hour this gives 1505 minutes: one day, 65 minutes over, hence
    // "1天01时05分钟". A negative `nxtexp` counts as zero.
    minutes = wholePart(std::max(0.0, static_cast<double>(nxtexp) / perHour * 60));
  }
  const std::int64_t days = minutes / kMinutesPerDay;
  return fmt::format("{}{:02}时{:02}分钟", days > 0 ? fmt::format("{}天", days) : "",
                     minutes % kMinutesPerDay / 60, minutes % 60);
}

}  // namespace vaxo
