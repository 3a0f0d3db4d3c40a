#pragma once

#include <map>
#include <string>

#include "app/model/player.h"
#include "app/pages/family/contest_answers.h"
#include "app/pages/family/family_fight_report.h"

namespace vaxo {

/// Shows both sides of a family fight with each member's kills and share of the damage.
void openFamilyBattleReport(FamilyFightReport report);

/// Opens the report kept in the session's cache under `key`, or fetches it with `fetch` and keeps
/// it: a fought fight's report doesn't change.
void openKeptReport(std::map<std::string, FamilyFightReport> FamilyReportCaches::*cache,
                    const std::string& key, void (Player::*fetch)(const std::string&, Reply<Json>));

}  // namespace vaxo
