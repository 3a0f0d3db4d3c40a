#pragma once

#include <string>
#include <vector>

#include "server/rule_book.h"

namespace vaxo::server {

/// A line for the marquee of everyone on a server.
struct Announcement {
  /// Each "[@@]" in it is replaced by the next of `args`, in colour.
  std::string text;
  std::vector<std::string> args;
  /// "broadcast" makes it a horn, which the chat window shows too.
  std::string systype = "notice";
};

/// Posts on the server of `about`, whose VIP level a horn shows.
void announce(const Call& call, const Role& about, const Announcement& announcement);

}  // namespace vaxo::server
