#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/files.h"

namespace vaxo::baker {

struct BakeReport {
  int evaluated = 0;                ///< Sources that had to be run.
  int written = 0;                  ///< Outputs that were new or had changed.
  int removed = 0;                  ///< Outputs that no source makes any more.
  std::vector<std::string> errors;  ///< Each begins with the source at fault.
};

/// Brings the folder `res` up to date with the sources in `content`, doing only what their changes
/// call for. A faulty source doesn't hold up the others. What was baked is remembered in a file
/// beside `res`; everything is made again when `bakerVersion` differs from last time's.
BakeReport bake(const std::filesystem::path& content, const std::filesystem::path& res,
                Fingerprint bakerVersion);

}  // namespace vaxo::baker
