/*
 * Sends real requests to a scripted server and writes down what each callback hears: status and
 * body, or "failed". The helpers go through HttpClient::current(), so a stricter client built
 * inside a test takes over from the fixture's. Sending only starts a transfer; callbacks run when
 * frame() waits for the transfers and then pumps.
 */
#include "engine/net/http_client.h"

#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics.h"
#include "support/scripted_peer.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HttpClientTest : public testing::Test {
 protected:
  void send(HttpRequest request) {
    HttpClient::current().send(std::move(request), [this](std::optional<HttpResponse> response) {
      // An error status is still an answer; only a missing response counts as failed.
      heard.push_back(response ? std::to_string(response->status) + " " + response->body
                               : "failed");
    });
  }

  static void frame() {
    HttpClient::current().waitForTransfers();
    HttpClient::current().pump();
  }

  ScriptedPeer peer;
  HttpClient http;
  std::vector<std::string> heard;
};

TEST_F(HttpClientTest, AnyTextSurvivesTheFormOverOneConnection) {
  // Holds the characters that separate or escape form fields, besides a space, a line break,
  // Chinese text and an empty value.
  const FormFields fields{{"a&b", "名 字+=&%\n"}, {"empty", ""}};
  peer.answer("/echo", "teapot", 418);
  for (const auto method : {HttpMethod::kPost, HttpMethod::kGet}) {
    send({peer.url("/echo"), method, fields});
    frame();
  }

  EXPECT_THAT(heard, ElementsAre("418 teapot", "418 teapot"));
  const auto requests = peer.takeRequests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].method + requests[1].method, "POSTGET");
  // The same port on the client's side means that the second request reused the first one's
  // connection.
  EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
  for (const auto& request : requests) {
    EXPECT_EQ(FormFields(request.fields.begin(), request.fields.end()), fields);
  }
}

TEST_F(HttpClientTest, HeldAnswersComeInOrderAndOutliveAFailingCallback) {
  Diagnostics diagnostics;
  peer.answer("/1", "one");
  peer.answer("/2", "two");
  // While held, transfers finish but their answers wait.
  http.setHeld(true);
  send({peer.url("/1")});
  // Sends a further request from within a callback and then throws. The answer to /2 must still
  // arrive after it, and the new request keeps the client busy for one more frame.
  http.send({peer.url("/1")}, [this](auto) {
    send({peer.url("/1")});
    throw ProgrammingError("broken page");
  });
  send({peer.url("/2")});
  frame();
  EXPECT_THAT(heard, IsEmpty());

  http.setHeld(false);
  frame();
  EXPECT_THAT(heard, ElementsAre("200 one", "200 two"));
  EXPECT_THAT(diagnostics.errors, SizeIs(1));
  EXPECT_TRUE(http.busy());
  frame();
  EXPECT_FALSE(http.busy());
}

TEST_F(HttpClientTest, ARequestIsNotRepeatedWhenItsReusedConnectionBreaks) {
  peer.answer("/look", "");
  peer.drop("/buy");
  // The first request opens the connection that /buy then reuses. Sending /buy again after the
  // break could buy twice, so the server has to see it once.
  for (const char* path : {"/look", "/buy", "/look"}) {
    send({peer.url(path)});
    frame();
  }
  EXPECT_THAT(heard, ElementsAre("200 ", "failed", "200 "));
  EXPECT_THAT(peer.takeSummaries(), ElementsAre("/look", "/buy", "/look"));
}

TEST_F(HttpClientTest, OtherProtocolsAndOversizedBodiesFail) {
  HttpClient strict({.bodyBytes = 4});
  peer.answer("/fits", "1234");
  peer.answer("/large", "12345");
  // Four bytes just fit and five don't; the third address is refused for its protocol.
  for (const auto& url : {peer.url("/fits"), peer.url("/large"), std::string("file:///dev/null")}) {
    send({url, HttpMethod::kGet});
  }
  // Even a refusal isn't reported from inside send().
  EXPECT_THAT(heard, IsEmpty());
  frame();
  EXPECT_THAT(heard, ElementsAre("200 1234", "failed", "failed"));
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  HttpClient impatient({.whole = std::chrono::milliseconds(20)});
  std::promise<void> testOver;
  // The handler blocks until the promise is set, far beyond the 20 milliseconds allowed. The
  // future is shared because the handler has to be copyable.
  peer.script("/", [over = testOver.get_future().share()](const auto&) {
    over.wait();
    return ScriptedPeer::Answer();
  });
  send({peer.url("/")});
  frame();
  // Lets the blocked handler return; otherwise it would go on waiting.
  testOver.set_value();
  EXPECT_THAT(heard, ElementsAre("failed"));
}

}  // namespace
}  // namespace vaxo
