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

/// Any request. It runs alone, in one transaction that a `Refusal` undoes.
struct Call : World {
  const Form& form;
  const Address& address;
  const Settings& settings;
  SQLite::Database& db;
  Accounts& accounts;
  Roles& roles;
};

/// A request with a valid token, from an account that may not have a role yet.
struct Visit : Call {
  Session session;
};

/// A request of a role.
struct Request : Call {
  Role& role;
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

 private:
  void addRule(const std::string& path, Rule rule);
  void addRoleRule(const std::string& path, RoleRule rule);
  void addExchangeRule();

  std::map<std::string, Rule> rules_;
  std::map<std::string, RoleRule> exchanges_;
  std::vector<std::pair<std::function<bool(const std::string&, const Tables&)>, RoleRule>>
      exchangeFamilies_;
  std::vector<void (*)(Request&)> preparations_;
  std::string schema_;
};

/// Lets every file in rules/ add its rules.
void addAllRules(RuleBook& rules);

}  // namespace vaxo::server
