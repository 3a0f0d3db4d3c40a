#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace vaxo {

namespace fs = std::filesystem;

namespace {

fs::path asFolder(std::string_view folder) { return (fs::path(folder) / "").lexically_normal(); }

bool staysInside(const fs::path& normal) {
  return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

}  // namespace

fs::path Resources::defaultRoot() { return fs::canonical("/proc/self/exe").parent_path() / "res"; }

Resources::Resources(fs::path root) : root_(std::move(root)) {}

bool Resources::addSearchPath(std::string_view folder) {
  const fs::path path = asFolder(folder);
  if (std::ranges::find(searchPaths_, path) != searchPaths_.end()) return false;
  searchPaths_.push_back(path);
  return true;
}

void Resources::removeSearchPath(std::string_view folder) {
  std::erase(searchPaths_, asFolder(folder));
}

std::optional<std::string> Resources::resolve(std::string_view path) const {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  for (const auto& folder : searchPaths_) {
    const fs::path candidate = (folder / path).lexically_normal();
    std::error_code unreadable;
    if (staysInside(candidate) && fs::is_regular_file(root_ / candidate, unreadable)) {
      return candidate.string();
    }
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::locate(std::string_view path) const {
  const auto resolved = resolve(path);
  if (!resolved) return std::nullopt;
  return root_ / *resolved;
}

std::optional<std::string> Resources::read(std::string_view path) const {
  const auto file = locate(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::optional<Json> Resources::readJson(std::string_view path) const {
  const auto text = read(path);
  auto json = text ? Json::parse(*text) : std::nullopt;
  if (!json) log::warn("{} {}", path, text ? "is not valid JSON" : "can't be read");
  return json;
}

}  // namespace vaxo
