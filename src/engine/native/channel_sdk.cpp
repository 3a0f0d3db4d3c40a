#include "engine/native/channel_sdk.h"

#include "engine/native/native_classes.h"
#include "engine/net/http_client.h"
#include "engine/store/secret_store.h"

namespace vaxo {
namespace {

using Text = const std::string&;

constexpr auto kClassName = "ChannelSdk";
constexpr auto kDeviceIdKey = "CHANNEL_DEVICE";
constexpr auto kNoAnswer = R"({"error":"network error"})";
constexpr int kHttpOk = 200;

std::string deviceId() {
  SecretStore& secrets = SecretStore::current();
  if (secrets.get(kDeviceIdKey).empty()) secrets.set(kDeviceIdKey, randomToken());
  return secrets.get(kDeviceIdKey);
}

}  // namespace

ChannelSdk::ChannelSdk(CallBridge& bridge, NativeOptions options) : options_(std::move(options)) {
  bridge.define(native_class::kSdkInterface, "getSDKClass", [] { return std::string(kClassName); });

  const std::string sdk = std::string(native_class::kSdkPackage) + kClassName;
  bridge.define(sdk, "isFunctionSupported", [this](Text name) { return supports(name); });
  bridge.define(sdk, "getCid", [this] { return options_.channelId; });
  bridge.define(sdk, "setEventHandler",
                [this](const NativeCallback& handler) { eventHandler_ = handler; });
  bridge.define(sdk, "submitLoginGameRole", [](Text, Text, Text, Text, Text, std::int64_t) {});
  bridge.define(sdk, "exit", [this] { raiseEvent("exitSDK"); });
  if (options_.channelLogin) {
    bridge.define(sdk, "login",
                  [this](const NativeCallback& reply, Text version) { login(reply, version); });
  }
}

void ChannelSdk::raiseEvent(const std::string& event) const {
  if (eventHandler_) eventHandler_(event);
}

bool ChannelSdk::supports(const std::string& function) const {
  // "exit" is not advertised: without an exit dialog here, the game's own must do the quitting.
  return function == "submitLoginGameRole" || (function == "login" && options_.channelLogin);
}

void ChannelSdk::login(const NativeCallback& reply, const std::string& version) const {
  HttpClient::current().send(
      {.url = options_.loginServer + "/channel/login",
       .fields = {{"cid", options_.channelId}, {"device", deviceId()}, {"ver", version}}},
      [reply](const std::optional<HttpResponse>& response) {
        reply(response && response->status == kHttpOk ? response->body : kNoAnswer);
      });
}

}  // namespace vaxo
