#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/owner.h"

namespace vaxo {

/// The chat connection of one role. `IMModule` replaces it at every session start, so ask for it
/// each time rather than keep it.
class QZIMPlugin {
 public:
  /// Receives the decoded record of one incoming message.
  using Handler = std::function<void(const Json& message)>;

  /// System messages other than broadcasts never reach the handler.
  void setActionHandler(Handler handler) { handler_ = std::move(handler); }

  /// The recipient is "" for the world room, "family", or a friend's role id.
  void sendTextMsg(const std::string& text, int vip, const std::string& to = "") const;
  void startFriendConv(const std::string& ownId, const std::string& otherId) const;
  void setChatRoom(const std::optional<std::string>& conversation) const;
  void setFamilyConv(const std::optional<std::string>& conversation) const;

 private:
  friend class IMModule;

  bool connect(const std::string& urid, const std::string& name, const std::string& scid);
  void onNotify(const std::string& text) const;

  std::string name_;
  Handler handler_;
  Owner owner_;
};

/// Starts and ends the chat plug-in.
class IMModule {
 public:
  /// Null when a plug-in is loaded already or an argument is missing.
  QZIMPlugin* load(const std::optional<std::string>& urid, const std::optional<std::string>& name,
                   const std::optional<std::string>& scid);
  /// Forgets the plug-in, and with it the messages that are still on their way.
  void destory();

  /// Null unless loaded.
  QZIMPlugin* getIMPlugin() const { return isLoad_ ? plugin_.get() : nullptr; }
  bool isLoad() const { return isLoad_; }

 private:
  std::unique_ptr<QZIMPlugin> plugin_;
  bool isLoad_ = false;
};

}  // namespace vaxo
