/*
 * Finds the SDK's native class and builds the login service on it. init must succeed before the
 * other calls can reach the SDK.
 */
#include "app/tools/sdk_interface.h"

#include "engine/native/native_classes.h"

namespace vaxo {

Result<std::string> SdkInterface::init() {
  auto name = CallBridge::call<std::string>(native_class::kSdkInterface, "getSDKClass");
  if (name) sdkClass_ = native_class::kSdkPackage + *name;
  return name;
}

void SdkInterface::loadAllPlugins() {
  // The SDK can only say yes once its class is known, so sdkClass_ holds a value here.
  if (isFunctionSupported("login") && !uplu_) uplu_ = std::make_unique<UserPlugin>(*sdkClass_);
}

Result<std::string> SdkInterface::getChannelId() {
  // Only a successful answer is kept; after a failure the next call asks again.
  if (!cid_) {
    auto answer = _call<std::string>("getCid");
    if (!answer) return answer;
    cid_ = *answer;
  }
  return *cid_;
}

UserPlugin* SdkInterface::getUserPlugin() {
  // The id is copied at this moment, so getChannelId must have succeeded earlier for the plug-in
  // to carry one.
  if (uplu_) uplu_->cid = cid_;
  return uplu_.get();
}

}  // namespace vaxo
