#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/model/reward_entry.h"
#include "engine/core/json.h"

namespace vaxo {

/// The mailbox's tabs, as the server numbers them.
enum class MailTab { kSocial = 0, kArena = 1, kNotices = 2, kFamily = 3 };

/// What a mail is; it decides the cell's buttons.
enum class MailType { pvp, friend_, gift, text, familyreq, familynotic };

/// One row of a "mailinfotag" answer.
struct MailRecord {
  /// Nothing for a row of a type that the mailbox doesn't know.
  static std::optional<MailRecord> read(const Json& row);

  MailType type = MailType::text;
  std::string msgid;
  /// Milliseconds since 1970.
  std::int64_t time = 0;
  /// The other role: the robber, the one asking to be a friend or to join.
  std::string name;
  std::optional<int> face;
  int vip = 0;
  /// 0 when not known.
  int level = 0;
  int rein = 0;
  /// Stone coins lost to a robber.
  std::int64_t rob = 0;
  /// Whether a robbery has been avenged; only an explicit 0 says it hasn't.
  bool avenged = true;
  std::string text;
  Rewards out;
};

/// "12月29日06时05分", in local time, of a mail's `time`.
std::string mailDate(std::int64_t timeMs);

/// What a cell says of a mail. `line` picks the saying that ends a robbery or a friend request.
std::string mailText(const MailRecord& mail, int line);

/// How many sayings `mailText` picks from for that type; 0 when it adds none.
int sayingsOf(MailType type);

}  // namespace vaxo
