#include "app/pages/battle/map_rates.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "engine/core/numbers.h"

namespace vaxo {

double experiencePerHour(const MapRow& map, double winrate, const QZManager& qz) {
  if (map.MAXTIME <= 0 || map.MAXLEVEL < map.MINLEVEL) return 0;
  const double wins = 3600.0 / map.MAXTIME * winrate / 100;
  const double monsters = (map.MAXMOBCOUNT + map.MINMOBCOUNT) / 2.0;
  std::int64_t sum = 0;
  for (int level = map.MINLEVEL; level <= map.MAXLEVEL; ++level) sum += qz.getPetExpByLevel(level);
  const double each = static_cast<double>(sum) / (map.MAXLEVEL - map.MINLEVEL + 1);
  return each * monsters * wins;
}

std::string experienceText(double experience) {
  const std::int64_t whole = wholePart(experience);
  return whole >= 100000 ? fmt::format("{}万", whole / 10000) : std::to_string(whole);
}

std::string levelUpTimeText(int level, std::int64_t nxtexp, double perHour) {
  constexpr int kMinutesPerDay = 24 * 60;
  std::int64_t minutes = 0;
  if (level < kFullLevel) {
    if (!(perHour > 0)) return "--";
    minutes = wholePart(std::max(0.0, static_cast<double>(nxtexp) / perHour * 60));
  }
  const std::int64_t days = minutes / kMinutesPerDay;
  return fmt::format("{}{:02}时{:02}分钟", days > 0 ? fmt::format("{}天", days) : "",
                     minutes % kMinutesPerDay / 60, minutes % 60);
}

}  // namespace vaxo
