#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/native/call_bridge.h"
#include "engine/net/http_client.h"

namespace vaxo {

/// Stands in for the phone's instant-messaging plug-in, by polling the login server for lines.
class ChatPlugin : public Service<ChatPlugin> {
 public:
  /// `server` is "http://host:port".
  ChatPlugin(CallBridge& bridge, std::string server);

  /// Proves to the server who the loaded role is, which the ids of the bridge's calls can't. This
  /// passes the bridge by, since all that crosses it is recorded. Until then nothing is sent.
  void signIn(std::string username, std::string token);
  /// Forgets the role, its credentials and the answers under way, and stops polling.
  void signOut();

 private:
  /// Who is connected and what they listen to. Every "load" starts a new one.
  struct Connection : Owner {
    /// Takes one incoming message as a JSON text.
    NativeCallback notify;
    FormFields credentials;
    std::string worldConversation;
    std::string familyConversation;
    /// The server's mark for the last line seen. The first poll only fetches it.
    std::optional<std::string> cursor;
    /// Not active while a poll is under way.
    Timer nextPoll;
    int quickPollsLeft = 0;
    /// The last pause after a poll that failed; 0 while polls succeed.
    double backOff = 0;
  };

  /// Receives the absent value unless the server answered with a record that is no refusal.
  using Done = std::function<void(const Json& answer)>;

  void send(const std::string& text, const std::string& to);
  void pollAfter(double seconds);
  void poll();
  void onPolled(const Json& answer, const std::string& room);
  void post(const char* path, FormFields fields, Done done) const;

  std::string server_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace vaxo
