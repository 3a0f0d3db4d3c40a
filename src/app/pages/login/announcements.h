#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace vaxo {

/// The notice board's tabs: activities, servers and updates.
inline constexpr std::size_t kNoticeTabs = 3;

struct Announcement {
  std::optional<std::string> msg = "欢迎来到Vaxo！";
  /// A stamp, as JSON text, that changes with every new announcement.
  std::string time = "0";
  /// The player has seen it, in this run or at an earlier login.
  bool hideRe = false;
};

/// The announcements that the last login scene fetched. It lasts for the run.
struct Announcements {
  /// Takes the login server's answer, which may be absent. Those whose stamp is the one stored at
  /// the previous login count as seen, and the new stamps are stored.
  void update(const Json& board);
  bool hasUnseen() const;

  /// Nothing before the first update.
  std::optional<std::array<Announcement, kNoticeTabs>> NoticeMsg;
};

}  // namespace vaxo
