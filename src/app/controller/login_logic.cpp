/*
 * Every kind of login, by account, as a guest or through the channel SDK, leads to showServerPage_
 * with a server list and a uid. From there enterServer gets a token, selectServer asks for the
 * role record, and startSession hands that record to GameLogic::init. The flag isConn_ admits one
 * request at a time: beginAction sets it, and a failure has to clear it with endAction or later
 * taps are ignored. Callbacks are wrapped in whileAlive, since answers can come after their
 * receiver is gone.
 */
#include "app/controller/login_logic.h"

#include <algorithm>
#include <utility>

#include "app/config/config.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/controller/role_report.h"
#include "app/my_app.h"
#include "app/new_role.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/tools/channel_tracking.h"
#include "app/ui/guide_mask.h"
#include "app/ui/msg_box.h"
#include "app/ui/net_loading.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/store/secret_store.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr std::size_t kShortestCredential = 8;
/// The time that the channel SDK's own screens get to go away.
constexpr double kChannelDelay = 0.5;
/// This channel's SDK tells of a failed login itself.
constexpr std::string_view kSelfReportingChannel = "000550";

constexpr double kPreloadTick = 0.04;
/// The new-user guide speaks up to this step, and only to roles below that level.
constexpr int kLastGuideStep = 10;
constexpr int kGuideLevelLimit = 10;
// Sent with a new role, under the field name that role.rolenp holds.
constexpr int kStartingElementPoints = 10;

std::string saved(std::string_view key) { return Settings::current().getString(key); }

// A guest is told by a saved UID beside an empty ACCOUNT, which is why OnAutoLogin clears the
// account before saving.
bool isGuestSaved() { return saved("ACCOUNT").empty() && !saved("UID").empty(); }

// A missing level or reincarnation counts as 0, so a record without them passes as a beginner's. A
// role at level 9 with the guide at step 9 still qualifies; either number at 10 rules it out.
bool mayHearTheGuide(const Json& role) {
  return getNewUserGuide() < kLastGuideStep && role["reincarnation"].toInt().value_or(0) <= 0 &&
         role["level"].toInt().value_or(0) < kGuideLevelLimit;
}

}  // namespace

bool isWellFormedCredential(std::string_view text) {
  // Written as explicit ranges, the test doesn't depend on the locale, and bytes of non-ASCII
  // characters fail it. "Abcd1234" passes with exactly 8 characters, "abc_1234" doesn't.
  const auto isPlain = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return text.size() >= kShortestCredential && std::ranges::all_of(text, isPlain);
}

/// The answer to any kind of login, and to a binding.
struct LoginLogic::LoginAnswer {
  // Missing texts become empty strings rather than errors, so callers test uid or server before
  // they rely on them.
  explicit LoginAnswer(const Json& answer)
      : uid(answer["uid"].text().value_or("")),
        account(answer["account"].text().value_or("")),
        server(answer["server"]),
        create(answer["create"].flag()) {}

  /// The saved id is a guest's only key to their roles, so an answer without one replaces nothing.
  void save(const std::optional<std::string>& password = {}) const {
    if (uid.empty()) return;
    Settings& settings = Settings::current();
    settings.setString("UID", uid);
    settings.setString("ACCOUNT", account);
    settings.flush();
    // Without a password argument the stored one stays as it was; channel logins and bindings pass
    // none.
    if (password) SecretStore::current().set("PASSWORD", *password);
  }

  std::string uid;
  std::string account;
  Json server;
  /// The channel's account was made by this login.
  bool create;
};

// This only registers the listener. The field user_plugin is set later, when oauthHandler gets
// kInitSuccess, and until then OnLogin takes the path of name and password.
void LoginLogic::Init() {
  if (UserPlugin* plugin = app->agent.getUserPlugin()) {
    plugin->setActionListener(whileAlive(std::bind_front(&LoginLogic::oauthHandler, this)));
  }
}

// The exchange returns the old value: the first caller finds false and gets true, a second one
// finds true and gets false. The flag is set in either case.
bool LoginLogic::beginAction() { return !std::exchange(isConn_, true); }

// Accounts and guests.

