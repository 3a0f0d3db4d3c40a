/*
 * Answers HTTP POST requests with the JSON text that a handler returns. One thread accepts
 * connections, and each connection is served on a thread of its own that blocks while it waits for
 * the next request. The handler is therefore called from several threads at once and must allow
 * for that. Open sockets are registered under a mutex, so that the destructor can shut them down,
 * wake the blocked threads and wait for them.
 */
#include "server/http/listener.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace vaxo::server {
namespace {

constexpr std::size_t kLargestBody = 64 * 1024;
// Each connection served occupies a thread, so this limits those as well.
constexpr std::size_t kMostConnections = 256;
/// So that one process holding sockets open can't take the places of everybody else.
constexpr int kMostConnectionsPerAddress = 64;

/// One end of a connection, by `getpeername` or `getsockname`.
void describeAddress(int (*query)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip,
                     int& port) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  query(socket, reinterpret_cast<sockaddr*>(&address), &size);
  std::array<char, INET_ADDRSTRLEN> text{};
  inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
  ip = text.data();
  port = ntohs(address.sin_port);
}

/// A blocking socket. The library's own stream polls while it is idle and can't be interrupted.
class SocketStream : public httplib::Stream {
 public:
  SocketStream(socket_t socket, std::chrono::milliseconds idleLimit) : socket_(socket) {
    // Split into seconds and microseconds: 1500 ms become 1 s and 500000 µs. A limit of 0 would
    // mean waiting without end.
    const timeval limit{.tv_sec = idleLimit.count() / 1000,
                        .tv_usec = idleLimit.count() % 1000 * 1000};
    const int on = 1;
    // Sends small answers at once instead of holding them back to gather more data.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  }

  // Always ready: the waiting is done in `recv` and `send`, under the limits set above.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  socket_t socket() const override { return socket_; }

  ssize_t read(char* data, std::size_t size) override {
    // Header lines are read byte by byte, hence the buffer.
    if (unread_.empty()) {
      const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
      // 0 means that the peer has closed, a negative value an error or that the idle limit has
      // passed.
      if (received <= 0) return received;
      unread_ = {buffer_.data(), static_cast<std::size_t>(received)};
    }
    // Takes at most `size` bytes. The rest stays for the next call and may belong to the next
    // request, so one stream has to serve the whole connection.
    const std::size_t taken = unread_.copy(data, size);
    unread_.remove_prefix(taken);
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* data, std::size_t size) override {
    // Without MSG_NOSIGNAL, writing to a connection closed by the peer would raise SIGPIPE and
    // could end the process.
    return send(socket_, data, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    describeAddress(getpeername, socket_, ip, port);
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    describeAddress(getsockname, socket_, ip, port);
  }

 private:
  socket_t socket_;
  std::array<char, 4096> buffer_{};
  // Points into `buffer_`, which may be refilled only once this is empty.
  std::string_view unread_;
};

// A connection holds its thread even while idle, so a pool of fixed size could be used up by
// silent clients.
class ThreadPerTask : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    // Drops finished tasks, so the list doesn't grow with every connection; waiting for 0 seconds
    // merely asks.
    tasks_.remove_if([](const std::future<void>& running) {
      return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The future must be kept: its destructor waits for the task, so discarding it would block the
    // accepting thread.
    tasks_.push_back(std::async(std::launch::async, std::move(task)));
  }

  // Waits for every task, for the same reason.
  void shutdown() override { tasks_.clear(); }

 private:
  std::list<std::future<void>> tasks_;
};

}  // namespace

class Listener::Server : public httplib::Server {
 public:
  // Returns with the port bound and connections being accepted, or throws.
  Server(const Address& address, std::chrono::milliseconds idleLimit, Listener::Handler handler)
      : idleLimit_(idleLimit) {
    new_task_queue = [] { return new ThreadPerTask; };
    set_address_family(AF_INET);
    set_payload_max_length(kLargestBody);
    // The default also sets SO_REUSEPORT, with which two servers would share a port unnoticed.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    Post(".*", [handler = std::move(handler)](const httplib::Request& request,
                                              httplib::Response& response) {
      const Form form({request.params.begin(), request.params.end()});
      // The base class has a member of the same name.
      const server::Post post{
          request.path, form, {request.local_addr, request.local_port}, request.remote_addr};
      response.set_content(handler(post), "application/json; charset=utf-8");
    });

