/*
 * Defines methods on a CallBridge and calls them through its static call(), which finds the bridge
 * without being given it. A call has to match in target, method, arguments and result type before
 * it runs and is noted in the CallRecord. Callbacks given to a method wait for the Scheduler, so
 * that test has to advance it.
 */
#include "engine/native/call_bridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/call_record.h"

namespace vaxo {
namespace {

TEST(CallBridge, RunsAndRecordsOnlyCallsThatMatchAMethod) {
  // No bridge exists yet, and the call simply fails.
  EXPECT_FALSE(CallBridge::call("a/B", "repeat"));

  CallRecord record;
  CallBridge bridge;
  // The parameter types of the function are what the arguments are matched against: a text, then a
  // whole number.
  bridge.define("a/B", "repeat", [](const std::string& text, std::int64_t times) {
    return fmt::format("{} x{}", text, times);
  });
  EXPECT_FALSE(CallBridge::call<std::string>("a/C", "repeat", {"ho", 2}));
  EXPECT_FALSE(CallBridge::call<std::string>("a/B", "echo", {"ho", 2}));
  EXPECT_FALSE(CallBridge::call<std::string>("a/B", "repeat", {"ho"}));
  EXPECT_FALSE(CallBridge::call<std::string>("a/B", "repeat", {"ho", "2"}));
  EXPECT_FALSE(CallBridge::call<bool>("a/B", "repeat", {"ho", 2}));
  EXPECT_EQ(CallBridge::call<std::string>("a/B", "repeat", {"h\"o", 2}), "h\"o x2");

  const auto calls = record.take();
  // The five refused calls above left no trace.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].json(), R"({"target":"a/B","method":"repeat","args":["h\"o",2]})");
}

TEST(CallBridge, CallbacksArriveInALaterFrameAndInOrder) {
  Scheduler scheduler;
  CallBridge bridge;
  bridge.define("a/B", "ask", [](const NativeCallback& reply) {
    reply("one");
    reply("two");
  });
  std::vector<std::string> heard;
  ASSERT_TRUE(CallBridge::call("a/B", "ask", {[&](const std::string& t) { heard.push_back(t); }}));
  // Replies made during the call are held back, so the caller is not entered again before call()
  // returns.
  EXPECT_TRUE(heard.empty());
  scheduler.advance(0.01);
  EXPECT_THAT(heard, testing::ElementsAre("one", "two"));
}

TEST(CallRecord, KeepsOnlyTheLatestCalls) {
  CallRecord record;
  // One call more than fits: "0" falls out and "1" becomes the oldest.
  for (std::size_t i = 0; i <= CallRecord::kCapacity; ++i)
    CallRecord::note({"t", std::to_string(i)});
  const auto calls = record.take();
  EXPECT_EQ(calls.size(), CallRecord::kCapacity);
  EXPECT_EQ(calls.front().method, "1");
  EXPECT_TRUE(record.take().empty());
}

}  // namespace
}  // namespace vaxo
