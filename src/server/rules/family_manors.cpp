// The weekly manor contest: until Saturday at 17:00 the families without a manor challenge the
// holders, one manor each; then the challengers fight the holders, and a winner takes the manor.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "server/residents/resident_families.h"
#include "server/rules/family_access.h"
#include "server/rules/family_clash.h"
#include "server/rules/family_contest_store.h"
#include "server/rules/family_lineups.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

// The family fights keep their state in the same table under another kind, so the two must stay
// different.
constexpr auto kContest = "manors";
// The order in which the manors are fought and listed.
constexpr std::array kManors{"kmanor_family_wind", "kmanor_family_fire", "kmanor_family_ocean",
                             "kmanor_family_earth"};
/// Saturday, counted from Monday.
constexpr int kFightWeekday = 5;
constexpr int kFightHour = 17;
/// The computer-run families of at least this level try for a manor each week.
constexpr int kResidentChallengerLevel = 3;

struct ManorWeek {
  std::string challenger;
  /// Once fought: who won and who lost.
  std::string winner;
  std::string loser;
  // Kept as a name because next week's contest still shows it, when the family itself may be gone.
  std::string loserName;

  VAXO_JSON_MEMBERS(ManorWeek, challenger, winner, loser, loserName)
};

// The state of one week, saved as a whole. Challenges are added while `fought` is false;
// fightManors then fills in the results and closes the week, and newWeek replaces it.
struct Contest {
  int week = 0;
  bool fought = false;
  std::map<std::string, ManorWeek> manors;
  /// The family that each manor beat last week, by name.
  std::map<std::string, std::string> lastBeaten;

  std::int64_t fightTime() const {
    // Day 0 was a Thursday, so a week's Monday is day 7 * week - 3.
    return timeOnDay(7 * week - 3 + kFightWeekday, kFightHour);
  }

  VAXO_JSON_MEMBERS(Contest, week, fought, manors, lastBeaten)
};

// The result points into `families`, which must outlive it and stay unchanged. It is null for a
// manor that nobody holds.
const Family* holderOf(const std::vector<Family>& families, std::string_view manor) {
  const auto found = std::ranges::find(families, manor, &Family::manor);
  return found == families.end() ? nullptr : &*found;
}

bool hasChallenged(const Contest& contest, const std::string& fid) {
  return std::ranges::any_of(contest.manors,
                             [&](const auto& entry) { return entry.second.challenger == fid; });
}

/// The strongest computer-run families without a manor challenge the weakest holders.
void challengeAsResidents(const std::vector<Family>& families, Contest& contest) {
  std::vector<std::string> residents;
  for (const Family& family : residentFamilies()) residents.push_back(family.fid);
  // `families` is ordered from the strongest, so the weakest holders are at the back.
  std::vector<const Family*> holders;
  for (const Family& family : families) {
    if (family.manor != kNoManor) holders.push_back(&family);
  }
  // With holders A, B, C and D from strong to weak and two free resident families, the stronger
  // resident challenges D and the other one C. Each challenge uses up a holder, so no manor gets
  // two challengers, and the loop stops when none is left.
  for (const Family& family : families) {
    if (holders.empty()) return;
    const bool resident = std::ranges::find(residents, family.fid) != residents.end();
    if (!resident || family.manor != kNoManor || family.level < kResidentChallengerLevel) continue;
    contest.manors[holders.back()->manor].challenger = family.fid;
    holders.pop_back();
  }
}