    port_ = address.port;
    if (port_ == 0) {
      port_ = bind_to_any_port(address.host);
    } else if (!bind_to_port(address.host, port_)) {
      // The same mark of failure as from bind_to_any_port, so one check covers both.
      port_ = -1;
    }
    if (port_ < 0) {
      throw std::runtime_error(fmt::format("cannot listen on {}:{}", address.host, address.port));
    }
    // With the library's backlog of 5, a burst of new connections would stall for a second.
    ::listen(svr_sock_, SOMAXCONN);
    // Started last, when everything it uses is ready and nothing can throw any more with the
    // thread running.
    acceptor_ = std::thread([this] { listen_after_bind(); });
  }

  ~Server() override {
    // Unlike stop(), this also works before the accepting thread has come to life.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    ::shutdown(listening, SHUT_RDWR);
    {
      // The listening socket was invalidated before this lock is taken. A connection is thus
      // either registered already and shut down here, or turned away by `admit`.
      const std::lock_guard lock(mutex_);
      for (const socket_t socket : connections_) ::shutdown(socket, SHUT_RDWR);
    }
    // The accepting thread shuts down the task queue before it ends, so after this no connection
    // uses the members any more. The listening socket is closed only then, lest its number be
    // reused too early.
    acceptor_.join();
    ::close(listening);
  }

  int port() const { return port_; }

 private:
  bool process_and_close_socket(socket_t socket) override {
    // Asked once and kept, since a lost connection may no longer tell its address, and the count
    // must go down under the same key.
    const std::string peer = peerOf(socket);
    if (admit(socket, peer)) {
      SocketStream stream(socket, idleLimit_);
      // Compressing costs more time than it saves between neighbours.
      const auto plain = [](httplib::Request& request) {
        request.headers.erase("Accept-Encoding");
      };
      bool closed = false;
      while (!closed && process_request(stream, false, closed, plain)) continue;
      // Unregistered before the socket is closed. Otherwise its number could go to a new
      // connection while still listed here.
      const std::lock_guard lock(mutex_);
      connections_.erase(socket);
      if (--perAddress_[peer] == 0) perAddress_.erase(peer);
    }
    ::close(socket);
    return true;
  }

  // Checks and registers under one lock, so two connections can't both take the last place. A 65th
  // from one address is refused, which closes it without an answer.
  bool admit(socket_t socket, const std::string& peer) {
    const std::lock_guard lock(mutex_);
    if (svr_sock_ == INVALID_SOCKET || connections_.size() >= kMostConnections) return false;
    int& fromPeer = perAddress_[peer];
    if (fromPeer >= kMostConnectionsPerAddress) return false;
    ++fromPeer;
    connections_.insert(socket);
    return true;
  }

  static std::string peerOf(socket_t socket) {
    std::string ip;
    int port = 0;
    describeAddress(getpeername, socket, ip, port);
    return ip;
  }

  int port_ = 0;
  const std::chrono::milliseconds idleLimit_;
  // Guards `connections_` and `perAddress_`.
  std::mutex mutex_;
  std::set<socket_t> connections_;
  std::map<std::string, int> perAddress_;
  std::thread acceptor_;
};

Listener::Listener(const Address& address, std::chrono::milliseconds idleLimit, Handler handler)
    : server_(std::make_unique<Server>(address, idleLimit, std::move(handler))) {}

// Defined here, where `Server` is complete, as its deletion requires.
Listener::~Listener() = default;

int Listener::port() const { return server_->port(); }

}  // namespace vaxo::server
