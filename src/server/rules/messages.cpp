/*
 * Keeps short-lived system lines for each game server and hands them to clients that ask. announce
 * gives a line its time, drops expired rows and stores the finished JSON record, which newest
 * later returns as it stands. The creation time is at once sort order, part of the key and the
 * client's bookmark, so it has to grow within a server.
 */
#include "server/rules/messages.h"

#include <fmt/format.h>

#include "server/model/servers.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS messages (
    sid TEXT NOT NULL,
    created INTEGER NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (sid, created));
)";

/// A client that has just entered asks for everything, and then scrolls each line in turn.
constexpr std::int64_t kLifetimeMs = 5 * 60 * 1000;
constexpr int kMostPerAnswer = 10;

// The later of the two bounds wins: at 1,000,000 ms an `after` of 0 becomes 700,000. When more
// than `most` lines qualify, the oldest are left out.
Json newest(const Call& call, std::int64_t after, int most) {
  auto rows = query(call.db,
                    "SELECT record FROM messages WHERE sid = ? AND created > ? "
                    "ORDER BY created DESC LIMIT ?",
                    call.form.text("sid"), std::max(after, call.now.ms - kLifetimeMs), most);
  Json messages = Json::array();
  while (rows.executeStep()) {
    // Rows arrive newest first so that LIMIT keeps the latest; inserting at the front turns them
    // back to oldest first.
    messages.insert(messages.begin(), Json::parse(rows.getColumn(0).getString()));
  }
  return messages;
}

Json lastMessage(Call& call) { return newest(call, 0, 1); }

Json messagesSince(Call& call) {
  return newest(call, call.form.largeInteger("time"), kMostPerAnswer);
}

/// Clients ask for what came after the last time they saw, so no two messages may share one.
std::int64_t nextTime(const Call& call, const std::string& sid) {
  auto row = query(call.db, "SELECT max(created) FROM messages WHERE sid = ?", sid);
  row.executeStep();
  // With no rows max() is NULL, read as 0, and the clock wins. A second line at 5000 ms gets 5001.
  return std::max(call.now.ms, row.getColumn(0).getInt64() + 1);
}

}  // namespace

void announce(const Call& call, const Role& about, const Announcement& announcement) {
  const std::int64_t created = nextTime(call, about.sid);
  const Json record{{"from", "sys"},
                    {"systype", announcement.systype},
                    {"text", announcement.text},
                    {"args", fmt::to_string(fmt::join(announcement.args, ";"))},
                    {"vip", about.vip},
                    {"serv_name", gameServer(about.sid).name},
                    {"create", created}};
  // Clears all servers at once, at the same edge where newest stops reading.
  execute(call.db, "DELETE FROM messages WHERE created <= ?", call.now.ms - kLifetimeMs);
  execute(call.db, "INSERT INTO messages (sid, created, record) VALUES (?, ?, ?)", about.sid,
          created, record.dump());
}

void addMessageRules(RuleBook& rules) {
  rules.addSchema(kSchema);
  rules.add("/last", lastMessage);
  rules.add("/msg", messagesSince);
}

}  // namespace vaxo::server
