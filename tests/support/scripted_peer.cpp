/*
 * Runs a small HTTP server on a listener thread of its own, with connections served on the
 * library's worker threads. A request passes from the connection loop to the common handler and on
 * to `respond`, which records it and picks the script that makes the answer. The test's thread
 * changes scripts and collects requests meanwhile, so one mutex guards both. The port is bound
 * before the listener starts, and shutdown first tells the connection loops to end.
 */
#include "support/scripted_peer.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include <httplib.h>
#include <poll.h>

namespace vaxo {

/// Serves its connections itself, because the library can neither drop one without answering nor
/// stop while a client keeps one open.
class ScriptedPeer::Server : public httplib::Server {
 public:
  /// Closes the connection that the calling handler serves.
  static void dropConnection() { shutdown(connection_, SHUT_RDWR); }

  // Set by the peer's destructor and read by the connection loops on other threads, hence atomic.
  std::atomic<bool> stopping = false;

 private:
  // Bounds how long an idle connection takes to notice `stopping`.
  static constexpr int kPollMilliseconds = 5;
  static constexpr int kPatienceSeconds = 5;

  // Keeps one connection until the peer stops, the client closes it or a request fails, then
  // closes the socket, which this method owns.
  bool process_and_close_socket(socket_t socket) override {
    connection_ = socket;
    bool closed = false;
    const auto serve = [&](httplib::Stream& stream) {
      return process_request(stream, false, closed, nullptr);
    };
    while (!stopping && !closed) {
      pollfd readable{socket, POLLIN, 0};
      // A timeout leads back to the loop's condition, so `stopping` is looked at even when the
      // client sends nothing.
      if (poll(&readable, 1, kPollMilliseconds) <= 0) continue;
      // A socket closed by the client also counts as readable; reading a request then fails and
      // ends the loop.
      if (!httplib::detail::process_client_socket(socket, kPatienceSeconds, 0, kPatienceSeconds, 0,
                                                  serve)) {
        break;
      }
    }
    close(socket);
    return true;
  }

  // One per thread: a handler runs on the thread that serves its connection, so it drops its own
  // and no other.
  static inline thread_local socket_t connection_ = INVALID_SOCKET;
};

std::string ScriptedPeer::Request::summary() const {
  std::string text = path;
  for (const auto& [name, value] : fields) {
    if (name != "username" && name != "token") text += " " + name + "=" + value;
  }
  return text;
}

ScriptedPeer::ScriptedPeer() : server_(std::make_unique<Server>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    const Answer answer = respond({request.method,
                                   request.path,
                                   {request.params.begin(), request.params.end()},
                                   request.remote_port});
    // The socket is already shut down in both directions, so whatever the library writes after
    // this return reaches nobody.
    if (answer.drop) return Server::dropConnection();
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  };
  server_->Get(".*", handle).Post(".*", handle).set_tcp_nodelay(true);
  // The library's default lets two servers share a port, which would mix up parallel tests.
  server_->set_socket_options([](socket_t) {});

  // Must come before the thread starts: the port is then known, and a throw leaves no running
  // thread to be joined.
  port_ = server_->bind_to_any_port(kHost);
  if (port_ < 0) throw std::runtime_error("no loopback port is free");
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A server that is stopped before it runs would run for ever.
  while (!server_->is_running()) std::this_thread::yield();
}

ScriptedPeer::~ScriptedPeer() {
  // Set before `stop`, since the join waits for the connection loops. A script that blocks holds
  // this up too.
  server_->stopping = true;
  server_->stop();
  listener_.join();
}

std::string ScriptedPeer::url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(port_) + path;
}

void ScriptedPeer::answer(const std::string& path, std::string body, int status) {
  script(path, [answer = Answer{std::move(body), status}](const Request&) { return answer; });
}

void ScriptedPeer::drop(const std::string& path) {
  script(path, [](const Request&) { return Answer{.drop = true}; });
}

void ScriptedPeer::script(const std::string& path, Script script) {
  const std::lock_guard lock(mutex_);
  scripts_[path] = std::move(script);
}

std::vector<ScriptedPeer::Request> ScriptedPeer::takeRequests() {
  const std::lock_guard lock(mutex_);
  // Empties the list, so a request is handed out once, whether here or through `takeSummaries`.
  return std::exchange(requests_, {});
}

std::vector<std::string> ScriptedPeer::takeSummaries() {
  std::vector<std::string> summaries;
  for (const Request& request : takeRequests()) summaries.push_back(request.summary());
  return summaries;
}

ScriptedPeer::Answer ScriptedPeer::respond(const Request& request) {
  std::unique_lock lock(mutex_);
  // Recorded before the lookup, so requests that end in a 404 or a dropped connection are listed
  // as well.
  requests_.push_back(request);
  auto found = scripts_.find(request.path);
  if (found == scripts_.end()) found = scripts_.find(kAnyPath);
  if (found == scripts_.end()) return {.status = 404};

  // A script may block, so it runs without the lock.
  const Script script = found->second;
  // `script` is a copy, so the test may give the path another one while this one runs.
  lock.unlock();
  return script(request);
}

}  // namespace vaxo
