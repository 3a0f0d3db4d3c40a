/*
 * Keeps the state of each contest and each fight report as JSON text in its own row. Saving
 * replaces the whole row, so a caller that changes a contest loads it, edits it and saves all of
 * it.
 */
#include "server/rules/family_contest_store.h"

#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// The primary keys are what lets REPLACE overwrite an earlier state or report; without them each
// save would add another row.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS family_contests (
    sid TEXT NOT NULL,
    kind TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (sid, kind));
  CREATE TABLE IF NOT EXISTS family_fight_reports (
    sid TEXT NOT NULL,
    id TEXT NOT NULL,
    report TEXT NOT NULL,
    PRIMARY KEY (sid, id));
)";

// Both callers ask for a full primary key, so there is at most one row to read, and no row gives
// nothing.
std::optional<Json> firstColumn(SQLite::Statement rows) {
  if (!rows.executeStep()) return std::nullopt;
  return Json::parse(rows.getColumn(0).getString());
}

}  // namespace

std::optional<Json> loadContest(const Call& call, const std::string& sid, const std::string& kind) {
  return firstColumn(
      query(call.db, "SELECT state FROM family_contests WHERE sid = ? AND kind = ?", sid, kind));
}

void saveContest(const Call& call, const std::string& sid, const std::string& kind,
                 const Json& state) {
  execute(call.db, "REPLACE INTO family_contests (sid, kind, state) VALUES (?, ?, ?)", sid, kind,
          state.dump());
}

void saveFightReport(const Call& call, const std::string& sid, const std::string& id,
                     const Json& report) {
  execute(call.db, "REPLACE INTO family_fight_reports (sid, id, report) VALUES (?, ?, ?)", sid, id,
          report.dump());
}

std::optional<Json> fightReport(const Call& call, const std::string& sid, const std::string& id) {
  return firstColumn(
      query(call.db, "SELECT report FROM family_fight_reports WHERE sid = ? AND id = ?", sid, id));
}

std::int64_t timeOnDay(int day, int hour) {
  // Noon by the clock of the epoch lies on the same local day in every time zone that is used.
  const Moment noon{.ms = (static_cast<std::int64_t>(day) * kSecondsPerDay + 12 * kSecondsPerHour) *
                          1000};
  // For day 1 and hour 17, noon is 129600 seconds after the epoch; the result is the local
  // midnight before it plus 17 * 3600 = 61200 seconds.
  return noon.midnight() + hour * kSecondsPerHour;
}

void addFamilyContestSchema(RuleBook& rules) { rules.addSchema(kSchema); }

}  // namespace vaxo::server
