// The family fights: a knock-out contest of all the families of a server, one round a day at
// 17:00. After the final each family knows its place until the next contest draws its groups.

#include <algorithm>

#include <fmt/format.h>

#include "server/rules/family_access.h"
#include "server/rules/family_clash.h"
#include "server/rules/family_contest_store.h"
#include "server/rules/family_lineups.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

constexpr auto kContest = "fights";
constexpr int kFightHour = 17;

struct Entrant {
  std::string fid;
  std::string name;
  int level = 1;

  VAXO_JSON_MEMBERS(Entrant, fid, name, level)
};

struct Group {
  std::string pvpid;
  std::vector<Entrant> families;
  /// Empty until fought.
  std::string winner;

  VAXO_JSON_MEMBERS(Group, pvpid, families, winner)
};

struct Contest {
  /// The day of the first round; each further round comes a day later.
  int firstDay = 0;
  std::vector<std::vector<Group>> rounds;
  /// Drawn without a rival into the next round.
  std::vector<Entrant> byes;
  /// The place of each family that is out, and of the winner once the final has been fought.
  std::map<std::string, int> places;
  bool finished = false;

  bool over() const { return finished; }
  std::int64_t roundTime(std::size_t round) const {
    return timeOnDay(firstDay + static_cast<int>(round), kFightHour);
  }
  /// The next contest begins the day after the final.
  std::int64_t nextStart() const {
    return over() ? timeOnDay(firstDay + static_cast<int>(rounds.size()), kFightHour)
                  : roundTime(rounds.size() - 1);
  }

  VAXO_JSON_MEMBERS(Contest, firstDay, rounds, byes, places, finished)
};

Entrant entrantOf(const Family& family) { return {family.fid, family.name, family.level}; }

/// The strongest meet the weakest first, so that the final is worth watching.
void drawRound(Contest& contest, std::vector<Entrant> entrants) {
  const std::size_t round = contest.rounds.size();
  std::vector<Group>& groups = contest.rounds.emplace_back();
  contest.byes.clear();
  while (entrants.size() >= 2) {
    groups.push_back({.pvpid = fmt::format("{}-{}-{}", contest.firstDay, round, groups.size() + 1),
                      .families = {entrants.front(), entrants.back()}});
    entrants.erase(entrants.begin());
    entrants.pop_back();
  }
  contest.byes = std::move(entrants);
}

Contest newContest(const Call& call, const std::string& sid, int firstDay) {
  Contest contest{.firstDay = firstDay};
  std::vector<Entrant> entrants;
  for (const Family& family : familiesOf(call, sid)) entrants.push_back(entrantOf(family));
  drawRound(contest, std::move(entrants));
  return contest;
}

void fightGroup(const Call& call, const std::string& sid, Group& group) {
  const auto challenger = findFamily(call, sid, group.families.at(0).fid);
  const auto defender = findFamily(call, sid, group.families.at(1).fid);
  // A family that has been dissolved meanwhile gives up its place.
  if (!challenger || !defender) {
    group.winner = challenger ? challenger->fid : group.families.at(1).fid;
    return;
  }
  const FamilyClash clash = fightFamilies(call, sid, *challenger, *defender, kFamilyFight);
  group.winner = clash.winner;
  saveFightReport(call, sid, group.pvpid, clash.report);
}

/// Fights the round and draws the next one, or gives the places after the final.
void finishRound(const Call& call, const std::string& sid, Contest& contest) {
  std::vector<Group>& groups = contest.rounds.back();
  std::vector<Entrant> winners;
  for (Group& group : groups) {
    fightGroup(call, sid, group);
    const auto winner = std::ranges::find(group.families, group.winner, &Entrant::fid);
    winners.push_back(*winner);
  }
  winners.insert(winners.end(), contest.byes.begin(), contest.byes.end());
  // The losers of a round share the place after all who went on.
  for (const Group& group : groups) {
    for (const Entrant& family : group.families) {
      if (family.fid != group.winner) contest.places[family.fid] = std::ssize(winners) + 1;
    }
  }
  if (winners.size() > 1) return drawRound(contest, std::move(winners));
  if (!winners.empty()) contest.places[winners.front().fid] = 1;
  contest.finished = true;
}

std::optional<Contest> heldContest(const Call& call, const std::string& sid) {
  const auto state = loadContest(call, sid, kContest);
  if (!state) return std::nullopt;
  return state->get<Contest>();
}

/// Brings the contest up to now: every round whose hour has come is fought.
Contest settle(const Call& call, const std::string& sid) {
  const Moment now = call.now;
  auto held = heldContest(call, sid);
  const auto firstDayFrom = [&] {
    return now.seconds() < timeOnDay(now.day(), kFightHour) ? now.day() : now.day() + 1;
  };
  Contest contest = held ? std::move(*held) : newContest(call, sid, firstDayFrom());
  bool changed = !held;
  while (now.seconds() >= contest.nextStart()) {
    if (contest.over()) {
      const int day = contest.firstDay + static_cast<int>(contest.rounds.size());
      contest = newContest(call, sid, day);
    }
    finishRound(call, sid, contest);
    changed = true;
  }
  if (changed) saveContest(call, sid, kContest, contest);
  return contest;
}

Json describeGroup(const Group& group) {
  Json families = Json::array();
  for (const Entrant& family : group.families) {
    families.push_back({{"name", family.name},
                        {"familylv", family.level},
                        {"win", !group.winner.empty() && group.winner == family.fid}});
  }
  return {{"pvpid", group.pvpid},
          {"battletype", group.winner.empty() ? "ready" : "over"},
          {"familys", families}};
}

Json listFights(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  const Contest contest = settle(request, request.role.sid);
  const std::string& own = seat.family.fid;

  Json fights = Json::array();
  std::string rival;
  for (const auto& round : contest.rounds) {
    for (const Group& group : round) {
      fights.push_back(describeGroup(group));
      const bool ours =
          std::ranges::find(group.families, own, &Entrant::fid) != group.families.end();
      if (!ours || !group.winner.empty()) continue;
      for (const Entrant& family : group.families) {
        if (family.fid != own) rival = family.name;
      }
    }
  }
  Json answer = lineupRecord(request.role, kFamilyFight);
  answer["fights"] = fights;
  answer["pvpbattle"] = contest.nextStart();
  answer["pvpbonus"] = contest.over() && contest.places.contains(own) ? contest.places.at(own) : 0;
  answer["fightfamily"] = rival;
  return answer;
}

Json readReport(Request& request) {
  requireFamilyRank(request);
  settle(request, request.role.sid);
  const auto report = fightReport(request, request.role.sid, request.form.text("pvpid"));
  require(report.has_value(), "这场比赛还没有战报");
  return *report;
}

void settleFights(Request& request) { settle(request, request.role.sid); }

}  // namespace

void addFamilyFightRules(RuleBook& rules) {
  addFamilyContestSchema(rules);
  rules.beforeEachRequest(settleFights);
  rules.add("/familybattlelist", listFights);
  rules.add("/familyfightreport", readReport);
}

}  // namespace vaxo::server
