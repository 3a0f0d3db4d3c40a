#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vaxo {

/// An HTTP server on a free loopback port that records what it is asked and answers as it was told.
class ScriptedPeer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;
    /// Equal for requests that came over one connection.
    int clientPort = 0;

    /// "/path a=1 b=2", with the fields in the order of their names and without credentials.
    std::string summary() const;
  };

  struct Answer {
    std::string body;
    int status = 200;
    /// Closes the connection without a byte of answer.
    bool drop = false;
  };

  /// Runs on one of the peer's threads.
  using Script = std::function<Answer(const Request&)>;

  static constexpr auto kHost = "127.0.0.1";
  /// Stands for every path that has no answer of its own. Without one, those get status 404.
  static constexpr auto kAnyPath = "*";

  ScriptedPeer();
  ~ScriptedPeer();

  int port() const { return port_; }
  std::string url(const std::string& path) const;

  /// Each of these holds until the path is given another.
  void answer(const std::string& path, std::string body, int status = 200);
  void drop(const std::string& path);
  void script(const std::string& path, Script script);

  /// The requests since the last call, in the order of their arrival.
  std::vector<Request> takeRequests();
  /// The same, each as its `summary`.
  std::vector<std::string> takeSummaries();

 private:
  class Server;

  Answer respond(const Request& request);

  std::mutex mutex_;
  std::map<std::string, Script> scripts_;
  std::vector<Request> requests_;
  std::unique_ptr<Server> server_;
  int port_ = 0;
  std::thread listener_;
};

}  // namespace vaxo
