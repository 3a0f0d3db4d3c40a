/*
 * Links the game to the native chat class. IMModule makes the plug-in, connects it and drops it;
 * the plug-in sends texts and conversation settings out, and turns incoming JSON texts into
 * records for its handler. Outgoing calls with missing or empty essentials are left out, and
 * failed ones are logged.
 */
#include "app/tools/im_module.h"

#include "engine/core/log.h"
#include "engine/native/call_bridge.h"
#include "engine/native/chat_plugin.h"
#include "engine/native/native_classes.h"

namespace vaxo {
namespace {

/// Tells whether the call could be made, whatever it answered.
template <class R = void>
bool callChat(const std::string& method, std::vector<NativeValue> args) {
  // The answer itself is not looked at: a "load" that returns false still counts as made, so the
  // module then regards itself as loaded.
  const auto called = CallBridge::call<R>(native_class::kChat, method, std::move(args));
  if (!called) log::warn("chat call {} failed: {}", method, called.error());
  return called.has_value();
}

}  // namespace

void QZIMPlugin::sendTextMsg(const std::string& text, int vip, const std::string& to) const {
  if (!text.empty()) callChat("sendMsg", {"text", text, name_, vip, to});
}

void QZIMPlugin::startFriendConv(const std::string& ownId, const std::string& otherId) const {
  if (ownId.empty() || otherId.empty()) return;
  // The third argument depends on who starts: role 7 opening a talk with role 9 sends "7;9", the
  // reverse sends "9;7".
  callChat("createConv", {ownId, otherId, ownId + ";" + otherId});
}

void QZIMPlugin::setChatRoom(const std::optional<std::string>& conversation) const {
  if (conversation) callChat("setCurWorldConv", {*conversation});
}

void QZIMPlugin::setFamilyConv(const std::optional<std::string>& conversation) const {
  if (conversation) callChat("setFamilyConv", {*conversation});
}

bool QZIMPlugin::connect(const std::string& urid, const std::string& name,
                         const std::string& scid) {
  // Kept for sendTextMsg, which sends it along with each text.
  name_ = name;
  return callChat<bool>(
      "load", {urid, scid, owner_.whileAlive([this](const std::string& text) { onNotify(text); })});
}

void QZIMPlugin::onNotify(const std::string& text) const {
  // Text that can't be parsed becomes an empty record and is dropped by the next check.
  const Json message = Json::parse(text).value_or(Json());
  if (!message.isObject()) return;
  // A system message without a type is dropped too, since an absent type doesn't equal
  // "broadcast".
  if (message["from"].text() == "sys" && message["systype"].text() != "broadcast") return;
  // The handler may end this plug-in.
  if (const Handler handler = handler_) handler(message);
}

QZIMPlugin* IMModule::load(const std::optional<std::string>& urid,
                           const std::optional<std::string>& name,
                           const std::optional<std::string>& scid) {
  if (isLoad_ || !urid || !name || !scid) return nullptr;
  // After a failed connection the plug-in remains, so a later attempt uses the same object and the
  // handler set on it. The pointer is returned even on failure; isLoad tells the difference.
  if (!plugin_) plugin_ = std::make_unique<QZIMPlugin>();
  isLoad_ = plugin_->connect(*urid, *name, *scid);
  return plugin_.get();
}

void IMModule::destory() {
  // The sign-out comes first. Dropping the plug-in then destroys its owner_, to which the message
  // callback is tied.
  if (ChatPlugin::running()) ChatPlugin::current().signOut();
  plugin_.reset();
  isLoad_ = false;
}

}  // namespace vaxo
