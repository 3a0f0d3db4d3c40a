/*
 * Turns the keyed servers of a login answer into a sorted list. The key becomes the entry's `SID`,
 * members that aren't objects are skipped, and absent columns get plain defaults instead of
 * failing the list.
 */
#include "app/model/server_entry.h"

#include <algorithm>

namespace vaxo {

std::vector<ServerEntry> readServerEntries(const Json& servers) {
  std::vector<ServerEntry> entries;
  for (const auto& [id, server] : servers.members()) {
    if (!server.isObject()) continue;
    entries.push_back({.SID = id,
                       .Host = server["Host"].text().value_or(""),
                       .Port = server["Port"].toInt().value_or(0),
                       .Name = server["Name"].text().value_or(""),
                       .Status = server["Status"].text(),
                       .Start = server["Start"].integer(),
                       .Chat = server["Chat"].text().value_or(""),
                       .isVerify = server["isVerify"].toInt() == 1});
  }
  // An unset time compares below any set one, so such servers go last: starts of 100, none and 300
  // end up as 300, 100, none. Servers with equal times keep their order.
  std::ranges::stable_sort(entries, std::greater(), &ServerEntry::Start);
  return entries;
}

}  // namespace vaxo
