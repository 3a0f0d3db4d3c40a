#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vaxo::bench {

/// A process that ends with this object, or with its parent.
class ChildProcess {
 public:
  /// Forks, and runs `body` in the child.
  explicit ChildProcess(const std::function<void()>& body);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// For a body: turns the child into that program, with its output thrown away.
  static void execute(std::vector<std::string> command);

  /// These two cover all its threads, and throw when it has ended.
  double processorSeconds() const;
  double peakResidentMegabytes() const;
  /// Its own pages, and its share of those that it shares with other processes.
  double proportionalMegabytes() const;

 private:
  pid_t id_;
};

/// Lets a child that has become ready tell its parent a number, such as its port.
class ReadyPipe {
 public:
  ReadyPipe();
  ReadyPipe(const ReadyPipe&) = delete;
  ReadyPipe& operator=(const ReadyPipe&) = delete;
  ~ReadyPipe();

  /// The descriptor to which the child writes the number and a line break.
  int writingEnd() const { return ends_[1]; }
  /// In the parent: the next number, calling `meanwhile` again and again until it comes. Throws
  /// when the child ends without a word.
  int await(const std::string& childName, const std::function<void()>& meanwhile = {});

 private:
  int ends_[2]{};
};

}  // namespace vaxo::bench
