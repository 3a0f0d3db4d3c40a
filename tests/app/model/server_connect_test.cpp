/*
 * Runs the server client against a scripted local peer and checks both directions: what is sent
 * and how answers are judged. A call's outcome goes through probe into the journal as "ok" or
 * "error" plus a message; settle waits for outstanding work and returns those entries joined,
 * while settleWith sets the answer's body first. The peer records requests, whose summaries list
 * the path and the fields in name order.
 */
#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using ServerConnectTest = ModelTest;

const std::string kFailed = "error 请求失败,请检查网络环境";

TEST_F(ServerConnectTest, AddsTheCredentialsAndSendsEveryGivenField) {
  settings.setString("SID", "12");
  server.requestAPI("role", probe);
  EXPECT_EQ(settleWith("{}"), "ok");
  EXPECT_THAT(peer.takeSummaries(),
              ElementsAre("/role build=vaxo platform=android sid=12 ver=2.32"));

  // An empty text and a 0 are sent, while an unset field is left out. The caller's token is
  // overwritten by that of the logged-in user.
  server.requestAPI({{"type", 0}, {"extra", ""}, {"unset", std::nullopt}, {"token", "forged"}},
                    "giftreward", probe);
  EXPECT_EQ(settle(), "ok");
  const auto request = peer.takeRequests().at(0);
  EXPECT_EQ(request.summary(), "/role/dailytask/reward extra= type=0");
  // The summary leaves the credentials out, so they are read from the fields.
  EXPECT_EQ(request.fields.at("username") + " " + request.fields.at("token"), "user secret");
}

// The journal is compared without settling, because each refusal must reach its callback during
// the call itself and nothing may go out.
TEST_F(ServerConnectTest, RefusesAtOnceWhatItCannotSend) {
  server.requestAPI("unknown", probe);
  server.requestAPI({{"main", "p1"}, {"assist", std::nullopt}}, "petfuse", probe);
  server.gettoken("u1", "", probe);
  server.getroleSimpleInfo("", "7", probe);
  // Without a callback there is nobody to tell, so this call leaves no journal entry.
  server.autologin("u1", nullptr);
  server.SERVER_ID.clear();
  server.shoutMsgs(probe);
  server.SERVER_HOST.clear();
  server.requestAPI("battle", probe);
  // Clearing the credentials changes the answer for the same unknown name from "no api" to "login
  // first", so the login check comes before the name lookup.
  server.setUserAndToken();
  server.requestAPI("unknown", probe);

  EXPECT_THAT(journal, ElementsAre("error no api", "error params missing assist ----- missing",
                                   "error 参数有误 - 0", "error 参数有误 - 0", "error 请登陆后尝试",
                                   "error can not get request", "error login first,ples"));
  EXPECT_FALSE(http.busy());
}

// The columns are four ways of judging one answer. A game call accepts an empty body, a role
// record has to be an object, and the account and entry calls need readable JSON. The number after
// an account failure is 1 when an answer came but was unusable and 0 when the connection dropped.
// An error field of null counts as success.
TEST_F(ServerConnectTest, TellsEachKindOfAnswerFromASuccess) {
  const std::string kAccount = kFailed + " - ";
  const std::string kEntry = "error Login Fail! Please Check Network";
  const struct {
    ScriptedPeer::Answer answer;
    std::string game, role, account, entry;
  } cases[] = {
      {{R"({"id": 1, "error": null})"}, "ok", "ok", "ok", "ok"},
      {{"[1]"}, "ok", kFailed, "ok", "ok"},
      {{R"("1700")"}, "ok", kFailed, "ok", "ok"},
      {{""}, "ok", kFailed, kAccount + "1", kEntry},
      {{"<html>"}, kFailed, kFailed, kAccount + "1", kEntry},
      {{R"({"id": )"}, kFailed, kFailed, kAccount + "1", kEntry},
      {{.drop = true}, kFailed, kFailed, kAccount + "0", kEntry},
      {{R"({"error": "不行"})"}, "error 不行", "error 不行", "error 不行", "error 不行"},
      {{R"({"error": 5})"}, "error 5", "error 5", "error 5", "error 5"},
      {{"{}", 500},
       "error req failed,check the code key 500",
       "error req failed,check the code key 500",
       kAccount + "1",
       kEntry},
  };
  for (const auto& each : cases) {
    peer.script(ScriptedPeer::kAnyPath, [answer = each.answer](const auto&) { return answer; });
    server.requestAPI("battle", probe);
    server.requestRoleRecord({}, "role", probe);
    server.getAnno(probe);
    server.shoutMsgs(probe);
    server.autologin("", probe);
    // Five calls give four columns: getAnno and shoutMsgs are judged alike, so the account text is
    // used twice.
    EXPECT_EQ(settle(), fmt::format("{0}, {1}, {2}, {2}, {3}", each.game, each.role, each.account,
                                    each.entry))
        << each.answer.body;
  }
}

