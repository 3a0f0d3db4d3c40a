#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The program's log, on standard error. Secrets never go here.
namespace vaxo::log {

enum class Level { kInfo, kWarning, kError };

void write(Level level, std::string_view line);
/// Lines below this level are dropped.
void setThreshold(Level level);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vaxo::log