void fightManors(const Call& call, const std::string& sid, Contest& contest) {
  for (const char* manor : kManors) {
    ManorWeek& week = contest.manors[manor];
    // Read again for each manor, because the fight before may have given a manor to a new holder.
    // The holder below points into this list.
    const auto families = familiesOf(call, sid);
    const Family* holder = holderOf(families, manor);
    const auto challenger = findFamily(call, sid, week.challenger);
    // A manor without a holder is not fought for, nor is one whose challenger is gone or has got a
    // manor since. Its winner stays empty, and describeManor then shows it as waiting.
    if (!holder || !challenger || challenger->manor != kNoManor) continue;

    const FamilyClash clash = fightFamilies(call, sid, *challenger, *holder, kManorFight);
    week.winner = clash.winner;
    week.loser = clash.loser;
    week.loserName = clash.loser == holder->fid ? holder->name : challenger->name;
    saveFightReport(call, sid, fmt::format("manor-{}-{}", contest.week, manor), clash.report);
    // A holder that wins keeps its manor, so nothing needs to be written.
    if (clash.winner != challenger->fid) continue;
    Family won = *challenger;
    Family lost = *holder;
    won.manor = manor;
    lost.manor = kNoManor;
    saveFamily(call, sid, won);
    saveFamily(call, sid, lost);
  }
  // Set even if no manor was fought for, since otherwise settle would try the same week again on
  // each request.
  contest.fought = true;
}

Contest newWeek(const Call& call, const std::string& sid, int week, const Contest* last) {
  Contest contest{.week = week};
  if (last) {
    // Only names from the week just ended are carried over. A manor without a fight in it loses
    // its older entry.
    for (const auto& [manor, fought] : last->manors) {
      if (!fought.loserName.empty()) contest.lastBeaten[manor] = fought.loserName;
    }
  }
  // The families are read after settle has fought the old week, so the residents challenge the
  // present holders.
  challengeAsResidents(familiesOf(call, sid), contest);
  return contest;
}

/// Brings the contest up to now: a new week draws its challenges, Saturday's fights are fought.
Contest settle(const Call& call, const std::string& sid) {
  const int week = weekOfDay(call.now.day());
  const auto state = loadContest(call, sid, kContest);
  std::optional<Contest> held;
  if (state) held = state->get<Contest>();
  bool changed = false;
  // If no request came between Saturday's hour and the new week, the old fights are still due.
  // They must come before newWeek, which drops the old challenges. Weeks that passed entirely
  // without a request are skipped.
  if (held && !held->fought && held->week < week) {
    fightManors(call, sid, *held);
    changed = true;
  }
  if (!held || held->week < week) {
    // The old contest is only read while newWeek builds a separate one, so `held` can be both its
    // source and its target.
    held = newWeek(call, sid, week, held ? &*held : nullptr);
    changed = true;
  }
  // This also holds for a week drawn just above: if its first request comes on Sunday, the
  // residents' challenges are drawn and fought in one go.
  if (!held->fought && call.now.seconds() >= held->fightTime()) {
    fightManors(call, sid, *held);
    changed = true;
  }
  // As settle runs before each request, writing only after a change spares a write on most of
  // them.
  if (changed) saveContest(call, sid, kContest, *held);
  return *held;
}

std::string nameOf(const std::vector<Family>& families, const std::string& fid) {
  const auto found = std::ranges::find(families, fid, &Family::fid);
  return found == families.end() ? "" : found->name;
}

Json describeManor(const Contest& contest, const std::vector<Family>& families, const char* manor) {
  const Family* holder = holderOf(families, manor);
  const auto week = contest.manors.contains(manor) ? contest.manors.at(manor) : ManorWeek{};
  // A manor starts as waiting, with the name of last week's loser. A result of this week takes
  // precedence, and an open challenge shows only until the contest has been fought.
  std::string battle = "wait";
  std::string named = contest.lastBeaten.contains(manor) ? contest.lastBeaten.at(manor) : "";
  if (!week.winner.empty()) {
    battle = "report";
    named = week.loserName;
  } else if (!week.challenger.empty() && !contest.fought) {
    battle = "ready";
    named = nameOf(families, week.challenger);
  }
  Json entry = {{"manor", manor}, {"battle", battle}, {"fightfamily", named}};
  if (holder) {
    entry["fid"] = holder->fid;
    entry["name"] = holder->name;
    entry["lv"] = holder->level;
  }
  return entry;
}

