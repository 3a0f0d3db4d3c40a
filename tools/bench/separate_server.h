#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/child_process.h"

namespace vaxo::bench {

/// The local server in a process of its own, which keeps its memory out of the measured client's.
/// It serves the veteran sample on a clock that the client sets.
class SeparateServer {
 public:
  SeparateServer();

  int port() const { return port_; }
  void setTime(std::int64_t nowMs) { *nowMs_ = nowMs; }
  /// Makes the role's pieces and pets `times` as many, and returns once they are stored. It may be
  /// called from a process forked after this object was made.
  void multiplyBelongings(const std::string& role, int times);

 private:
  using Time = std::atomic<std::int64_t>;
  struct Unmap {
    void operator()(Time* time) const;
  };

  /// Both ends stay open in both processes.
  struct Pipe {
    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();
    int ends[2]{};
  };

  static Time* makeSharedTime();
  void serve() const;

  std::unique_ptr<Time, Unmap> nowMs_{makeSharedTime()};
  /// Orders to the server, one a line, each answered by a line on `done_`.
  Pipe orders_;
  Pipe done_;
  ReadyPipe ready_;
  ChildProcess process_;
  int port_;
};

}  // namespace vaxo::bench
