#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {

/// The mailbox's four tabs, as the client numbers them.
enum class MailTab { kSocial = 0, kArena = 1, kNotices = 2, kFamily = 3 };

/// What a mail is, and so which tab it lands in and which buttons answer it.
enum class MailKind { kArenaDefeat, kFriendRequest, kFamilyRequest, kGift, kText, kFamilyNotice };

MailTab tabOf(MailKind kind);
/// The client's name of the kind: "pvp", "friend", "familyreq", "gift", "text", "familynotic".
const char* typeOf(MailKind kind);
/// Refuses a name that is none of those.
MailKind mailKindNamed(const std::string& type);

using MailId = std::int64_t;

/// One mail in one role's box.
struct Mail {
  MailId id = 0;
  RoleId owner = 0;
  MailKind kind = MailKind::kText;
  Moment sent;
  /// The robber, the role asking to be a friend or to join; 0 for mail from the system.
  RoleId from = 0;
  /// What the kind adds: `rob` and `venage` of a defeat, `fid` of a family request, `out` (the
  /// rewards) of a gift, `text` of a text or family notice.
  Json details = Json::object();
};

/// Puts a mail into `owner`'s box and lights its tab's dot. Returns the new mail's id.
MailId postMail(Call& call, RoleId owner, MailKind kind, RoleId from, Json details = {});

// The kinds that other features post.

/// `robber` beat `loser` in the arena and took `robbed` stone coins.
MailId postArenaDefeat(Call& call, RoleId loser, RoleId robber, std::int64_t robbed);
MailId postFriendRequest(Call& call, RoleId to, RoleId from);
/// Asks a leader or elder of family `fid` to take `applicant` in.
MailId postFamilyRequest(Call& call, RoleId to, RoleId applicant, const std::string& fid);
/// Granted once, when the mail is claimed or deleted.
MailId postGift(Call& call, RoleId to, const Rewards& gifts);
MailId postText(Call& call, RoleId to, const std::string& text);
MailId postFamilyNotice(Call& call, RoleId to, const std::string& text);

/// The letter and gift that greet a new role.
void welcomeNewcomer(Call& call, RoleId role);

// Reading and answering.

/// The mail of that id in `owner`'s box. Refuses any other, so that a role only ever reads or
/// answers its own mail.
Mail ownMail(const Call& call, RoleId owner, MailId id);
/// The same with the client's `msgid` field.
Mail ownMail(const Call& call, RoleId owner);

/// Up to `count` mails of a tab, the newest first, after skipping `skip`.
std::vector<Mail> mailsOf(const Call& call, RoleId owner, MailTab tab, int skip, int count);

/// Whether `owner` has a mail of that kind from `from` that is still unanswered.
bool hasMailFrom(const Call& call, RoleId owner, MailKind kind, RoleId from);

/// Stores the mail's changed details.
void updateMail(Call& call, const Mail& mail);
void removeMail(Call& call, MailId id);
/// Takes every mail of that kind that `from` sent out of every box.
void withdrawMailFrom(Call& call, MailKind kind, RoleId from);

}  // namespace vaxo::server
