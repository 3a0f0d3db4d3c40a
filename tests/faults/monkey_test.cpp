#include "faults/monkey.h"

#include <atomic>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/config/config.h"
#include "fuzz/json_mutator.h"

namespace vaxo {
namespace {

struct Outing {
  bool veteran;
  /// The server's answers are changed on their way.
  bool mutated;
  std::uint32_t seed;
  int steps;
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

std::string nameOf(const testing::TestParamInfo<Outing>& info) {
  return fmt::format("{}_{}_seed{}", info.param.veteran ? "veteran" : "newcomer",
                     info.param.mutated ? "mutated" : "honest", info.param.seed);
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

/// Every layout that the outings of this run have shown, and at the end those that none did: a page
/// that the monkey never reaches is a page that it never tests.
class LayoutsReached : public testing::Environment {
 public:
  static std::set<std::string>& reached() {
    static std::set<std::string> files;
    return files;
  }

  void TearDown() override {
    if (reached().empty()) return;
    std::vector<std::string> missed;
    int all = 0;
    const auto folder = Resources::defaultRoot() / PAGE_FOLDER_PATH;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string file = PAGE_FOLDER_PATH + entry.path().filename().string();
      if (!file.ends_with(FILEEXTENDS)) continue;
      ++all;
      if (!reached().contains(file)) missed.push_back(entry.path().stem().string());
    }
    std::ranges::sort(missed);
    fmt::print("The monkey showed {} of {} layouts. Never shown: {}\n", all - missed.size(), all,
               fmt::join(missed, " "));
  }
};

const auto* const kLayoutsReached = testing::AddGlobalTestEnvironment(new LayoutsReached);

class MonkeyTest : public testing::TestWithParam<Outing> {};

TEST_P(MonkeyTest, FindsNoErrorAndMissesNoPicture) {
  const Outing outing = GetParam();
  // This comes first, because a sanitizer's report ends the program.
  fmt::print("Seed {}. To replay: faults_tests --gtest_filter={}.{}\n", outing.seed,
             testing::UnitTest::GetInstance()->current_test_suite()->name(),
             testing::UnitTest::GetInstance()->current_test_info()->name());
  std::fflush(stdout);

  std::atomic<int> mutated = 0;
  ProxiedGame game(outing.veteran ? "veteran" : "", outing.seed);
  if (outing.mutated) game.proxy.meddle(mutateAnswers(outing.seed, mutated));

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

INSTANTIATE_TEST_SUITE_P(Short, MonkeyTest, testing::ValuesIn(outings(1, 1, 400)), nameOf);
INSTANTIATE_TEST_SUITE_P(Long, MonkeyTest, testing::ValuesIn(outings(2, 10, 2500)), nameOf);

}  // namespace
}  // namespace vaxo
