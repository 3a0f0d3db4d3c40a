#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/scripted_peer.h"

namespace vaxo {

/// Names a request by its path and its turn on that path, counted from 0. Unlike its place among
/// all requests, this doesn't depend on which of two that were sent together arrives first.
struct RequestId {
  std::string path;
  int turn = 0;

  bool operator==(const RequestId&) const = default;
};

/// Stands between the client and the local server, over real HTTP on both sides, and lets a test
/// decide what becomes of each request.
class FaultyProxy {
 public:
  using Answer = ScriptedPeer::Answer;
  /// Has the server act on the request, and gives its answer.
  using Forward = std::function<Answer()>;
  /// Runs on one of the proxy's threads, for one request at a time.
  using Meddler = std::function<Answer(const RequestId&, const Forward&)>;

  FaultyProxy();

  int port() const { return peer_.port(); }
  void connectTo(int serverPort) { serverPort_ = serverPort; }

  /// Without a meddler, everything is passed on as it is.
  void meddle(Meddler meddler);

  /// Every request so far, in the order of arrival.
  std::vector<RequestId> requests();
  int count(const std::string& path);

 private:
  Answer respond(const ScriptedPeer::Request& request);
  Answer forward(const ScriptedPeer::Request& request) const;

  std::atomic<int> serverPort_ = 0;
  std::mutex mutex_;
  Meddler meddler_;
  std::vector<RequestId> requests_;
  std::map<std::string, int> counts_;
  /// Declared last, so that its threads end before what they use.
  ScriptedPeer peer_;
};

/// Whether an answer tells the client where to connect.
bool listsServers(const FaultyProxy::Answer& answer);

}  // namespace vaxo
