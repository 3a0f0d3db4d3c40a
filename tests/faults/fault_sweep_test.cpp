// One journey, from the login through every errand, played again and again with one request failed.

#include <algorithm>
#include <atomic>
#include <ranges>
#include <set>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "faults/errand.h"

namespace vaxo {
namespace {

using Answer = FaultyProxy::Answer;
using Forward = FaultyProxy::Forward;

struct Fault {
  const char* name;
  Answer (*answer)(const Forward&);
};

// Only the last two let the server act on the request.
const Fault kFaults[] = {
    {"Dropped", [](const Forward&) { return Answer{.drop = true}; }},
    {"Status500",
     [](const Forward&) {
       return Answer{"{}", 500};
     }},
    {"HtmlBody", [](const Forward&) { return Answer{"<html><h1>Bad Gateway</h1></html>"}; }},
    {"EmptyObject", [](const Forward&) { return Answer{"{}"}; }},
    {"SessionLost", [](const Forward&) { return Answer{R"({"error": "0x443"})"}; }},
    {"CutOffBody",
     [](const Forward& forward) {
       const std::string whole = forward().body;
       return Answer{whole.substr(0, whole.size() / 2)};
     }},
    {"DroppedAfterActing",
     [](const Forward& forward) {
       forward();
       return Answer{.drop = true};
     }},
};

/// The requests of the journey whose answer the client reads nothing of. A server may well tell
/// their success with an empty object, so for them that fault stands for an answer given after the
/// server has acted: the client can't tell it from any other success.
const std::set<std::string, std::less<>> kUnreadAnswers{
    "/deletemail", "/familyjoin",       "/familymemberdonate", "/npreset",
    "/rein",       "/role/friends/acp", "/role/friends/req",   "/timegift"};

bool emptiesASuccess(const Fault& fault, const RequestId& request) {
  return std::string_view(fault.name) == "EmptyObject" && kUnreadAnswers.contains(request.path);
}

constexpr double kLongestLogin = 30;
constexpr double kGreetingsArrival = 1.5;
constexpr double kLongestFight = 180;

class FaultyJourney {
 public:
  /// Without a fault it shows which requests the journey makes.
  FaultyJourney() = default;

  FaultyJourney(const Fault& fault, const RequestId& victim) {
    game_.proxy.meddle([this, fault, victim](const RequestId& request, const Forward& forward) {
      if (request != victim) return forward();
      struck_ = true;
      if (emptiesASuccess(fault, request)) forward();
      return fault.answer(forward);
    });
  }

  ~FaultyJourney() {
    EXPECT_THAT(Diagnostics::current().errors, testing::IsEmpty());
    EXPECT_THAT(Diagnostics::current().missing, testing::IsEmpty());
  }

  /// Gives the requests that were made.
  std::vector<RequestId> play() {
    for (const Errand& errand : errands()) {
      SCOPED_TRACE(errand.name);
      if (attempt(errand, 0)) continue;
      EXPECT_TRUE(struck_) << "it failed without a fault";
      EXPECT_TRUE(attempt(errand, 1)) << "it can't be done again";
    }
    game_.pass(kGreetingsArrival);
    const auto requests = game_.proxy.requests();
    logIn();
    expectOneBattleLoop();
    return requests;
  }

  bool struck() const { return struck_; }

 private:
  void logIn() {
    // The greetings come from requests too, which may lose the session once more.
    for (int logins = 0; logins < 2 && !game_.inSession(); ++logins) {
      if (game_.proxy.count("/role") > 0) expectNoBattleLoop();
      const auto entered = [this] {
        if (!game_.inSession()) game_.advanceLogin();
        return game_.inSession();
      };
      ASSERT_TRUE(game_.passUntil(entered, kLongestLogin)) << "the login is stuck";
      game_.pass(kGreetingsArrival);
    }
  }

  bool attempt(const Errand& errand, int tries) {
    logIn();
    closeDialogs(game_);
    const Json before = storedRole();
    bool announced = false;
    try {
      announced = errand.attempt(game_, tries);
    } catch (const DriverError& error) {
      EXPECT_TRUE(struck_ && tries == 0) << error.what();
    }
    EXPECT_TRUE(!announced || errand.happened(before, storedRole()))
        << "a success was announced that the server knows nothing of";
    return announced;
  }

  Json storedRole() { return Json::parse(game_.server.storedRole(kVeteran)).value(); }

  int fightsAskedWithin(double seconds) {
    const int before = game_.proxy.count("/battle");
    game_.pass(seconds);
    return game_.proxy.count("/battle") - before;
  }

