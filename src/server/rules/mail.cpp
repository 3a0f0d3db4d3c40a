// The mail store: every role's box, kept in a table of its own so that posting to a role never
// rewrites the role's record beyond its tab's time.

#include "server/rules/mail.h"

#include <array>

#include "server/model/ids.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// AUTOINCREMENT never hands out the id of a deleted mail again, so an old `msgid` can't reach a
// newer mail. The index matches mailsOf: fixed owner and tab, then id order, so a page is read
// without sorting.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL,
    tab INTEGER NOT NULL,
    kind TEXT NOT NULL,
    sent INTEGER NOT NULL,
    sender INTEGER NOT NULL,
    details TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS mails_by_owner ON mails (owner, tab, id);
)";

constexpr std::int64_t kWelcomeDiamonds = 100;
constexpr std::int64_t kWelcomeCoins = 5000;

struct KindName {
  MailKind kind;
  const char* type;
  MailTab tab;
};

// Ties each kind to its stored name and its tab. The name is written into the `kind` column, so
// changing one here makes rows already stored under the old name refuse to load. A new MailKind
// needs a row here before it can be posted.
constexpr std::array kKinds{
    KindName{MailKind::kArenaDefeat, "pvp", MailTab::kArena},
    KindName{MailKind::kFriendRequest, "friend", MailTab::kSocial},
    KindName{MailKind::kFamilyRequest, "familyreq", MailTab::kFamily},
    KindName{MailKind::kGift, "gift", MailTab::kNotices},
    KindName{MailKind::kText, "text", MailTab::kNotices},
    KindName{MailKind::kFamilyNotice, "familynotic", MailTab::kFamily},
};

const KindName& entryOf(MailKind kind) {
  for (const KindName& entry : kKinds) {
    if (entry.kind == kind) return entry;
  }
  // Reached only for a kind that has no row in kKinds. No value is returned after this, so refuse
  // must not come back.
  refuse(kBadRequest);
}

/// The role field that the client compares with the time it last looked at the tab.
std::int64_t& newestOf(Role& role, MailTab tab) {
  switch (tab) {
    case MailTab::kSocial:
      return role.socialmsg;
    case MailTab::kArena:
      return role.pvpmsg;
    case MailTab::kNotices:
      return role.noticmsg;
    case MailTab::kFamily:
      return role.familymsg;
  }
  refuse(kBadRequest);
}

// Reads columns by position, so a SELECT that feeds it must list id, owner, kind, sent, sender and
// details in this order, and the statement must already stand on a row.
Mail mailOf(SQLite::Statement& rows) {
  return {rows.getColumn(0).getInt64(),
          rows.getColumn(1).getInt64(),
          mailKindNamed(rows.getColumn(2).getString()),
          {rows.getColumn(3).getInt64()},
          rows.getColumn(4).getInt64(),
          Json::parse(rows.getColumn(5).getString())};
}

}  // namespace

MailTab tabOf(MailKind kind) { return entryOf(kind).tab; }

MailKind mailKindNamed(const std::string& type) {
  for (const KindName& entry : kKinds) {
    if (entry.type == type) return entry.kind;
  }
  refuse(kBadRequest);
}
const char* typeOf(MailKind kind) { return entryOf(kind).type; }

MailId postMail(Call& call, RoleId owner, MailKind kind, RoleId from, Json details) {
  // Callers that add nothing leave `details` null, as postFriendRequest does. Storing an empty
  // object instead lets readers look keys up without checking the type first.
  if (!details.is_object()) details = Json::object();
  const MailTab tab = tabOf(kind);
  execute(call.db,
          "INSERT INTO mails (owner, tab, kind, sent, sender, details) VALUES (?, ?, ?, ?, ?, ?)",
          owner, static_cast<int>(tab), typeOf(kind), call.now.ms, from, details.dump());
  // The client keeps whole seconds of its last look; rounding up keeps a mail of the same second
  // from passing as read.
  newestOf(call.roles.edit(owner), tab) = (call.now.ms + 999) / 1000;
  // SQLite keeps the id of the connection's latest insert, so no other insert may come between the
  // one above and this line.
  return call.db.getLastInsertRowid();
}

