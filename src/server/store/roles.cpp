/*
 * Caches roles in memory over SQLite and saves what a request has changed. `stored_` mirrors the
 * database, while `edited_` holds the copies that the current request works on. A request runs
 * `begin`, then any views and edits, then `write` inside its transaction, and `keep` after the
 * commit. If it fails, `keep` is left out and the next `begin` drops the copies, so `stored_`
 * doesn't take over changes that were rolled back.
 */
#include "server/store/roles.h"

#include <utility>

#include "server/core/refusal.h"
#include "server/model/daily.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// A role's fields are one JSON text in `state`, while its pieces and pets are rows of their own in
// `things`, so that changing one of them rewrites one small row. Both kinds share the key, so a
// guid must be unique among all things of a role.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS roles (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL,
    sid TEXT NOT NULL,
    name TEXT NOT NULL,
    state TEXT NOT NULL,
    UNIQUE (sid, name));
  CREATE INDEX IF NOT EXISTS roles_by_account ON roles (account, sid);
  CREATE TABLE IF NOT EXISTS things (
    role INTEGER NOT NULL,
    guid TEXT NOT NULL,
    kind TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (role, guid)) WITHOUT ROWID;
)";

std::optional<RoleId> firstId(SQLite::Statement rows) {
  if (!rows.executeStep()) return std::nullopt;
  return rows.getColumn(0).getInt64();
}

template <typename Thing>
void loadThings(SQLite::Database& db, RoleId role, const char* kind,
                std::map<Guid, Thing>& things) {
  auto rows = query(db, "SELECT guid, state FROM things WHERE role = ? AND kind = ?", role, kind);
  while (rows.executeStep()) {
    Json::parse(rows.getColumn(1).getString()).get_to(things[rows.getColumn(0).getString()]);
  }
}

// Writes only the difference between two states. With a and b before, and a changed b and a new c
// now, it deletes a, replaces b and inserts c.
template <typename Thing>
void writeThings(SQLite::Database& db, RoleId role, const char* kind,
                 const std::map<Guid, Thing>& things, const std::map<Guid, Thing>& before) {
  if (things == before) return;

  for (const auto& [guid, thing] : before) {
    if (things.contains(guid)) continue;
    execute(db, "DELETE FROM things WHERE role = ? AND guid = ?", role, guid);
  }
  for (const auto& [guid, thing] : things) {
    if (before.contains(guid) && before.at(guid) == thing) continue;
    execute(db, "REPLACE INTO things (role, guid, kind, state) VALUES (?, ?, ?, ?)", role, guid,
            kind, Json(thing).dump());
  }
}

}  // namespace

Roles::Roles(SQLite::Database& db) : db_(db) { db_.exec(kSchema); }

std::optional<RoleId> Roles::ofAccount(AccountId account, std::string_view sid) {
  return firstId(
      query(db_, "SELECT id FROM roles WHERE account = ? AND sid = ?", account, std::string(sid)));
}

std::optional<RoleId> Roles::named(std::string_view name, std::string_view sid) {
  return firstId(query(db_, "SELECT id FROM roles WHERE name = ? AND sid = ?", std::string(name),
                       std::string(sid)));
}

std::vector<RoleId> Roles::onServer(std::string_view sid) {
  auto rows = query(db_, "SELECT id FROM roles WHERE sid = ? ORDER BY id", std::string(sid));
  std::vector<RoleId> ids;
  while (rows.executeStep()) ids.push_back(rows.getColumn(0).getInt64());
  return ids;
}

const Role& Roles::view(RoleId id) {
  // The edited copy comes first, so that a request sees its own changes.
  if (edited_.contains(id)) return edited_.at(id);
  if (!stored_.contains(id)) stored_.emplace(id, load(id));
  return stored_.at(id);
}

Role& Roles::edit(RoleId id) {
  // For a role already being edited, `try_emplace` leaves the copy as it is, so a second call
  // keeps earlier changes. References stay valid as others are added, because a map doesn't move
  // its elements.
  Role& role = edited_.try_emplace(id, view(id)).first->second;
  renewDaily(role, now_);
  return role;
}

Role& Roles::create(AccountId account, const std::string& sid, const std::string& name) {
  require(!named(name, sid), "这个名字已经有人用了");
  // The row is inserted at once, since `write` only updates existing rows. Ids go on from the
  // highest one, and an empty table starts at 10001.
  execute(db_, R"(
    INSERT INTO roles (id, account, sid, name, state)
    VALUES ((SELECT coalesce(max(id), 10000) + 1 FROM roles), ?, ?, ?, '{}'))",
          account, sid, name);

  const RoleId id = db_.getLastInsertRowid();
  // The new role goes into `edited_` alone. Its absence from `stored_` tells `write` to compare it
  // with a default `Role`.
  Role& role = edited_[id];
  role.id = id;
  role.account = account;
  role.sid = sid;
  role.name = name;
  role.create_date = now_.seconds();
  renewDaily(role, now_);
  return role;
}

void Roles::begin(Moment now) {
  now_ = now;
  edited_.clear();
  // The version moves only when another process has written to the same file.
  const int version = db_.execAndGet("PRAGMA data_version").getInt();
  // If the version goes from 3 to 4, the cached roles may be outdated and are read again on
  // demand; if it stays 3, they are kept.
  if (std::exchange(dataVersion_, version) != version) stored_.clear();
}

// Leaves `stored_` untouched, because the transaction can still fail after this.
void Roles::write() {
  for (const auto& [id, role] : edited_) {
    if (stored_.contains(id)) {
      write(role, stored_.at(id));
    } else {
      write(role, Role());
    }
  }
}

void Roles::keep() {
  // The roles are moved out, so `edited_` must be cleared right after and not read again.
  for (auto& [id, role] : edited_) stored_[id] = std::move(role);
  edited_.clear();
}

Role Roles::load(RoleId id) {
  auto rows = query(db_, "SELECT account, state FROM roles WHERE id = ?", id);
  require(rows.executeStep(), "没有找到这位玩家");

  Role role = Json::parse(rows.getColumn(1).getString());
  role.id = id;
  role.account = rows.getColumn(0).getInt64();
  loadThings(db_, id, "piece", role.equips);
  loadThings(db_, id, "pet", role.pets);
  return role;
}

void Roles::write(const Role& role, const Role& before) {
  // Only the `RoleFields` part is compared and saved here; pieces and pets are compared on their
  // own below.
  if (const RoleFields& fields = role; fields != before) {
    execute(db_, "UPDATE roles SET name = ?, state = ? WHERE id = ?", role.name,
            Json(fields).dump(), role.id);
  }
  writeThings(db_, role.id, "piece", role.equips, before.equips);
  writeThings(db_, role.id, "pet", role.pets, before.pets);
}

}  // namespace vaxo::server