/// The family that the own family fights this week: the holder it challenged, or its challenger.
std::string rivalOf(const Contest& contest, const std::vector<Family>& families,
                    const Family& own) {
  for (const auto& [manor, week] : contest.manors) {
    // The holder is looked up now rather than stored with the challenge, so the answer follows the
    // present owner of the manor.
    const Family* holder = holderOf(families, manor);
    if (week.challenger == own.fid && holder) return holder->name;
    if (holder && holder->fid == own.fid && !week.challenger.empty()) {
      return nameOf(families, week.challenger);
    }
  }
  return "";
}

std::optional<std::string> familyGuard(const Call& call, const std::string& sid,
                                       const Family& family) {
  for (const RoleId id : familyMembers(call, sid, family.fid)) {
    const Role& member = call.roles.view(id);
    if (rankOf(member) == FamilyRank::Leader) return guardPetOf(member);
  }
  // Reached only when no member has the leader's rank; a leader without a guard pet also gives
  // nothing.
  return std::nullopt;
}

Json listManors(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  const std::string& sid = request.role.sid;
  const Contest contest = settle(request, sid);
  // Read after settle, which may have moved manors; an earlier list would show the old holders.
  const auto families = familiesOf(request, sid);

  Json manors = Json::array();
  for (const char* manor : kManors) manors.push_back(describeManor(contest, families, manor));
  Json setting = lineupRecord(request.role, kManorFight);
  if (seat.family.manor != kNoManor) {
    if (const auto guard = familyGuard(request, sid, seat.family)) setting["familypet"] = *guard;
  }
  return {{"manorbattle", contest.fought ? "over" : "start"},
          {"fightfamily", contest.fought ? "" : rivalOf(contest, families, seat.family)},
          {"fightsetting", setting},
          {"manors", manors}};
}

Json challengeManor(Request& request) {
  const FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader, "只有族长才能发起挑战");
  const std::string& sid = request.role.sid;
  // Settling first closes a week whose hour has come, so a late challenge meets the check below.
  Contest contest = settle(request, sid);
  require(!contest.fought, "本周的庄园争霸已经结束");
  require(seat.family.manor == kNoManor, "庄园家族不能发起挑战");
  require(!hasChallenged(contest, seat.family.fid), "你的家族本周已经发起过挑战");
  const auto holder = findFamily(request, sid, request.form.text("fid"));
  require(holder && holder->manor != kNoManor, "该家族没有庄园");
  // This may create the manor's entry, but only in the local contest: a refusal below leaves the
  // stored state as it was.
  ManorWeek& week = contest.manors[holder->manor];
  require(week.challenger.empty(), "该庄园已经被其他家族发起挑战");

  week.challenger = seat.family.fid;
  saveContest(request, sid, kContest, contest);
  return Json::object();
}

Json readReport(Request& request) {
  requireFamilyRank(request);
  const std::string& sid = request.role.sid;
  const Contest contest = settle(request, sid);
  const std::string& fid = request.form.text("fid");
  for (const auto& [manor, week] : contest.manors) {
    // Either side of a fight finds its report. The key below must be built just as in fightManors,
    // or no report is found.
    if (week.winner != fid && week.loser != fid) continue;
    if (const auto report =
            fightReport(request, sid, fmt::format("manor-{}-{}", contest.week, manor))) {
      return *report;
    }
  }
  refuse("这座庄园本周还没有战报");
}

void settleManors(Request& request) { settle(request, request.role.sid); }

}  // namespace

// The tables for the state and the reports are made by the family fights' rules, so these rules
// depend on those being added too.
void addFamilyManorRules(RuleBook& rules) {
  rules.beforeEachRequest(settleManors);
  rules.add("/familyManorlist", listManors);
  rules.add("/familymanorchallenge", challengeManor);
  rules.add("/familymanorreport", readReport);
}

}  // namespace vaxo::server
