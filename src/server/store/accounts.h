#pragma once

#include <optional>
#include <string>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/model/role.h"

namespace vaxo::server {

struct Account {
  AccountId id = kNoAccount;
  /// The id that the client holds. It is enough to enter a server, so treat it as a secret.
  std::string uid;
  /// Empty for a guest.
  std::string name;
  /// Empty for a guest and for a channel's account.
  std::string passwordHash;
};

/// An account that has entered a server.
struct Session {
  AccountId account = kNoAccount;
  std::string sid;

  std::string username() const { return sid + "_" + std::to_string(account); }
};

/// Accounts and their sessions. Tokens and device secrets are stored only as fingerprints.
class Accounts {
 public:
  explicit Accounts(SQLite::Database& db);

  Account create(const std::string& name = {}, const std::string& passwordHash = {},
                 const std::string& device = {});

  std::optional<Account> withUid(const std::string& uid);
  std::optional<Account> named(const std::string& name);
  std::optional<Account> ofDevice(const std::string& device);

  /// Hands the name and the ways to log in over to `guest`, and leaves `from` a guest.
  void moveLogin(const Account& from, const Account& guest);

  /// Returns a new token, and ends the one that the account had on that server.
  std::string enter(const Session& session);
  std::optional<Session> sessionOf(const std::string& username, const std::string& token);

 private:
  SQLite::Database& db_;
};

}  // namespace vaxo::server
