/*
 * Runs the local server in a forked process and steers it from the client's side. The clock is a
 * number in shared memory, which the server reads whenever it wants the time. Orders and their
 * answers go through two pipes, a line for each, and the port comes back once through a third
 * channel at the start.
 */
#include "bench/separate_server.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "bench/belongings.h"
#include "driver/driver.h"
#include "engine/core/resources.h"

namespace vaxo::bench {
namespace {

std::string readLine(int from) {
  std::string line;
  // Reads byte by byte, so that nothing beyond the line's end is taken from the pipe and lost to
  // the next call.
  for (char next = 0; read(from, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  throw std::runtime_error("the local server has ended");
}

void writeAll(int to, const std::string& text) {
  if (write(to, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("the local server has ended");
  }
}

}  // namespace

SeparateServer::Pipe::Pipe() {
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
}

SeparateServer::Pipe::~Pipe() {
  for (const int end : ends) close(end);
}

void SeparateServer::Unmap::operator()(Time* time) const { munmap(time, sizeof *time); }

SeparateServer::Time* SeparateServer::makeSharedTime() {
  // MAP_SHARED keeps the page common to both processes after the fork. In ordinary memory, the
  // server would go on seeing the time at which it was forked.
  void* page =
      mmap(nullptr, sizeof(Time), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw std::bad_alloc();
  return new (page) Time(static_cast<std::int64_t>(DriverOptions::kDefaultTime * 1000));
}

// Members are made in the order of their declaration: the clock and the pipes have to exist before
// process_ forks, and port_ waits for what that process sends.
SeparateServer::SeparateServer()
    : process_([this] { serve(); }), port_(ready_.await("the local server")) {}

void SeparateServer::serve() const {
  server::LocalServer server({.res = Resources::defaultRoot(),
                              .sample = "veteran",
                              .seed = 1,
                              .nowMs = [this] { return nowMs_->load(); },
                              .cheapPasswordHashing = true});
  // Sent only once the server is made, so the waiting constructor doesn't return before that.
  dprintf(ready_.writingEnd(), "%d\n", server.port());
  for (;;) {
    const std::string order = readLine(orders_.ends[0]);
    const auto tab = order.find('\t');
    // "10\tname" has its tab at 2, which gives 10 times for the role "name". The namespace is
    // spelled out because the member of the same name would hide the function.
    bench::multiplyBelongings(server, order.substr(tab + 1), std::stoi(order.substr(0, tab)));
    writeAll(done_.ends[1], "\n");
  }
}

void SeparateServer::multiplyBelongings(const std::string& role, int times) {
  writeAll(orders_.ends[1], fmt::format("{}\t{}\n", times, role));
  // Waits for the answer. Answers don't say which order they belong to, so orders have to be given
  // one at a time.
  readLine(done_.ends[0]);
}

}  // namespace vaxo::bench