MailId postArenaDefeat(Call& call, RoleId loser, RoleId robber, std::int64_t robbed) {
  // A `venage` of 0 marks the defeat as not yet avenged. The avenge request insists on that 0 and
  // sets it to 1, so one mail gives one duel.
  return postMail(call, loser, MailKind::kArenaDefeat, robber, {{"rob", robbed}, {"venage", 0}});
}

MailId postFriendRequest(Call& call, RoleId to, RoleId from) {
  return postMail(call, to, MailKind::kFriendRequest, from);
}

MailId postFamilyRequest(Call& call, RoleId to, RoleId applicant, const std::string& fid) {
  return postMail(call, to, MailKind::kFamilyRequest, applicant, {{"fid", fid}});
}

MailId postGift(Call& call, RoleId to, const Rewards& gifts) {
  // Sender 0 makes mailRecord leave out the name, face and level of a sending role. The rewards
  // wait under `out` until deleteMail grants them.
  return postMail(call, to, MailKind::kGift, 0, {{"out", gifts}});
}

MailId postText(Call& call, RoleId to, const std::string& text) {
  return postMail(call, to, MailKind::kText, 0, {{"text", text}});
}

MailId postFamilyNotice(Call& call, RoleId to, const std::string& text) {
  return postMail(call, to, MailKind::kFamilyNotice, 0, {{"text", text}});
}

// Both mails land in the notices tab, which lists the highest id first, so the gift, posted
// second, shows above the letter.
void welcomeNewcomer(Call& call, RoleId role) {
  postText(call, role, "欢迎来到海岛！宠物会陪你自动战斗，离开时也有收益，记得常回来看看。");
  postGift(call, role, {{item::kDiamonds, kWelcomeDiamonds}, {item::kStoneCoins, kWelcomeCoins}});
}

Mail ownMail(const Call& call, RoleId owner, MailId id) {
  // The owner is part of the condition, so another role's mail looks just like a missing one: no
  // row, and the same refusal.
  auto rows = query(call.db,
                    "SELECT id, owner, kind, sent, sender, details FROM mails "
                    "WHERE id = ? AND owner = ?",
                    id, owner);
  require(rows.executeStep(), "邮件不存在或已被处理");
  return mailOf(rows);
}

Mail ownMail(const Call& call, RoleId owner) {
  return ownMail(call, owner, call.form.largeInteger("msgid"));
}

std::vector<Mail> mailsOf(const Call& call, RoleId owner, MailTab tab, int skip, int count) {
  // Ids grow with each post, so descending id means newest first. The count is bound before the
  // skip, to match LIMIT and OFFSET: page 2 of eight mails binds 8, then 16. Skipping past the end
  // gives an empty list.
  auto rows = query(call.db,
                    "SELECT id, owner, kind, sent, sender, details FROM mails "
                    "WHERE owner = ? AND tab = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                    owner, static_cast<int>(tab), count, skip);
  std::vector<Mail> mails;
  while (rows.executeStep()) mails.push_back(mailOf(rows));
  return mails;
}

bool hasMailFrom(const Call& call, RoleId owner, MailKind kind, RoleId from) {
  auto rows = query(call.db, "SELECT 1 FROM mails WHERE owner = ? AND kind = ? AND sender = ?",
                    owner, typeOf(kind), from);
  return rows.executeStep();
}

// Writes only `details`; changes to other fields of `mail` are not stored. The row is matched by
// id alone, so the mail should come from ownMail, which checks the owner.
void updateMail(Call& call, const Mail& mail) {
  execute(call.db, "UPDATE mails SET details = ? WHERE id = ?", mail.details.dump(), mail.id);
}

// Checks no owner, so callers taking an id from a client must pass it through ownMail first, as
// deleteMail does.
void removeMail(Call& call, MailId id) { execute(call.db, "DELETE FROM mails WHERE id = ?", id); }

// The index starts with the owner, which is not given here, so this looks through the whole table.
// The owners' tab times stay as they were.
void withdrawMailFrom(Call& call, MailKind kind, RoleId from) {
  execute(call.db, "DELETE FROM mails WHERE kind = ? AND sender = ?", typeOf(kind), from);
}

void addMailRules(RuleBook& rules) { rules.addSchema(kSchema); }

}  // namespace vaxo::server