TEST_F(ServerConnectTest, ALostSessionIsSignalledAndNeverAnswered) {
  server.sessionLost.connect(host, [this] { journal.push_back("lost"); });
  // The error code 0x443 raises the signal instead of running the callback, so probe adds nothing
  // to the journal. The player stays busy and the client still counts as logged in afterwards.
  build().goRein(probe);
  EXPECT_EQ(settleWith(R"({"error": "0x443"})"), "lost");
  EXPECT_TRUE(player->busy());
  EXPECT_TRUE(server.isLogin());
}

TEST_F(ServerConnectTest, SendsTheLoginAndMessageCalls) {
  settings.setString("SID", "12");
  settings.setString("UID", "u1");
  // One body serves every call below; each reads the part it needs.
  peer.answer(ScriptedPeer::kAnyPath,
              R"({"username": "n", "token": "t", "result": [{"QZID": 90019, "COUNT": "5"}]})");
  // Waits for the request to finish before taking its summary, so each check sees just the call
  // made before it.
  const auto sent = [this] {
    settle();
    return peer.takeSummaries().at(0);
  };

  server.login("ann", "pw1", probe);
  EXPECT_EQ(sent(), "/dev/login build=vaxo pw=pw1 uname=ann ver=2.32 verify=1");
  server.register_("ann", "pw1", probe);
  EXPECT_EQ(sent(), "/dev/register pw=pw1 uname=ann ver=2.32 verify=1");
  // An empty uid is left out and is not filled in from the saved UID.
  server.autologin("", probe);
  EXPECT_EQ(sent(), "/autologin ver=2.32 verify=1");
  // A client built with a different last argument sends autologin without the verify field.
  ServerConnect otherChannel({ScriptedPeer::kHost, peer.port()}, {}, "1");
  otherChannel.autologin("u1", probe);
  EXPECT_EQ(sent(), "/autologin uid=u1 ver=2.32");
  server.accountbind("ann", "u1", probe);
  EXPECT_EQ(sent(), "/bind account=ann uid=u1");
  server.getroleSimpleInfo("u1", "7", probe);
  EXPECT_EQ(sent(), "/roleinfo sid=7 uid=u1");
  server.getAnno(probe);
  EXPECT_EQ(sent(), "/anno build=vaxo cid=500026 platform=android ver=2.32");
  server.getChatroom(probe);
  EXPECT_EQ(sent(), "/chatroom/list build=vaxo cid=500026 platform=android ver=2.32");
  // The sid comes from the client's SERVER_ID, 7, not from the saved 12. Unlike autologin, this
  // call goes out without a callback.
  server.shoutMsgs(nullptr);
  EXPECT_EQ(sent(), "/last sid=7");
  // With no earlier messages to continue from, the time starts at 0.
  server.shoutMsgWithLst({}, probe);
  EXPECT_EQ(sent(), "/msg sid=7 time=0");

  TokenAnswer entry;
  server.gettoken("u1", "7", [&](Result<TokenAnswer> answer) { entry = answer.value(); });
  // Here verify carries the version number, not the 1 used by the login calls.
  EXPECT_EQ(sent(), "/enter sid=7 uid=u1 verify=2.32");
  EXPECT_EQ(entry.username + entry.token, "nt");

  Rewards gift;
  // The code exchange takes sid and uid from the settings, so it sends 12 where the chat calls
  // send 7.
  server.cdkex("CODE", "r1", [&](Result<Rewards> answer) { gift = answer.value(); });
  EXPECT_EQ(sent(), "/cdk/exc cdk=CODE rid=r1 sid=12 uid=u1");
  // The count arrives as text and is read as a number.
  EXPECT_EQ(gift.at(0).COUNT, 5);
}

}  // namespace
}  // namespace vaxo