  void expectNoBattleLoop() {
    EXPECT_EQ(game_.driver.scene(), "LoginScene");
    HttpClient::current().waitForTransfers();
    EXPECT_EQ(fightsAskedWithin(20), 0) << "fights go on behind the login scene";
  }

  /// Has every fight last equally long, so that the number of requests tells the number of loops.
  void expectOneBattleLoop() {
    constexpr auto kShortestFight = R"({"fd": [{"fe": "lost", "cd": 3}]})";
    // The step of 1.65 s, the rest of 4 s and the two answers' frames.
    constexpr double kRound = 6;
    constexpr int kRounds = 4;

    game_.proxy.meddle([](const RequestId& request, const Forward& forward) {
      return request.path == "/battle" ? Answer{kShortestFight} : forward();
    });
    const int before = game_.proxy.count("/battle");
    ASSERT_TRUE(
        game_.passUntil([&] { return game_.proxy.count("/battle") > before; }, kLongestFight))
        << "the fights have stopped";
    EXPECT_EQ(fightsAskedWithin((kRounds + 0.5) * kRound), kRounds);
  }

  std::atomic<bool> struck_ = false;
  ProxiedGame game_{"veteran", 1};
};

void expectToSurvive(const Fault& fault, const RequestId& victim) {
  SCOPED_TRACE(fmt::format("{} at turn {} of {}", fault.name, victim.turn, victim.path));
  FaultyJourney journey(fault, victim);
  journey.play();
  EXPECT_TRUE(journey.struck()) << "the request was never made";
}

class EveryRequest : public testing::TestWithParam<Fault> {};

TEST_P(EveryRequest, MayFail) {
  const auto requests = FaultyJourney().play();
  ASSERT_FALSE(HasFailure()) << "the journey fails without any fault";
  fmt::print("The journey makes {} requests: {}\n", requests.size(),
             fmt::join(requests | std::views::transform(&RequestId::path), " "));
  for (const RequestId& victim : requests) {
    fmt::print("Failing turn {} of {}\n", victim.turn, victim.path);
    std::fflush(stdout);
    expectToSurvive(GetParam(), victim);
  }
}

INSTANTIATE_TEST_SUITE_P(Long, EveryRequest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

/// Each fault once, at a request where it does much harm.
const RequestId kWeakSpots[std::size(kFaults)] = {
    {"/role", 1}, {"/back"}, {"/enter"}, {"/sell"}, {"/hunt"}, {"/battle"}, {"/shopsbuy"}};

class OneRequest : public testing::TestWithParam<std::size_t> {};

TEST_P(OneRequest, MayFail) { expectToSurvive(kFaults[GetParam()], kWeakSpots[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Short, OneRequest, testing::Range(std::size_t{0}, std::size(kFaults)),
                         [](const auto& info) { return kFaults[info.param].name; });

struct Strike {
  std::size_t fault;
  RequestId victim;
};

/// A fault at a request of each later page, each of a kind that the page is likely to mishandle: an
/// answer lost after the server has acted, a cut-off answer, a lost session, a proxy's page, a
/// server error, an empty answer where only the server's record tells a success, and an empty
/// success where the client reads nothing of the answer.
const Strike kPageStrikes[] = {{6, {"/srtequip"}},
                               {5, {"/rforge"}},
                               {4, {"/vipreward"}},
                               {2, {"/excinv"}},
                               {1, {"/skillUpGrade"}},
                               {3, {"/changemap"}},
                               {3, {"/lukrou"}},
                               {3, {"/timegift", 1}},
                               {2, {"/vipreward", 1}},
                               {5, {"/excinv", 1}},
                               {6, {"/excinv", 5}},
                               {1, {"/familyranklist"}},
                               {3, {"/familymemberdonate"}},
                               {4, {"/role/friends/acp"}},
                               {3, {"/familyjoin"}},
                               {3, {"/rein"}}};

class PageRequest : public testing::TestWithParam<Strike> {};

TEST_P(PageRequest, MayFail) { expectToSurvive(kFaults[GetParam().fault], GetParam().victim); }

INSTANTIATE_TEST_SUITE_P(Short, PageRequest, testing::ValuesIn(kPageStrikes), [](const auto& info) {
  std::string path = info.param.victim.path.substr(1);
  std::ranges::replace(path, '/', '_');
  const int turn = info.param.victim.turn;
  return fmt::format("{}_{}{}", kFaults[info.param.fault].name, path,
                     turn > 0 ? fmt::format("_{}", turn) : "");
});

}  // namespace
}  // namespace vaxo
