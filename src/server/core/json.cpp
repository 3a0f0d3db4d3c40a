/*
 * Loads a JSON file through a binary stream, reporting an unreadable file by name and leaving
 * syntax errors to the parser's own exception.
 */
#include "server/core/json.h"

#include <fstream>
#include <stdexcept>

namespace vaxo::server {

Json readJsonFile(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error("cannot read " + file.string());
  return Json::parse(input);
}

}  // namespace vaxo::server
