/*
 * Runs work in forked children, measures them from outside through their processor clock and
 * /proc, and lets them report a number through a pipe. The child's life is tied to its object: the
 * destructor ends it and waits for it.
 */
#include "bench/child_process.h"

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaxo::bench {

ChildProcess::ChildProcess(const std::function<void()>& body) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start a process");
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);
  try {
    body();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // The child must not return into the parent's code, nor run its exit handlers. A body that
  // merely returns therefore counts as a failure too.
  _exit(EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
  kill(id_, SIGTERM);
  // Reaps the child, which would otherwise stay behind as a zombie.
  waitpid(id_, nullptr, 0);
}

void ChildProcess::execute(std::vector<std::string> command) {
  // The descriptor itself closes on exec, while the copies made by dup2 stay open.
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);

  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // Returns only when the program can't be started.
  execvp(arguments[0], arguments.data());
}

double ChildProcess::processorSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the measured process has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

namespace {

double megabytesIn(const std::string& file, std::string_view label) {
  std::ifstream lines(file);
  double kilobytes = 0;
  for (std::string word; lines >> word;) {
    // The number is the word after the label: "VmHWM: 20480 kB" gives 20.
    if (word == label && lines >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the measured process has ended");
}

}  // namespace

double ChildProcess::peakResidentMegabytes() const {
  return megabytesIn(fmt::format("/proc/{}/status", id_), "VmHWM:");
}

double ChildProcess::proportionalMegabytes() const {
  return megabytesIn(fmt::format("/proc/{}/smaps_rollup", id_), "Pss:");
}

ReadyPipe::ReadyPipe() {
  if (pipe(ends_) != 0) throw std::runtime_error("cannot make a pipe");
}

ReadyPipe::~ReadyPipe() {
  for (const int end : ends_) {
    if (end >= 0) close(end);
  }
}

int ReadyPipe::await(const std::string& childName, const std::function<void()>& meanwhile) {
  // Without its last writer the pipe tells when the child has ended.
  if (ends_[1] >= 0) close(std::exchange(ends_[1], -1));
  // A child's end also wakes poll, so this can't spin forever on a dead one. Without `meanwhile`
  // the read below simply blocks.
  for (pollfd end{.fd = ends_[0], .events = POLLIN}; meanwhile && poll(&end, 1, 0) == 0;) {
    meanwhile();
  }
  std::string line;
  // Byte by byte, so that a number sent right after this one stays in the pipe for the next call.
  for (char next = 0; read(ends_[0], &next, 1) == 1; line += next) {
    if (next == '\n') return std::stoi(line);
  }
  throw std::runtime_error(childName + " did not start");
}

}  // namespace vaxo::bench
