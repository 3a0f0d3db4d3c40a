/*
 * Drives the channel login, tracking, chat and analytics wrappers against a recorded native layer
 * and a scripted login server. A call goes from the wrapper to the native bridge, where it is
 * recorded; answers and events come back through HTTP and the scheduler, and reach the test's
 * listener only once settle has run them. Tests therefore alternate between acting, settling, and
 * comparing the heard actions or recorded calls, both of which are emptied when read. A last test
 * runs without the fixture to cover a process that has no native layer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/tools/analyse_module.h"
#include "app/tools/channel_tracking.h"
#include "app/tools/im_module.h"
#include "app/tools/sdk_interface.h"
#include "engine/core/call_record.h"
#include "engine/native/native_classes.h"
#include "engine/native/native_layer.h"
#include "engine/net/http_client.h"
#include "engine/store/secret_store.h"
#include "support/scripted_peer.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Code = UserPlugin::ActionCode;
using Text = const std::string&;

constexpr auto kLoginPath = "/channel/login";
constexpr auto kLoginAnswer = R"({"uid":"7","account":"a","server":[]})";
constexpr auto kSdkClass = "com/vaxogame/utils/ChannelSdk";

// Member order matters: native is given the address of server, so server must be declared, and
// thus constructed, before it.
class NativeBridges : public testing::Test {
 protected:
  // The plugin must have reported its initialisation before a test logs in. Taking the record at
  // the end drops the calls made here, so that each test sees just its own.
  void SetUp() override {
    ASSERT_TRUE(sdk.init());
    sdk.loadAllPlugins();
    ASSERT_EQ(sdk.getChannelId(), "500026");
    user = sdk.getUserPlugin();
    ASSERT_TRUE(user);
    listenTo(*user);
    ASSERT_THAT(settle(), ElementsAre(Pair(Code::kInitSuccess, "init success")));
    record.take();
  }

  void listenTo(UserPlugin& plugin) {
    plugin.setActionListener(
        [this](UserPlugin&, Code code, Text message) { actions.emplace_back(code, message); });
  }

  /// Lets answers and events arrive, and gives what the handler has heard since the last time.
  std::vector<std::pair<Code, std::string>> settle() {
    // Transfers have to finish before pump can hand over their answers, and the clock step then
    // runs work that was put off until the next tick. The exchange empties the list, so no action
    // is seen twice.
    http.waitForTransfers();
    http.pump();
    scheduler.advance(0.01);
    return std::exchange(actions, {});
  }

  // Joins method and arguments, as in exit[], and leaves out the target. Reading empties the
  // record, so a second call returns only what came later.
  std::vector<std::string> takeCalls() {
    std::vector<std::string> calls;
    for (const RecordedCall& call : record.take()) calls.push_back(call.method + call.argsJson());
    return calls;
  }

  TempFolder home;
  ScriptedPeer server;
  Scheduler scheduler;
  CallRecord record;
  HttpClient http;
  SecretStore secrets{home.path(), false};
  NativeLayer native{{.channelId = "500026", .channelLogin = true, .loginServer = server.url("")}};
  SdkInterface sdk;
  UserPlugin* user = nullptr;
  std::vector<std::pair<Code, std::string>> actions;
};

TEST_F(NativeBridges, ALoginIsAskedOnceAndRememberedUntilTheLogout) {
  server.answer(kLoginPath, kLoginAnswer);
  user->login("2.32");
  // This login comes while the first is still under way and is dropped, so one success arrives,
  // not two.
  user->login("2.32");
  EXPECT_THAT(settle(), ElementsAre(Pair(Code::kLoginSuccess, kLoginAnswer)));
  user->login("2.32");
  // Checked without settling: a remembered login is answered inside the call itself, with no new
  // native call or request.
  EXPECT_THAT(actions, ElementsAre(Pair(Code::kLoginSuccess, kLoginAnswer)));
  EXPECT_THAT(takeCalls(), ElementsAre(R"(login["<callback>","2.32"])"));
  // Clears the action just compared, which would otherwise show up in the next check.
  settle();

  // An unknown event name is ignored. The account switch comes from showMenu and makes the plugin
  // forget the login, so the next one asks the server again.
  native.raiseEvent("nonsense");
  ChannelTracking::showMenu();
  EXPECT_THAT(settle(), ElementsAre(Pair(Code::kAccountSwitchFail, "")));
  user->login("2.32");
  settle();

  const auto requests = server.takeRequests();
  // Four logins were called: the first and the last reached the server, the second was dropped and
  // the third was answered from memory.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_THAT(
      requests[0].fields,
      ElementsAre(Pair("cid", "500026"), Pair("device", testing::SizeIs(32)), Pair("ver", "2.32")));
  // The device value is the same both times, so it isn't made anew for each login.
  EXPECT_EQ(requests[1].fields, requests[0].fields);
}

TEST_F(NativeBridges, AFailedLoginSaysWhyAndCanBeTriedAgain) {
  // The server's own error text is passed on. A body that isn't JSON, or is JSON but no object,
  // gives an empty message, and a status of 500 counts as a network error even with a valid body.
  const std::pair<ScriptedPeer::Answer, const char*> cases[] = {
      {{R"({"error":"已封号"})"}, "已封号"},
      {{"<html>"}, ""},
      {{"12"}, ""},
      {{kLoginAnswer, 500}, "network error"},
      {{.drop = true}, "network error"},
  };
  for (const auto& [answer, message] : cases) {
    server.script(kLoginPath, [answer](const auto&) { return answer; });
    // Each round also proves that the failure before it was cleared, since a login still pending
    // would swallow this one.
    user->login("2.32");
    EXPECT_THAT(settle(), ElementsAre(Pair(Code::kLoginFail, message))) << answer.body;
  }
}

TEST_F(NativeBridges, AnSdkThatLacksItsCallsFailsWithoutGettingStuck) {
  // While it exists, this bridge takes the place of the fixture's, and it has no calls defined.
  // Initialisation fails first, and the login adds no second message.
  CallBridge bare;
  listenTo(*user);
  user->login("2.32");
  EXPECT_THAT(settle(), ElementsAre(Pair(Code::kInitFail, testing::_)));

  // With the event handler defined, initialisation gets through and the failure moves to the login
  // call. The status must return to kLoginOut, or later logins would be taken for repeats.
  bare.define(kSdkClass, "setEventHandler", [](const NativeCallback&) {});
  listenTo(*user);
  user->login("2.32");
  EXPECT_EQ(settle().back().first, Code::kLoginFail);
  EXPECT_EQ(user->status(), UserPlugin::LoginStatus::kLoginOut);
}

TEST_F(NativeBridges, OnlyCompleteRoleReportsAndKnownFunctionsReachTheSdk) {
  RoleReport role{"1", "一区", "r9", "阿石", 12};
  // The role has no creation time yet, so this report is dropped. Once the time is set the same
  // call goes through, whereas showToolBar is refused even with a complete role.
  user->callFuncWithParam("submitLoginGameRole", role);
  role.roleCTime = 1700000000;
  user->callFuncWithParam("showToolBar", role);
  user->callFuncWithParam("submitLoginGameRole", role);
  user->callFuncWithParam("exit");
  ChannelTracking::tdsetUserInfo("a", "r9", "阿石", 12, "1", "一区");
  // The level is sent as the string "12" in the role report but as a number in setUserInfo.
  EXPECT_THAT(takeCalls(),
              ElementsAre(R"(submitLoginGameRole["1","一区","r9","阿石","12",1700000000])",
                          "exit[]", R"(setUserInfo["a","r9","阿石",12,"1","一区"])"));
  EXPECT_THAT(settle(), ElementsAre(Pair(Code::kExitPage, "exit")));
}

TEST_F(NativeBridges, ChatLoadsOnceAndSendsOnlyWhatIsComplete) {
  IMModule im;
  EXPECT_FALSE(im.load("a", "阿石", std::nullopt));
  const QZIMPlugin* chat = im.load("a", "阿石", "room");
  ASSERT_TRUE(chat);
  // While a chat is loaded, a second load is refused, even for another account.
  EXPECT_FALSE(im.load("b", "别人", "room"));
  chat->setChatRoom(std::nullopt);
  chat->setChatRoom("w1");
  chat->setFamilyConv("f1");
  // An empty friend name sends nothing. With both names given, the conversation id joins them with
  // a semicolon.
  chat->startFriendConv("a", "");
  chat->startFriendConv("a", "b");
  chat->sendTextMsg("你好", 3);
  EXPECT_THAT(takeCalls(),
              ElementsAre(R"(load["a","room","<callback>"])", R"(setCurWorldConv["w1"])",
                          R"(setFamilyConv["f1"])", R"(createConv["a","b","a;b"])",
                          R"(sendMsg["text","你好","阿石",3,""])"));
  // The chat pointer must not be used from here on; a new load is possible again.
  im.destory();
  EXPECT_FALSE(im.getIMPlugin());
  EXPECT_TRUE(im.load("b", "别人", "room"));
}

TEST_F(NativeBridges, ChatHandsOnPlayersAndBroadcastsUntilItIsDestroyed) {
  CallBridge bridge;
  NativeCallback notify;
  // Keeps the callback so that the test can play the native side. Returning false doesn't stop the
  // module from counting as loaded.
  bridge.define(native_class::kChat, "load", [&](Text, Text, const NativeCallback& callback) {
    notify = callback;
    return false;
  });
  IMModule im;
  std::vector<std::string> heard;
  const auto listen = [&](const Json& message) { heard.push_back(*message["text"].text()); };
  im.load("a", "阿石", "room")->setActionHandler(listen);
  EXPECT_TRUE(im.isLoad());

  // Of the five texts two get through: the player's message and the system one marked as
  // broadcast. Broken JSON and a bare number are dropped.
  for (const char* text : {R"({"from":"b","text":"hi"})", R"({"from":"sys","text":"hidden"})",
                           R"({"from":"sys","systype":"broadcast","text":"horn"})", "{", "3"}) {
    notify(text);
  }
  settle();
  // This message is still waiting when the chat is destroyed, so it must not reach the handler of
  // the next role.
  notify(R"({"from":"b","text":"for the role before"})");
  im.destory();
  im.load("c", "别人", "room")->setActionHandler(listen);
  settle();
  EXPECT_THAT(heard, ElementsAre("hi", "horn"));
}

TEST_F(NativeBridges, AnalyticsReportsInTheBindingsFormOrNotAtAll) {
  // Without an account type or a price the whole report is left out, not sent in part.
  AnalyseModule::setAccount("r9", "1", "阿石", 12, std::nullopt);
  AnalyseModule::onPurchase("shop_30005", 2, std::nullopt);
  EXPECT_THAT(takeCalls(), IsEmpty());

  // One setAccount turns into five native calls in a fixed order, with the level as a string.
  // Likewise onUse adds a count of 1.
  AnalyseModule::setAccount("r9", "1", "阿石", 12, AnalyseModule::AccountType::kRegistered);
  AnalyseModule::startTask("KingFight_1");
  AnalyseModule::finishTask("KingFight_1");
  AnalyseModule::onUse("kFuse_Pet");
  AnalyseModule::onPurchase("shop_30005", 2, 100);
  AnalyseModule::onRewardScoin(500);
  EXPECT_THAT(takeCalls(),
              ElementsAre(R"(setAccount["r9"])", R"(setAccountName["阿石"])", R"(setLevel["12"])",
                          R"(setGameServer["1"])", "setAccountType[1]", R"(onBegin["KingFight_1"])",
                          R"(onCompleted["KingFight_1"])", R"(onUse["kFuse_Pet",1])",
                          R"(onPurchase["shop_30005",2,100])", R"(onReward[500,"90005"])"));
}

TEST(NativeBridgesAlone, WorkWithoutANativeLayerOrAChannelLogin) {
  // No layer exists yet, so loading gives no plugin and the reports below simply do nothing.
  SdkInterface sdk;
  EXPECT_FALSE(sdk.init());
  sdk.loadAllPlugins();
  EXPECT_FALSE(sdk.getUserPlugin());
  EXPECT_EQ(sdk.getChannelId().error(), "can not get sdk class");
  EXPECT_FALSE(AnalyseModule::load());
  AnalyseModule::onUse("kFuse_Pet");
  ChannelTracking::tdLogout();
  IMModule im;
  im.load("a", "阿石", "room");
  EXPECT_FALSE(im.isLoad());

  const NativeLayer native({.channelId = "1"});
  // The same object can be initialised again once a layer exists. This layer has no channel login,
  // so there is a channel id but still no user plugin.
  EXPECT_TRUE(sdk.init());
  sdk.loadAllPlugins();
  EXPECT_FALSE(sdk.getUserPlugin());
  EXPECT_EQ(sdk.getChannelId(), "1");
}

}  // namespace
}  // namespace vaxo
