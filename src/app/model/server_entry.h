#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// One game server of a login answer.
struct ServerEntry {
  std::string SID;
  std::string Host;
  int Port = 0;
  std::string Name;
  /// "flue", "full", "new" or, for a server that is not open yet, "ready".
  std::optional<std::string> Status;
  /// The opening time, in seconds since the epoch.
  std::optional<std::int64_t> Start;
  /// The id of its chat room.
  std::string Chat;
  /// Its sessions run in review mode.
  bool isVerify = false;
};

/// Reads the `server` member of a login answer. The newest server comes first.
std::vector<ServerEntry> readServerEntries(const Json& servers);

}  // namespace vaxo
