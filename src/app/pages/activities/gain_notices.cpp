/*
 * Turns gains into coloured notice lines and shows each batch in one call; the variants differ in
 * how they treat items without a known template.
 */
#include "app/pages/activities/gain_notices.h"

#include <fmt/core.h>

#include "app/my_app.h"

namespace vaxo {

void announceGains(const Rewards& gains) {
  std::vector<NoticeLine> lines;
  for (const RewardEntry& gain : gains) {
    if (const ItemTemplate* info = app->qz.getInfoByQZ(gain.QZID)) {
      lines.push_back(
          {fmt::format("你获得了 {} x{}", info->NAME, gain.COUNT), NoticeColor::YELLOW});
    }
  }
  // Called with an empty list when no gain had a template.
  app->showArrNotic(lines);
}

namespace {

void announceByName(const Rewards& gains, NoticeColor color, std::string_view format,
                    bool skipMystery) {
  constexpr std::string_view kMystery = "神秘物品";
  std::vector<NoticeLine> lines;
  for (const RewardEntry& gain : gains) {
    const std::string name = app->qz.getNameByQZ(gain.QZID);
    if (skipMystery && name == kMystery) continue;
    // The format comes from the caller, so fmt checks it at run time: it must fit a name and a
    // count, or fmt throws.
    lines.push_back({fmt::format(fmt::runtime(format), name, gain.COUNT), color});
  }
  app->showArrNotic(lines);
}

}  // namespace

void announceNamedGains(const Rewards& gains, NoticeColor color, std::string_view format) {
  announceByName(gains, color, format, true);
}

void announceEveryGain(const Rewards& gains) {
  announceByName(gains, NoticeColor::YELLOW, "你获得了 {} x{}", false);
}

}  // namespace vaxo
