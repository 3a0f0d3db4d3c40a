#pragma once

#include <array>
#include <string>
#include <string_view>

#include "server/core/refusal.h"

namespace vaxo::server {

/// One of the listed game servers. All live in this process; each has its own roles.
struct GameServer {
  std::string_view sid;
  std::string_view name;
  /// "flue", "full", "new", or "ready" for one that is not open yet.
  std::string_view status;
  /// Negative while the opening lies ahead.
  int daysOpen = 0;

  bool isOpen() const { return status != "ready"; }
  std::string chatRoom() const { return "world-" + std::string(sid); }
};

inline constexpr std::array<GameServer, 7> kGameServers{{
    {"1", "1区 初升之岛", "full", 180},
    {"2", "2区 猛犸雪原", "full", 140},
    {"3", "3区 翡翠密林", "flue", 100},
    {"4", "4区 落日海湾", "flue", 60},
    {"5", "5区 星火山谷", "flue", 30},
    {"6", "6区 云端圣殿", "new", 2},
    {"7", "7区 极光之境", "ready", -7},
}};

/// Refuses the request when there is no such server.
inline const GameServer& gameServer(std::string_view sid) {
  for (const GameServer& server : kGameServers) {
    if (server.sid == sid) return server;
  }
  refuse("没有这个服务器");
}

}  // namespace vaxo::server
