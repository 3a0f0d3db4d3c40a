#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace vaxo {

/// A mistake of ours, such as a missing layout, node or sound key. Never thrown for bad input.
class ProgrammingError : public std::logic_error {
 public:
  explicit ProgrammingError(const std::string& message);

  /// The calls that led to the error, from the failing function outward.
  std::string trace() const;

 private:
  std::vector<void*> frames_;
};

/// Remembers what went wrong in a run, so that tests can insist that nothing did.
class Diagnostics : public Service<Diagnostics> {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> missing;
};

/// Prints the error with its trace. The program goes on.
void reportError(const std::exception& error);

/// Logs a resource that was asked for and can't be found or read.
void reportMissing(const std::string& path);

/// Runs one callback of the frame loop, so that its failure doesn't take the others with it.
template <class F>
void runGuarded(F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    reportError(error);
  }
}

}  // namespace vaxo
