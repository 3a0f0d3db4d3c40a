/*
 * Keeps accounts and their sessions in two SQLite tables and finds an account by uid, name or
 * device. A caller looks up or creates an account, passes it to `enter` for a token, and later
 * `sessionOf` turns that token back into the session. The missing name or device of a guest is
 * stored as NULL, because a UNIQUE column accepts many NULLs but only one empty string.
 */
#include "server/store/accounts.h"

#include "server/core/secrets.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    name TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    device_hash TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS sessions (
    account INTEGER NOT NULL,
    sid TEXT NOT NULL,
    token_hash TEXT NOT NULL UNIQUE,
    PRIMARY KEY (account, sid));
)";

// Columns that are NULL come out as empty strings, which is how `Account` marks a guest.
std::optional<Account> first(SQLite::Statement rows) {
  if (!rows.executeStep()) return std::nullopt;
  return Account{rows.getColumn("id").getInt64(), rows.getColumn("uid").getString(),
                 rows.getColumn("name").getString(), rows.getColumn("password_hash").getString()};
}

}  // namespace

Accounts::Accounts(SQLite::Database& db) : db_(db) { db_.exec(kSchema); }

Account Accounts::create(const std::string& name, const std::string& passwordHash,
                         const std::string& device) {
  const std::string uid = newSecret();
  // An empty device is passed on unhashed so that `nullif` can turn it into NULL. Its fingerprint
  // would be an ordinary value, and the second account without a device would break the UNIQUE
  // rule.
  execute(db_,
          "INSERT INTO accounts (uid, name, password_hash, device_hash) "
          "VALUES (?, nullif(?, ''), ?, nullif(?, ''))",
          uid, name, passwordHash, device.empty() ? device : fingerprint(device));
  return {db_.getLastInsertRowid(), uid, name, passwordHash};
}

std::optional<Account> Accounts::withUid(const std::string& uid) {
  return first(query(db_, "SELECT * FROM accounts WHERE uid = ?", uid));
}

std::optional<Account> Accounts::named(const std::string& name) {
  return first(query(db_, "SELECT * FROM accounts WHERE name = ?", name));
}

std::optional<Account> Accounts::ofDevice(const std::string& device) {
  return first(query(db_, "SELECT * FROM accounts WHERE device_hash = ?", fingerprint(device)));
}

void Accounts::moveLogin(const Account& from, const Account& guest) {
  // `Account` doesn't carry the device hash, so it has to be read before the first update erases
  // it.
  auto row = query(db_, "SELECT device_hash FROM accounts WHERE id = ?", from.id);
  row.executeStep();
  const std::string deviceHash = row.getColumn(0).getString();

  constexpr auto kSetLogin =
      "UPDATE accounts SET name = nullif(?, ''), password_hash = ?, device_hash = nullif(?, '') "
      "WHERE id = ?";
  // `from` must be emptied first: while it still holds the name and device hash, giving them to
  // `guest` would violate their UNIQUE columns.
  execute(db_, kSetLogin, "", "", "", from.id);
  execute(db_, kSetLogin, from.name, from.passwordHash, deviceHash, guest.id);
}

std::string Accounts::enter(const Session& session) {
  std::string token = newSecret();
  // The key is account and sid, so REPLACE removes the account's earlier row for that server, and
  // its old token with it.
  execute(db_, "REPLACE INTO sessions (account, sid, token_hash) VALUES (?, ?, ?)", session.account,
          session.sid, fingerprint(token));
  return token;
}

std::optional<Session> Accounts::sessionOf(const std::string& username, const std::string& token) {
  auto row =
      query(db_, "SELECT account, sid FROM sessions WHERE token_hash = ?", fingerprint(token));
  if (!row.executeStep()) return std::nullopt;
  Session session{row.getColumn(0).getInt64(), row.getColumn(1).getString()};
  // The token alone finds the row, but the name must fit too: account 7 on sid "s1" has to come as
  // "s1_7".
  if (session.username() != username) return std::nullopt;
  return session;
}

}  // namespace vaxo::server
