#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "baker/files.h"

namespace vaxo::baker {

/// Fingerprints by relative path.
using Fingerprints = std::map<std::string, Fingerprint>;

/// What a source came to.
struct Evaluation {
  /// The files below the content folder that were read, or looked for in vain.
  Fingerprints inputs;
  /// Values by their paths below the resource folder.
  std::map<std::string, nlohmann::json> outputs;
};

/// The `.jsonnet` files below the content folder that are baked, as sorted relative paths.
std::vector<std::string> findSources(const std::filesystem::path& content);

/// Throws with Jsonnet's own message when the source is faulty.
Evaluation evaluateSource(const std::filesystem::path& content, const std::string& source);

}  // namespace vaxo::baker
