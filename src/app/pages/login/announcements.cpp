/*
 * Decides which announcements are new by comparing their stamps, as JSON text, with those stored
 * at the previous update.
 */
#include "app/pages/login/announcements.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr std::array<std::string_view, kNoticeTabs> kBoardMembers{"activies", "servers", "updates"};
constexpr auto kSeenStampsKey = "NOTICEMESSAGE";

// An absent stamp becomes the literal null, so the stored list stays valid JSON with three places.
std::string stampText(const Json& stamp) { return stamp.present() ? stamp.dump() : "null"; }

}  // namespace

void Announcements::update(const Json& board) {
  Settings& settings = Settings::current();
  const Json seen = Json::parse(settings.getString(kSeenStampsKey)).value_or(Json());

  // Starts from defaults, which a tab keeps when the board has no object for it.
  auto& list = NoticeMsg.emplace();
  for (std::size_t tab = 0; tab < kNoticeTabs; ++tab) {
    if (const Json entry = board[kBoardMembers[tab]]; entry.isObject()) {
      list[tab] = {.msg = entry["msg"].text(), .time = stampText(entry["time"])};
    }
    // With nothing stored, no tab counts as seen.
    list[tab].hideRe = !seen.items().empty() && stampText(seen.at(tab)) == list[tab].time;
  }

  // Must follow the loop, which compares with the old stamps.
  settings.setString(kSeenStampsKey,
                     fmt::format("[{},{},{}]", list[0].time, list[1].time, list[2].time));
  settings.flush();
}

bool Announcements::hasUnseen() const {
  return NoticeMsg && !std::ranges::all_of(*NoticeMsg, &Announcement::hideRe);
}

}  // namespace vaxo
