#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vaxo::baker {

/// Tells whether something has changed since the last bake.
using Fingerprint = std::uint64_t;

/// The fingerprint of a file that doesn't exist, or of a result that must be made again.
inline constexpr Fingerprint kAbsent = 0;

Fingerprint fingerprint(std::string_view bytes);
Fingerprint fileFingerprint(const std::filesystem::path& file);

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Creates the folders on the way, and never leaves half a file behind. Throws on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vaxo::baker