void LoginLogic::OnLogin(const std::string& username, const std::string& password) {
  if (isConn_) return;
  const std::int64_t now = Clock::current().now();
  // A login in second 100 sets the limit to 101, so another one in second 100 is refused and one
  // in second 101 goes through. The limit is set before the form check, so a mistyped name counts
  // as well.
  if (now < last_req_time) return app->showNotic("正在连接中,请稍后再试");
  last_req_time = now + 1;

  if (!user_plugin && !(isWellFormedCredential(username) && isWellFormedCredential(password))) {
    return app->showNotic("用户名/密码有误");
  }
  // The result needs no check, because isConn_ was found false at the top and nothing since has
  // set it.
  beginAction();
  // The plug-in gives no answer here. Its outcome reaches oauthHandler, which ends the action.
  if (user_plugin) return user_plugin->login(PATCH_VERSION);
  app->server.login(username, password, accountLoggedIn(password));
}

void LoginLogic::register_(const std::string& username, const std::string& password) {
  if (beginAction()) app->server.register_(username, password, accountLoggedIn(password));
}

Reply<Json> LoginLogic::accountLoggedIn(const std::string& password) {
  return whileAlive([this, password](const Result<Json>& answer) {
    // The action ends before the server list opens, because enterServer begins one of its own and
    // would be ignored otherwise.
    endAction();
    if (!answer) return app->showNotic(answer.error());
    const LoginAnswer account(*answer);
    account.save(password);
    offerServers(account);
  });
}

void LoginLogic::OnAutoLogin(const std::string& uid) {
  if (!beginAction()) return;
  const auto onAnswer = [this](const Result<Json>& answer) {
    endAction();
    if (answer) {
      LoginAnswer guest(*answer);
      guest.account.clear();
      guest.save("");
      offerServers(guest);
    } else if (answer.error() == "No User") {
      Settings::current().setString("UID", "");
      Settings::current().flush();
      app->showNotic("服务器找不到您的账号,请重新游戏", APP_NOTIC_GREEN);
    } else {
      // Other errors leave the saved id alone, so a passing failure doesn't cost guests the key to
      // their roles.
      app->showNotic(answer.error(), APP_NOTIC_GREEN);
    }
  };
  app->server.autologin(uid, whileAlive(onAnswer));
}

void LoginLogic::offerServers(const LoginAnswer& answer) {
  if (!answer.server.present()) return app->showNotic("Load ServerData Error");
  showServerPage_(answer.server, answer.uid);
}

// The channel SDK.

void LoginLogic::oauthHandler(UserPlugin& plugin, UserPlugin::ActionCode code,
                              const std::string& msg) {
  using enum UserPlugin::ActionCode;
  switch (code) {
    case kInitSuccess:
      user_plugin = &plugin;
      break;
    case kInitFail:
      log::warn("the channel's login could not start: {}", msg);
      break;
    case kLoginSuccess:
      endAction();
      // A message that can't be parsed becomes an empty answer; onChannelLogin does nothing with
      // an answer that has no server list.
      onChannelLogin(LoginAnswer(Json::parse(msg).value_or(Json())));
      break;
    case kLoginNetworkError:
    case kLoginFail:
    case kLoginCancel:
      endAction();
      if (app->PLUGIN_BRAVENTO_ID == kSelfReportingChannel) break;
      after(kChannelDelay, [] { app->showNotic("登陆失败,请重试!"); });
      break;
    // A failed account switch is handled just like a logout.
    case kLogoutSuccess:
    case kAccountSwitchFail:
      onChannelLogout();
      break;
    case kExitPage:
      ChannelTracking::tdLogout();
      break;
    case kAccountSwitchSuccess:
      log::info("the channel switched accounts");
      break;
    default:
      break;
  }
}

