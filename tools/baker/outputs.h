#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vaxo::baker {

/// Turns a source's value into the file that `file`'s extension asks for. Throws when the
/// extension is unknown or the value is faulty. Several threads may call it at once.
void writeOutput(const std::filesystem::path& file, const nlohmann::json& value);

/// Every file that `writeOutput` makes for `file`: a picture comes with its dense twin.
std::vector<std::filesystem::path> filesOfOutput(const std::filesystem::path& file);

}  // namespace vaxo::baker
