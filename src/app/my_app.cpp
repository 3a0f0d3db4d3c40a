#include "app/my_app.h"

#include "app/config/config.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/tools/channel_tracking.h"
#include "engine/core/log.h"
#include "engine/platform.h"
#include "engine/scene/stage.h"
#include "engine/store/settings.h"

namespace vaxo {

MyApp* app = nullptr;

namespace {

constexpr double kSessionLostBoxDelay = 0.5;

/// Returns the channel's id.
std::string startChannelSdk(SdkInterface& agent) {
  AnalyseModule::load();
  if (const auto started = agent.init(); !started) log::warn("{}", started.error());
  agent.loadAllPlugins();
  std::string channelId = agent.getChannelId().value_or("");
  log::info("---- LOAD SDK FINISH >{}", channelId);
  ChannelTracking::tdInit(channelId);
  return channelId;
}

}  // namespace

MyApp::MyApp(const Endpoint& loginServer, const Endpoint& messageServer)
    : PLUGIN_BRAVENTO_ID(startChannelSdk(agent)),
      server(loginServer, messageServer, PLUGIN_BRAVENTO_ID) {
  app = this;
  server.sessionLost.connect(*this, [this] { onSessionLost(); });

  // A game session listens to these events itself.
  Platform& platform = Platform::current();
  platform.APP_ENTER_BACKGROUND_EVENT.connect(*this, [this] {
    if (!game_logic) log::info("game leave without logic");
  });
  platform.APP_ENTER_FOREGROUND_EVENT.connect(*this, [this] {
    if (!game_logic) log::info("game back without logic");
  });
}

MyApp::~MyApp() {
  // Scenes and pages use the application object until they are gone.
  Stage::current().clear();
  states_ = {};
  app = nullptr;
}

void MyApp::enterScene(std::unique_ptr<Scene> scene) {
  Stage::current().replaceScene(std::move(scene), Transition::kFade);
}

void MyApp::showLoginScene() { enterScene(routes::makeLoginScene()); }

void MyApp::onSessionLost() {
  showLoginScene();
  // Several requests may learn of the loss; each brings a new scene, and only the last a box.
  runningScene().after(kSessionLostBoxDelay, [] {
    routes::showMessage("网络连接错误，请重新登陆\n(与他人共享可能丢失账号)");
  });
}

void MyApp::showNotic(const std::string& message, NoticeLevel level) {
  banners_.show(message, level);
}

void MyApp::showArrNotic(const std::vector<NoticeLine>& lines, NoticeOrder order, int index) {
  if (lines.empty()) return;
  showNoticeBlock(lines, order, index);
  playASound("tips_on");
}

bool MyApp::onReviewServer() const {
  return Settings::current().getString("SID") == kReviewServerId;
}

}  // namespace vaxo