void LoginLogic::onChannelLogin(LoginAnswer result) {
  if (!result.server.present()) return;
  // The SDK may repeat the id from before a binding, so the id that the binding gave takes its
  // place before anything is saved or shown.
  if (boundUids_.contains(result.account)) result.uid = boundUids_.at(result.account);

  // Copied now because the binding prompt is answered later, when the settings may already hold
  // another id.
  const std::string guestUid = saved("UID");
  if (app->server.isLogin() && isGuestSaved()) {
    app->server.accountbind(result.account, guestUid, whileAlive([](const Result<Json>& bound) {
                              if (!bound) return app->showNotic(bound.error());
                              LoginAnswer(*bound).save();
                            }));
  }

  // The question is put only for an account that this login made. An older account goes straight
  // on, and only while no player model is loaded, so a login during a session opens no server
  // list.
  if (isGuestSaved() && result.create) {
    after(kChannelDelay, [this, result, guestUid] { offerBinding(result, guestUid); });
  } else if (!app->player) {
    continueAs(result);
  }
}

void LoginLogic::offerBinding(const LoginAnswer& result, const std::string& guestUid) {
  const auto onBound = [this, servers = result.server](const Result<Json>& answer) {
    if (!answer) return;
    LoginAnswer bound(*answer);
    if (bound.uid.empty()) return;
    boundUids_[bound.account] = bound.uid;
    // The list comes from the login answer, so showServerPage_ gets one whatever the binding's
    // answer holds.
    bound.server = servers;
    // With a player model loaded the session goes on and only the new id is saved; otherwise the
    // player still has to choose a server.
    app->player ? bound.save() : continueAs(bound);
  };
  const auto onChoice = [this, result, guestUid, onBound](MsgBox::Choice choice) {
    // Declining goes on with the channel account, and continueAs then saves its id over the
    // guest's.
    if (choice != MsgBox::Choice::kConfirm) return continueAs(result);
    app->server.accountbind(result.account, guestUid, whileAlive(onBound));
  };
  showNewPage<MsgBox>(
      MsgBox::Options{.msg = "检测到你已使用游客登陆\n是否将平台账户绑定原来的游戏账户?",
                      .listener = whileAlive(onChoice)});
}

void LoginLogic::continueAs(const LoginAnswer& account) {
  account.save();
  after(kChannelDelay, [this, account] { showServerPage_(account.server, account.uid); });
}

void LoginLogic::onChannelLogout() {
  ChannelTracking::tdLogout();
  boundUids_.clear();
  // While the server list is open, closing it is all that a logout needs, and the teardown below
  // is skipped. The field is emptied before the close, so it no longer names a page that is going
  // away.
  if (const auto page = std::exchange(_curServerPage, {})) return page->close();

  if (hasStartedSession_) app->server.setUserAndToken();
  if (app->battle) app->battle->releaseAll();
  if (app->game_logic) app->game_logic->dropCallbacks();
  GuideMask::releaseSelf();
  // The pages on show read the player model, so it goes with their scene, which takes no more taps.
  runningScene().addChild(std::make_unique<Node>(canvasSize()), GUID_ZORDER).setTouchEnabled(true);
  after(kChannelDelay, [] { app->showLoginScene(); });
}

// Entering a server.

void LoginLogic::showTextFields(bool visible) const {
  // Calling an empty std::function throws, so a logic without a login scene attached has to skip
  // this.
  if (senceVisiable) senceVisiable(visible);
}

void LoginLogic::showServerPage_(const Json& servers, const std::string& uid) {
  // A second tap within the channel's delay must not leave a list that no logout can close.
  if (_curServerPage) return;
  showTextFields(false);
  // The uid is captured by value because the tap comes long after this call has returned.
  const auto onEnter = [this, uid](const ServerEntry& server) { enterServer(server, uid); };
  const auto onClose = [this] {
    endAction();
    _curServerPage = {};
    showTextFields(true);
  };
  _curServerPage = routes::openServerList(servers, whileAlive(onEnter), whileAlive(onClose));
}

void LoginLogic::enterServer(const ServerEntry& server, const std::string& uid) {
  if (!beginAction()) return;
  showTextFields(true);
  // Forgetting the page makes a logout from here on take the full teardown instead of just closing
  // a list.
  _curServerPage = {};
  app->server.SERVER_HOST = server.Host;
  app->server.SERVER_PORT = server.Port;
  app->server.SERVER_ID = server.SID;

  const auto onToken = [this, server](const Result<TokenAnswer>& answer) {
    // Only the failure ends the action. On success it stays open through the role request, which
    // keeps further taps out until onRoleFetched has dealt with the record.
    if (!answer) {
      endAction();
      return app->showNotic(answer.error());
    }
    // The token has to be in place before selectServer sends the role request.
    app->server.setUserAndToken(answer->username, answer->token);
    selectServer(server);
  };
  app->server.gettoken(uid, server.SID, whileAlive(onToken));
}

