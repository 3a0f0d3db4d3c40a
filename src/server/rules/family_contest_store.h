#pragma once

#include <optional>
#include <string>

#include "server/rule_book.h"

namespace vaxo::server {

// Where the family contests of a server keep their state and their reports.

std::optional<Json> loadContest(const Call& call, const std::string& sid, const std::string& kind);
void saveContest(const Call& call, const std::string& sid, const std::string& kind,
                 const Json& state);

void saveFightReport(const Call& call, const std::string& sid, const std::string& id,
                     const Json& report);
std::optional<Json> fightReport(const Call& call, const std::string& sid, const std::string& id);

/// Makes the tables; the family fights' rules call it.
void addFamilyContestSchema(RuleBook& rules);

/// The Unix time at which the local day `day` reaches `hour`.
std::int64_t timeOnDay(int day, int hour);

}  // namespace vaxo::server
