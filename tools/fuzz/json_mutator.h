#pragma once

#include <random>
#include <string>

#include "engine/core/json.h"

namespace vaxo {

/// The document's text with one value in it dropped, repeated, retyped or made absurd. The result
/// is still JSON, so it gets past the parser to the code that reads it.
std::string mutateJson(const Json& document, std::mt19937& chance);

}  // namespace vaxo
