#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/core/form.h"
#include "server/core/refusal.h"
#include "server/core/secrets.h"
#include "server/http/listener.h"
#include "server/model/world.h"
#include "server/store/accounts.h"
#include "server/store/roles.h"

namespace vaxo::server {

/// What the server was started with.
struct Settings {
  HashingCost hashingCost = HashingCost::Normal;
  /// Null unless every account is given a sample role.
  Json sample;
};

/// Where a request carries a password: the fields that name its account and hold it.
struct PasswordUse {
  /// Empty where there is no account to compare with yet: the rule stores the password.
  std::string accountField;
  std::string passwordField;
};

/// A request's password, compared and hashed before its turn, because that is slow work that
/// would hold up every other request.
struct PasswordProof {
  /// The stored hash that it was compared with; empty where the account had none.
  std::string comparedWith;
  bool matched = false;
  /// The password hashed afresh, for a rule that stores it.
  std::string hashed;
  /// Set when `opens` said no, so that the wrong guess is counted.
  mutable bool wrong = false;

  /// Whether the password opens an account whose stored hash is `storedHash` now.
  bool opens(const std::string& storedHash) const {
    const bool opened = matched && !storedHash.empty() && storedHash == comparedWith;
    wrong = wrong || !opened;
    return opened;
  }
};

/// Any request. It runs alone, in one transaction that a `Refusal` undoes.
struct Call : World {
  const Form& form;
  const Address& address;
  const Settings& settings;
  SQLite::Database& db;
  Accounts& accounts;
  Roles& roles;
  /// Empty unless the path was added with a `PasswordUse`.
  const PasswordProof& password;
};

/// A request with a valid token, from an account that may not have a role yet.
struct Visit : Call {
  Session session;
};

/// A request of a role.
struct Request : Call {
  Role& role;
  /// The path asked for, such as "/pk", for steps that run before each request.
  std::string_view path = {};
};

/// Which function answers which path.
class RuleBook {
 public:
  using Rule = std::function<Json(Call&)>;
  using RoleRule = std::function<Json(Request&)>;

  /// The rule's parameter decides what is checked before it runs: nothing, the token, or the token
  /// and that there is a role.
  void add(const std::string& path, Json (*rule)(Call&));
  void add(const std::string& path, Json (*rule)(Visit&));
  void add(const std::string& path, Json (*rule)(Request&));
  /// A rule whose request carries a password, which `password` of its call tells about.
  void add(const std::string& path, Json (*rule)(Call&), PasswordUse use);

  /// Answers "/excinv" for one `excid`, with the list of what the role received.
  void addExchange(const std::string& id, RoleRule rule);
  /// The same for the ids that a table names, which `owns` recognises. An id of `addExchange`
  /// comes first.
  void addExchanges(std::function<bool(const std::string& id, const Tables&)> owns, RoleRule rule);

  /// Runs `step` on the caller's role before each of its requests, for what changes with time.
  void beforeEachRequest(void (*step)(Request&)) { preparations_.push_back(step); }

  /// Statements that make a feature's own tables, run at every start: use IF NOT EXISTS.
  void addSchema(const char* sql) { schema_ += sql; }

  const std::string& schema() const { return schema_; }

  /// Refuses a path without a rule.
  Json answer(const std::string& path, Call& call) const;

  /// Null where the path's requests carry no password.
  const PasswordUse* passwordUse(const std::string& path) const;

 private:
  void addRule(const std::string& path, Rule rule);
  void addRoleRule(const std::string& path, RoleRule rule);
  void addExchangeRule();

  std::map<std::string, Rule> rules_;
  std::map<std::string, PasswordUse> passwordUses_;
  std::map<std::string, RoleRule> exchanges_;
  std::vector<std::pair<std::function<bool(const std::string&, const Tables&)>, RoleRule>>
      exchangeFamilies_;
  std::vector<void (*)(Request&)> preparations_;
  std::string schema_;
};

/// Lets every file in rules/ add its rules.
void addAllRules(RuleBook& rules);

}  // namespace vaxo::server
