#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/core/moment.h"
#include "server/model/role.h"

namespace vaxo::server {

/// All stored roles. A role is read from the database once. A request changes copies, and only
/// what differs at its end is written. References hold until the request ends.
class Roles {
 public:
  explicit Roles(SQLite::Database& db);

  std::optional<RoleId> ofAccount(AccountId account, std::string_view sid);
  std::optional<RoleId> named(std::string_view name, std::string_view sid);
  /// From the oldest on.
  std::vector<RoleId> onServer(std::string_view sid);

  /// A role to look at, with daily fields that may be stale. Refuses an id that no role has.
  const Role& view(RoleId id);

  /// A role to change, with its daily fields renewed. It is saved when the request succeeds.
  Role& edit(RoleId id);

  /// A bare role of level 1. Refuses a name that is taken on that server.
  Role& create(AccountId account, const std::string& sid, const std::string& name);

  // The course of a request's transaction.

  /// Drops the copies of a request that failed.
  void begin(Moment now);
  void write();
  /// Once the transaction is committed.
  void keep();

 private:
  Role load(RoleId id);
  void write(const Role& role, const Role& before);

  SQLite::Database& db_;
  Moment now_;
  int dataVersion_ = 0;
  std::map<RoleId, Role> stored_;
  std::map<RoleId, Role> edited_;
};

}  // namespace vaxo::server
