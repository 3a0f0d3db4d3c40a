#include "faults/monkey.h"

#include <atomic>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/config/config.h"
#include "app/pages/battle/battle_tags.h"
#include "driver/roads.h"
#include "faults/errand.h"
#include "fuzz/json_mutator.h"

namespace vaxo {
namespace {

/// One move of the way to a start: a tap, or text typed into a box, once the target is shown.
struct Move {
  Selector target;
  const char* typed = nullptr;
  /// How long the target may take to come.
  double wait = 0;
};

/// A place where an outing of the veteran begins, for pages that lie behind several exact moves.
struct Start {
  const char* name;
  /// Slept away first, so that what is fought at set hours has been fought.
  double hours;
  std::vector<Move> moves;
  /// Made to the stored role once logged in.
  const char* patch = nullptr;
};

/// A role of the first level on the frontier map, without its gear and its fighting pets, which
/// loses to the map's boss.
constexpr auto kWeakened =
    R"({"map": 1018, "level": 1, "reincarnation": 0, "basevit": 0, "basestr": 0,
    "basesta": 0, "basespd": 0, "onfightpet1": "", "onfightpet2": "", "onridepet": "",
    "worn": ["", "", "", "", "", "", "", ""]})";
constexpr double kLongestFight = 300;

/// The monkey seldom makes all of these moves in a row by chance, so some outings begin with them,
/// and then play on from the page.
const Start kStarts[] = {
    // A family fight's report, once a round has been fought.
    {"fights", 30, {{kHubTab}, {"Btn_Guild"}, {"Btn_FamilyFight"}, {"Btn_Report"}}},
    // The cut-scene before the spirit king.
    {"rebirth", 0, {{kHubTab}, {"Btn_Transmigration"}, {"Btn_Start"}, {kConfirm}}},
    // The forge's automatic refresh, which wants a score.
    {"forge",
     0,
     {{kHubTab},
      {"Btn_Smelting"},
      {"Btn_Forge"},
      {"Btn_Mode"},
      {"Input_Score", "3000"},
      {"Btn_AutoRefresh"}}},
    {"setting", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_Manor"}, {"Btn_Setting"}}},
    // The family's menu holds eleven panels, of which chance opens only some in an outing.
    {"skills", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_FamilySkill"}}},
    {"notice", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_FamilyNotice"}}},
    {"guard", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_Guard"}}},
    {"members", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_Members"}}},
    {"warehouse", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_Warehouse"}}},
    {"maps", 0, {{kHubTab}, {"Btn_Guild"}, {"Btn_WelfareMap"}}},
    // The report of a lost boss fight.
    {"boss",
     0,
     {{kBattleTab},
      {battle_tag::changemap_btn},
      {byText("雷霆之巅").in("map_item")},
      {"Btn_Map_Boss"},
      {"Btn_Fight_Finsh", nullptr, kLongestFight}},
     kWeakened},
    // Among the items, those to exchange open the exchange.
    {"items", 0, {{kBagTab}, {"Btn_Item_List"}, {byText("金宝箱")}}},
};

struct Outing {
  bool veteran;
  /// The server's answers are changed on their way.
  bool mutated;
  std::uint32_t seed;
  int steps;
  const Start* start = nullptr;
};

std::vector<Outing> outings(std::uint32_t firstSeed, std::uint32_t seeds, int steps) {
  std::vector<Outing> all;
  for (std::uint32_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    for (const bool veteran : {false, true}) {
      for (const bool mutated : {false, true}) all.push_back({veteran, mutated, seed, steps});
    }
  }
  return all;
}

/// Each start once, with the veteran and honest answers.
std::vector<Outing> startedOutings(std::uint32_t seed, int steps) {
  std::vector<Outing> all;
  for (const Start& start : kStarts) all.push_back({true, false, seed, steps, &start});
  return all;
}

std::string describe(const Outing& outing) {
  return fmt::format("{}_{}_seed{}{}", outing.veteran ? "veteran" : "newcomer",
                     outing.mutated ? "mutated" : "honest", outing.seed,
                     outing.start ? std::string("_at_") + outing.start->name : "");
}

std::string nameOf(const testing::TestParamInfo<Outing>& info) { return describe(info.param); }

/// Names an outing in the messages of a test that plays several.
[[maybe_unused]] void PrintTo(const Outing& outing, std::ostream* out) { *out << describe(outing); }

/// Logs in and makes the start's moves. Nothing is asserted: the monkey plays on from wherever
/// they lead.
void goToTheStart(ProxiedGame& game, const Start& start) {
  constexpr double kLongestLogin = 30;
  game.passUntil(
      [&] {
        if (!game.inSession()) game.advanceLogin();
        return game.inSession();
      },
      kLongestLogin);
  game.pass(2);
  closeDialogs(game);
  if (start.patch) patchAndFetch(game, start.patch);
  if (start.hours > 0) game.driver.skipTime(3600 * start.hours);
  game.pass(2);
  closeDialogs(game);
  for (const Move& move : start.moves) {
    if (!game.passUntil([&] { return game.driver.has(move.target); }, move.wait)) continue;
    move.typed ? game.driver.type(move.target, move.typed) : game.driver.tap(move.target);
    game.pass(1);
  }
}

/// Changes a few values in every other answer. What is changed depends only on the seed and on the
/// request, so that a run can be repeated.
FaultyProxy::Meddler mutateAnswers(std::uint32_t seed, std::atomic<int>& mutated) {
  return [seed, &mutated](const RequestId& request, const FaultyProxy::Forward& forward) {
    constexpr unsigned kMostChanges = 12;
    FaultyProxy::Answer answer = forward();
    const std::string key = fmt::format("{} {} {}", seed, request.path, request.turn);
    std::seed_seq seeds(key.begin(), key.end());
    std::mt19937 chance(seeds);
    // A changed address would send the client to somebody else's port.
    if (listsServers(answer) || chance() % 2 == 0) return answer;

    for (auto changes = 1 + chance() % kMostChanges; changes > 0; --changes) {
      const auto document = Json::parse(answer.body);
      if (!document) break;
      const std::string changed = mutateJson(*document, chance);
      // An answer that is replaced as a whole would hide all the other changes, so most are kept.
      if (changed.size() > answer.body.size() / 2 || changes == 1) answer.body = changed;
    }
    ++mutated;
    return answer;
  };
}

/// The files of all the layouts of the game.
std::vector<std::string> allLayouts() {
  std::vector<std::string> files;
  const auto folder = Resources::defaultRoot() / PAGE_FOLDER_PATH;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = PAGE_FOLDER_PATH + entry.path().filename().string();
    if (file.ends_with(FILEEXTENDS)) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

/// The stems of the layouts that are not among those shown.
std::vector<std::string> missedLayouts(const std::set<std::string>& shown) {
  std::vector<std::string> missed;
  for (const std::string& file : allLayouts()) {
    if (!shown.contains(file)) missed.push_back(std::filesystem::path(file).stem().string());
  }
  return missed;
}

/// Every layout that the outings of this run have shown, and at the end those that none did.
class LayoutsReached : public testing::Environment {
 public:
  static std::set<std::string>& reached() {
    static std::set<std::string> files;
    return files;
  }

  void TearDown() override {
    if (reached().empty()) return;
    const auto missed = missedLayouts(reached());
    fmt::print("The monkey showed {} of {} layouts. Never shown: {}\n",
               allLayouts().size() - missed.size(), allLayouts().size(), fmt::join(missed, " "));
  }
};

const auto* const kLayoutsReached = testing::AddGlobalTestEnvironment(new LayoutsReached);

/// Plays one outing, and fails at the first programming error or missing picture.
void goOnAnOuting(const Outing& outing) {
  std::atomic<int> mutated = 0;
  ProxiedGame game(outing.veteran ? "veteran" : "", outing.seed);
  if (outing.mutated) game.proxy.meddle(mutateAnswers(outing.seed, mutated));

  if (outing.start) goToTheStart(game, *outing.start);

  Monkey monkey(game, outing.seed);
  int stepsInSession = 0;
  for (int step = 0; step < outing.steps; ++step) {
    monkey.step();
    stepsInSession += game.inSession();
    const Diagnostics& diagnostics = Diagnostics::current();
    ASSERT_THAT(diagnostics.errors, testing::IsEmpty()) << "after\n" << monkey.recentMoves();
    ASSERT_THAT(diagnostics.missing, testing::IsEmpty()) << "after\n" << monkey.recentMoves();
  }

  LayoutsReached::reached().insert(monkey.layoutsSeen().begin(), monkey.layoutsSeen().end());
  fmt::print(
      "{} steps, {} in a session; {} controls, {} layouts; {} requests, {} answers mutated\n",
      outing.steps, stepsInSession, monkey.controlsTried(), monkey.layoutsSeen().size(),
      game.proxy.requests().size(), mutated.load());
  if (outing.veteran) {
    EXPECT_GT(stepsInSession, 0) << "the monkey never got into the game";
  }
}

class MonkeyTest : public testing::TestWithParam<Outing> {};

TEST_P(MonkeyTest, FindsNoErrorAndMissesNoPicture) {
  const Outing outing = GetParam();
  // This comes first, because a sanitizer's report ends the program.
  fmt::print("Seed {}. To replay: faults_tests --gtest_filter={}.{}\n", outing.seed,
             testing::UnitTest::GetInstance()->current_test_suite()->name(),
             testing::UnitTest::GetInstance()->current_test_info()->name());
  std::fflush(stdout);
  goOnAnOuting(outing);
}

INSTANTIATE_TEST_SUITE_P(Short, MonkeyTest, testing::ValuesIn(outings(1, 1, 400)), nameOf);
std::vector<Outing> longOutings() {
  std::vector<Outing> all = outings(2, 10, 2500);
  std::ranges::move(startedOutings(2, 1000), std::back_inserter(all));
  return all;
}

INSTANTIATE_TEST_SUITE_P(Long, MonkeyTest, testing::ValuesIn(longOutings()), nameOf);

/// A page that the monkey never reaches is a page that it never tests, so the long outings, general
/// and started, played again in one program must show every layout between them.
class MonkeyReach : public testing::TestWithParam<std::vector<Outing>> {};

TEST_P(MonkeyReach, ShowsEveryLayout) {
  for (const Outing& outing : GetParam()) {
    fmt::print("{}\n", describe(outing));
    std::fflush(stdout);
    goOnAnOuting(outing);
    if (HasFatalFailure()) return;
  }
  EXPECT_THAT(missedLayouts(LayoutsReached::reached()), testing::IsEmpty());
}

std::vector<Outing> reachingOutings() {
  std::vector<Outing> all = outings(2, 10, 2500);
  std::ranges::move(startedOutings(2, 1000), std::back_inserter(all));
  return all;
}

INSTANTIATE_TEST_SUITE_P(Long, MonkeyReach, testing::Values(reachingOutings()),
                         [](const auto&) { return "outings"; });

}  // namespace
}  // namespace vaxo