void LoginLogic::selectServer(const ServerEntry& server) {
  auto& loading = runningScene().addChild(std::make_unique<NetLoading>(), LOAD_ZORDER);
  loading.showBackdrop();
  loading.setTxtNoticeShow();
  loading.setTitleString("人物数据正在努力加载中...");
  // The overlay's own box is smaller than the form behind its backdrop.
  loading.setTouchEnabled(true);

  app->isVerify = server.isVerify;
  // Kept for onRoleFetched, which reports the server's name.
  server_ = server;
  const auto onRecord = [this, &loading](const Result<Json>& record) {
    onRoleFetched(loading, record);
  };
  // The callback holds a reference to the overlay, so it is bound to the overlay's life: an answer
  // after its removal is dropped instead of touching a dead node.
  app->server.requestRoleRecord({}, "role", loading.whileAlive(onRecord));
}

void LoginLogic::onRoleFetched(NetLoading& loading, const Result<Json>& record) {
  // The error "create" is no failure: the server has no role for this player yet, and the way
  // leads to role creation, with its voices loaded too.
  if (!record && record.error() == "create") {
    return preloadVoices(loading, true, [] {
      app->onReviewServer() ? routes::enterSelectRoleScene() : routes::enterOpeningStory();
    });
  }
  if (!record) {
    endAction();
    loading.removeFromParent();
    return app->showNotic(record.error());
  }

  const Json& role = *record;
  reportRole(role);
  ChannelTracking::tdsetUserInfo(saved("ACCOUNT"), role["id"].text().value_or(""),
                                 role["name"].text().value_or(""),
                                 role["level"].toInt().value_or(0), saved("SID"), server_.Name);
  if (!mayHearTheGuide(role)) return startSession(role);
  // The role is copied into the callback, because the record it refers to needn't outlive this
  // call while the voices load over many ticks.
  preloadVoices(loading, false, [this, role] { startSession(role); });
}

// Loads one voice per tick, so the overlay can redraw its percentage in between. With 3 voices the
// title shows 33, 66 and 100, and a fourth tick calls `done`. An empty list calls `done` on the
// first tick, before the division by its size.
void LoginLogic::preloadVoices(NetLoading& loading, bool withRoleCreation, Callback done) {
  auto tick = [this, &loading, voices = app->guideVoices(withRoleCreation), done = std::move(done),
               loaded = std::size_t{0}]() mutable {
    if (loaded == voices.size()) {
      // The timer is stopped first, or the next tick would run `done` again.
      schLoad_.cancel();
      return done();
    }
    Audio::current().preloadEffect(voices[loaded++]);
    loading.setTitleString(
        fmt::format("人物数据正在努力加载中({}%)...", 100 * loaded / voices.size()));
  };
  schLoad_ = loading.every(kPreloadTick, std::move(tick));
}

void LoginLogic::CreateRole() {
  if (!beginAction()) return;
  const auto onRecord = [this](const Result<Json>& record) {
    endAction();
    if (!record) return app->showNotic(record.error(), APP_NOTIC_RED);
    reportRoleToChannel(*record);
    startSession(*record);
  };
  // The key of the last field below is itself data: rolenp decides which field gets the starting
  // points.
  const NewRole& role = new_role();
  app->server.requestRoleRecord({{"playername", role.name},
                                 {"pet", role.petqzid},
                                 {"imageId", role.rolemodel},
                                 {role.rolenp, kStartingElementPoints}},
                                "newrole", whileAlive(onRecord));
}

// Existing roles come here from onRoleFetched, new ones from CreateRole. The flag tells a later
// onChannelLogout that the server connection has user data to reset.
void LoginLogic::startSession(const Json& roleRecord) {
  hasStartedSession_ = true;
  GameLogic::init(roleRecord);
}

}  // namespace vaxo
