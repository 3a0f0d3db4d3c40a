// Friends: the list, who is online, searching, and requests that become friendships only when
// the other side accepts them from its mailbox.

#include "server/rules/friends.h"

#include "server/model/stats.h"
#include "server/rule_book.h"
#include "server/rules/mail.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// When each role last made a request, kept apart from the role so that marking it costs a row.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS presence (
    role INTEGER PRIMARY KEY,
    sid TEXT NOT NULL,
    seen INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS presence_by_server ON presence (sid, seen);
)";

/// A client in play asks for a fight every few seconds, so a longer silence means it is gone.
constexpr std::int64_t kOnlineMs = 2 * 60 * 1000;
/// The friends page shows the online players twelve at a time.
constexpr int kOnlinePerPage = 12;

void markPresent(Request& request) {
  execute(request.db, "REPLACE INTO presence (role, sid, seen) VALUES (?, ?, ?)", request.role.id,
          request.role.sid, request.now.ms);
}

bool isOnline(const Call& call, RoleId id) {
  auto rows = query(call.db, "SELECT 1 FROM presence WHERE role = ? AND seen >= ?", id,
                    call.now.ms - kOnlineMs);
  return rows.executeStep();
}

Json friendRecord(const Call& call, const Role& role) {
  Json record{{"rid", std::to_string(role.id)},
              {"urid", std::to_string(role.id)},
              {"name", role.name},
              {"rein", role.reincarnation},
              {"lv", role.level},
              {"vip", role.vip},
              {"face", role.roleImageId},
              {"cval", combatPower(statsOf(role, call.tables))}};
  if (!role.fid.empty()) record["family"] = role.familyName;
  if (isOnline(call, role.id)) record["ol"] = true;
  return record;
}

/// Another player's role on the caller's server, named by `frid`.
const Role& otherPlayer(Request& request) {
  const auto id = parseInteger(request.form.text("frid"));
  require(id && *id != request.role.id, "非法用户");
  const Role& other = request.roles.view(*id);
  require(other.sid == request.role.sid && other.account != kNoAccount, "非法用户");
  return other;
}

Json listFriends(Request& request) {
  const auto friends = request.role.features.read<Friends>();
  Json records = Json::array();
  for (const RoleId id : friends.ids) {
    records.push_back(friendRecord(request, request.roles.view(id)));
  }
  return records;
}

Json listOnline(Request& request) {
  // The client counts its pages from 1.
  const int page = std::max(request.form.integer("pageno", 0, 1'000'000), 1);
  auto rows = query(request.db,
                    "SELECT role FROM presence WHERE sid = ? AND seen >= ? AND role != ? "
                    "ORDER BY role LIMIT ? OFFSET ?",
                    request.role.sid, request.now.ms - kOnlineMs, request.role.id, kOnlinePerPage,
                    (page - 1) * kOnlinePerPage);
  Json records = Json::array();
  while (rows.executeStep()) {
    records.push_back(friendRecord(request, request.roles.view(rows.getColumn(0).getInt64())));
  }
  return records;
}

Json search(Request& request) {
  const auto id = request.roles.named(request.form.text("name"), request.role.sid);
  require(id.has_value(), "没有找到这个玩家");
  return friendRecord(request, request.roles.view(*id));
}

Json requestFriendship(Request& request) {
  const Role& other = otherPlayer(request);
  require(!request.role.features.read<Friends>().ids.contains(other.id), "对方已经是你的好友");
  require(!hasMailFrom(request, other.id, MailKind::kFriendRequest, request.role.id),
          "你已经发送过好友请求,请等待对方确认");
  postFriendRequest(request, other.id, request.role.id);
  // Named, so that an answer with nothing in it reads as lost.
  return {{"frid", std::to_string(other.id)}};
}

Json answerRequest(Request& request) {
  const Mail mail = ownMail(request, request.role.id);
  require(mail.kind == MailKind::kFriendRequest, kBadRequest);
  removeMail(request, mail.id);
  const bool accepted = request.form.flag("acp");
  if (accepted) {
    request.role.features.of<Friends>().ids.insert(mail.from);
    request.roles.edit(mail.from).features.of<Friends>().ids.insert(request.role.id);
  }
  return {{"frid", std::to_string(mail.from)}, {"acp", accepted}};
}

Json removeFriend(Request& request) {
  const Role& other = otherPlayer(request);
  require(request.role.features.of<Friends>().ids.erase(other.id) > 0, "对方不是你的好友");
  request.roles.edit(other.id).features.of<Friends>().ids.erase(request.role.id);
  return {};
}

}  // namespace

void addFriendRules(RuleBook& rules) {
  rules.addSchema(kSchema);
  rules.beforeEachRequest(markPresent);
  rules.add("/role/friends/ls", listFriends);
  rules.add("/role/friends/ol", listOnline);
  rules.add("/role/friends/seh", search);
  rules.add("/role/friends/req", requestFriendship);
  rules.add("/role/friends/acp", answerRequest);
  rules.add("/role/friends/rm", removeFriend);
}

}  // namespace vaxo::server
