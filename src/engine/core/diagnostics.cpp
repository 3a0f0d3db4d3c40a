/*
 * Logs errors and missing resources and, while a `Diagnostics` is running, also remembers them in
 * its lists. A `ProgrammingError` captures bare addresses when it is built, and they are turned
 * into names only when `reportError` asks for the trace.
 */
#include "engine/core/diagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

#include "engine/core/log.h"

namespace vaxo {
namespace {

constexpr int kTraceDepth = 32;
/// A fault that repeats all night must not fill the memory.
constexpr std::size_t kMostRemembered = 200;

}  // namespace

ProgrammingError::ProgrammingError(const std::string& message)
    : std::logic_error(message), frames_(kTraceDepth) {
  // `backtrace` returns how many addresses it filled in, so the vector shrinks to the real depth.
  frames_.resize(backtrace(frames_.data(), kTraceDepth));
}

std::string ProgrammingError::trace() const {
  // The names come in one malloc'd block, so a single `free` releases them all. If it is null, the
  // trace is empty.
  const std::unique_ptr<char*, decltype(&std::free)> names(
      backtrace_symbols(frames_.data(), static_cast<int>(frames_.size())), &std::free);
  std::string lines;
  // Frame 0 is the constructor itself.
  for (std::size_t i = 1; names && i < frames_.size(); ++i) {
    lines += fmt::format("    {}\n", names.get()[i]);
  }
  return lines;
}

void reportError(const std::exception& error) {
  const std::string rule(40, '-');
  const auto* ours = dynamic_cast<const ProgrammingError*>(&error);
  log::error("\n{}\nERROR: {}\n{}{}", rule, error.what(), ours ? ours->trace() : "", rule);

  if (!Diagnostics::running()) return;
  auto& errors = Diagnostics::current().errors;
  if (errors.size() < kMostRemembered) errors.emplace_back(error.what());
}

void reportMissing(const std::string& path) {
  if (Diagnostics::running()) {
    auto& missing = Diagnostics::current().missing;
    // A remembered path is not logged again; with no `Diagnostics` running, each report is logged.
    if (std::ranges::find(missing, path) != missing.end()) return;
    if (missing.size() < kMostRemembered) missing.push_back(path);
  }
  log::warn("resource missing or unreadable: {}", path);
}

}  // namespace vaxo
