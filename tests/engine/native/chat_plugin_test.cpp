/*
 * Runs the chat plugin against a scripted HTTP server, with commands going in through the
 * CallBridge and chat lines coming out through the notify callback into heard. Advancing the
 * scheduler sends polls, pumping the HTTP client takes in their answers, and a further advance
 * delivers the lines. Tests that need an exact moment in this cycle do these steps themselves
 * instead of using pass().
 */
#include "engine/native/chat_plugin.h"

#include <gmock/gmock.h>

#include "engine/core/call_record.h"
#include "engine/native/native_classes.h"
#include "support/scripted_peer.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatPluginTest : public testing::Test {
 protected:
  ChatPluginTest() {
    const NativeCallback notify = [this](const std::string& line) { heard.push_back(line); };
    EXPECT_TRUE(CallBridge::call<bool>(native_class::kChat, "load", {"7", "hall", notify}));
    // Signs in directly and not through the bridge, whose calls are recorded together with their
    // arguments.
    plugin.signIn("user", "secret");
  }

  void call(const std::string& method, std::vector<NativeValue> args) {
    EXPECT_TRUE(CallBridge::call(native_class::kChat, method, std::move(args)));
  }

  // Goes second by second, so that each answer is in before the next second's timers run.
  void pass(int seconds) {
    while (seconds-- > 0) {
      scheduler.advance(1);
      http.waitForTransfers();
      http.pump();
    }
  }

  ScriptedPeer peer;
  CallRecord record;
  Scheduler scheduler;
  HttpClient http;
  CallBridge bridge;
  // Declared after the bridge and the peer because its initializer uses both.
  ChatPlugin plugin{bridge, peer.url("")};
  std::vector<std::string> heard;
};

TEST_F(ChatPluginTest, SendsCredentialsThatTheCallRecordNeverSees) {
  call("sendMsg", {"text", "hi", "claimed name", 15, ""});
  http.waitForTransfers();

  const auto requests = peer.takeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].summary(), "/chat/send family= room=hall text=hi to=");
  EXPECT_EQ(requests[0].fields.at("token"), "secret");
  for (const RecordedCall& each : record.take()) {
    EXPECT_THAT(each.json(), testing::Not(testing::HasSubstr("secret")));
  }
}

TEST_F(ChatPluginTest, PollsSlowlyWhileNobodySpeaksAndNotAtAllOnceSignedOut) {
  peer.answer("/chat/poll", R"({"cursor":4,"lines":[]})");
  pass(60);
  const auto polls = peer.takeSummaries();
  // One poll every three seconds on average.
  EXPECT_EQ(polls.size(), 20u);
  // The cursor of the last answer comes back as the next poll's starting point.
  EXPECT_EQ(polls.back(), "/chat/poll after=4 family= room=hall");

  plugin.signOut();
  // The call itself still succeeds; it just sends nothing.
  call("sendMsg", {"text", "hi", "name", 0, ""});
  pass(60);
  EXPECT_THAT(peer.takeSummaries(), IsEmpty());
}

TEST_F(ChatPluginTest, DropsTheLinesOfARoomThatWasLeftMeanwhile) {
  peer.answer("/chat/poll", R"({"cursor":2,"lines":[{"text":"old"},{"m":"family"}]})");
  scheduler.advance(1);
  // The poll for the hall is under way when the room changes. Its unmarked line is dropped, while
  // the family line doesn't depend on the room and is kept.
  call("setCurWorldConv", {"other"});
  http.waitForTransfers();
  http.pump();
  scheduler.advance(0.1);
  EXPECT_THAT(heard, ElementsAre(R"({"m":"family"})"));
}

TEST_F(ChatPluginTest, BacksOffFromAServerWithoutChatAndRecovers) {
  // A missing page, something other than JSON, an object without the expected members, and an
  // error, each in turn.
  const ScriptedPeer::Answer useless[] = {{"", 404}, {"<html>"}, {"{}"}, {R"({"error":"0x443"})"}};
  peer.script("/chat/poll", [&, next = 0](const auto&) mutable { return useless[next++ % 4]; });
  pass(3600);
  // At the quiet rate of one in three seconds, an hour would bring 1200 polls.
  EXPECT_LE(peer.takeRequests().size(), 16u);
  EXPECT_THAT(heard, IsEmpty());

  peer.answer("/chat/poll", R"({"cursor":1,"lines":[{"text":"back"}]})");
  // The gap between polls may have grown, but the next one has to come within about five minutes.
  pass(302);
  EXPECT_THAT(heard, testing::Contains(R"({"text":"back"})"));
}

}  // namespace
}  // namespace vaxo
