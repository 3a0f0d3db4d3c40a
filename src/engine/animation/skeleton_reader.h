#pragma once

#include "engine/animation/skeleton.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo {

/// Reads the document of an ".ExportJson" file, or says what is wrong with it.
Result<Skeleton> readSkeleton(const Json& document);

}  // namespace vaxo
