// The chat server, which the clients' chat plug-ins poll, and the world horn.

#include <algorithm>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/model/servers.h"
#include "server/rules/family.h"
#include "server/rules/friends.h"
#include "server/rules/messages.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// The ids are the clients' cursors, so they must not start anew once every line has expired.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS chat_lines (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    created INTEGER NOT NULL,
    conversation TEXT NOT NULL,
    sender INTEGER NOT NULL,
    record TEXT NOT NULL);
)";

struct Room {
  std::string_view id;
  std::string_view name;
};

/// Every game server has each of them for itself.
constexpr Room kRooms[] = {
    {"room-1", "篝火广场"},
    {"room-2", "新手营地"},
    {"room-3", "驯兽乐园"},
    {"room-4", "勇者酒馆"},
};

constexpr std::int64_t kLifetimeMs = 10 * 60 * 1000;
/// The chat window keeps no more.
constexpr int kMostPerAnswer = 50;
constexpr int kRoomSpeakerLevel = 30;

/// The client counts these four characters as one.
constexpr int kEmojiCodeLength = 4;
constexpr int kLongestLine = 28 * kEmojiCodeLength;
constexpr int kLongestHorn = 15 * kEmojiCodeLength;

constexpr Reward kHornPackPrice{item::kDiamonds, 200};
constexpr Reward kHornPack{item::kHorn, 10};

const std::string& spokenText(const Form& form, int longest) {
  const std::string& text = form.text("text");
  require(!text.empty(), "消息为空");
  require(utf8::distance(text.begin(), text.end()) <= longest, "消息太长了");
  return text;
}

/// Unlike a `Request`, this copies no role, which keeps the frequent polls cheap.
const Role& callerOf(const Visit& visit) {
  const auto id = visit.roles.ofAccount(visit.session.account, visit.session.sid);
  require(id.has_value(), "请先创建角色");
  return visit.roles.view(*id);
}

/// The conversation of the room that the request names, if there is such a room.
std::optional<std::string> namedRoom(const Form& form, const Role& role) {
  const std::string room = form.optionalText("room").value_or("");
  const bool exists =
      std::ranges::count(kRooms, room, &Room::id) > 0 || room == gameServer(role.sid).chatRoom();
  return exists ? std::optional(fmt::format("{}@{}", room, role.sid)) : std::nullopt;
}

/// The family conversation that the request names, if the role is a member.
std::optional<std::string> namedFamily(const Form& form, const Role& role) {
  const auto own = familyConversation(role);
  return own == form.optionalText("family") ? own : std::nullopt;
}

std::string inboxOf(RoleId id) { return fmt::format("role-{}", id); }

/// Where a line goes, and the `m` by which its readers tell that.
struct Destination {
  std::string conversation;
  std::optional<std::string> mark;
};

Destination destinationOf(const Visit& visit, const Role& sender) {
  const auto to = visit.form.optionalText("to");
  if (!to) {
    const auto room = namedRoom(visit.form, sender);
    require(room.has_value(), "没有这个聊天室");
    require(sender.level >= kRoomSpeakerLevel || sender.reincarnation > 0,
            "30级以上才能聊天室发言");
    return {*room, std::nullopt};
  }
  if (to == "family") {
    const auto family = namedFamily(visit.form, sender);
    require(family.has_value(), "加入家族才有家族聊天啊");
    return {*family, "family"};
  }
  const RoleId reader = visit.form.largeInteger("to");
  require(visit.roles.view(reader).features.read<Friends>().ids.contains(sender.id),
          "对方不是你的好友");
  return {inboxOf(reader), std::to_string(sender.id)};
}

Json listRooms(Call&) {
  Json rooms = Json::array();
  for (const Room& room : kRooms) rooms.push_back({{"CHATID", room.id}, {"NAME", room.name}});
  return rooms;
}

Json sendLine(Visit& visit) {
  const Role& sender = callerOf(visit);
  const Destination destination = destinationOf(visit, sender);
  Json record{
      {"from", sender.name}, {"vip", sender.vip}, {"text", spokenText(visit.form, kLongestLine)}};
  if (destination.mark) record["m"] = *destination.mark;

  execute(visit.db, "DELETE FROM chat_lines WHERE created <= ?", visit.now.ms - kLifetimeMs);
  execute(visit.db,
          "INSERT INTO chat_lines (created, conversation, sender, record) VALUES (?, ?, ?, ?)",
          visit.now.ms, destination.conversation, sender.id, record.dump());
  return {{"id", visit.db.getLastInsertRowid()}};
}

/// What others have said since the cursor `after`. Without one, the caller starts from now.
Json pollLines(Visit& visit) {
  const Role& reader = callerOf(visit);
  const std::int64_t newest = visit.db.execAndGet("SELECT max(id) FROM chat_lines").getInt64();
  const std::int64_t after = visit.form.has("after") ? visit.form.largeInteger("after") : newest;

  auto rows =
      query(visit.db, R"(
    SELECT record FROM chat_lines WHERE id > ? AND sender != ? AND conversation IN (?, ?, ?)
    ORDER BY id DESC LIMIT ?)",
            after, reader.id, namedRoom(visit.form, reader).value_or(""),
            namedFamily(visit.form, reader).value_or(""), inboxOf(reader.id), kMostPerAnswer);
  Json lines = Json::array();
  while (rows.executeStep()) {
    lines.insert(lines.begin(), Json::parse(rows.getColumn(0).getString()));
  }
  return {{"cursor", newest}, {"lines", std::move(lines)}};
}

/// The client would take such a mark for a slot of the message and swallow it.
std::string withoutSlotMarks(std::string text) {
  constexpr std::string_view kMark = "[@@]";
  for (auto at = text.find(kMark); at != text.npos; at = text.find(kMark, at)) {
    text.replace(at, kMark.size(), "[＠＠]");
  }
  return text;
}

Json shout(Request& request) {
  Role& role = request.role;
  const std::string& text = spokenText(request.form, kLongestHorn);
  if (role.laba > 0) {
    role.laba = 0;
  } else {
    pay(role, {item::kHorn}, request.tables);
  }
  announce(request, role, {"[@@]" + withoutSlotMarks(text), {role.name}, "broadcast"});
  return {};
}

Json buyHorns(Request& request) {
  pay(request.role, kHornPackPrice, request.tables);
  return grant(request.role, {kHornPack}, request);
}

}  // namespace

void addChatRules(RuleBook& rules) {
  rules.addSchema(kSchema);
  rules.add("/chatroom/list", listRooms);
  rules.add("/chat/send", sendLine);
  rules.add("/chat/poll", pollLines);
  rules.add("/role/broadcast", shout);
  rules.addExchange("LABA_EXC_10", buyHorns);
}

}  // namespace vaxo::server
