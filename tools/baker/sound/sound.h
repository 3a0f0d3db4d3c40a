#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vaxo::baker {

/// The WAV file of a score, whose fields are those of `Score`. Throws when the score is faulty.
std::string renderSound(const nlohmann::json& score);

}  // namespace vaxo::baker
