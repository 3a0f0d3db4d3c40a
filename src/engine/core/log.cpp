#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace vaxo::log {
namespace {

spdlog::logger& logger() {
  static const auto instance = [] {
    auto made = spdlog::stderr_color_mt("client");
    made->set_pattern("%H:%M:%S %^%L%$ %v");
    return made;
  }();
  return *instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
  if (level == Level::kInfo) return spdlog::level::info;
  return level == Level::kWarning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void write(Level level, std::string_view line) { logger().log(toSpdlog(level), line); }

void setThreshold(Level level) { logger().set_level(toSpdlog(level)); }

}  // namespace vaxo::log
