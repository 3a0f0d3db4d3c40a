#pragma once

#include <string>

namespace vaxo {

struct NativeOptions {
  /// The id of the sales channel that this build claims to come from.
  std::string channelId;
  /// Whether the channel offers a login of its own.
  bool channelLogin = false;
  /// As "http://host:port".
  std::string loginServer;
  /// Whether links really open a browser, rather than only being recorded.
  bool opensLinks = false;
};

}  // namespace vaxo
