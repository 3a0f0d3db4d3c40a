#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/core/form.h"

namespace vaxo::server {

/// Where a client reaches this process.
struct Address {
  std::string host;
  int port = 0;
};

struct Post {
  std::string path;
  Form form;
  /// The address at which the request came in.
  Address address;
  /// The address that it came from.
  std::string peer;
};

/// Answers HTTP form posts with JSON text. Every connection has a thread of its own, so that idle
/// ones hold nobody up; the destructor cuts them and waits only for answers under way.
class Listener {
 public:
  using Handler = std::function<std::string(const Post&)>;

  /// Port 0 takes a free one. Throws when the address can't be had.
  /// A connection that waits longer than `idleLimit` for its next request is closed.
  Listener(const Address& address, std::chrono::milliseconds idleLimit, Handler handler);
  ~Listener();

  int port() const;

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace vaxo::server
