/*
 * Reads, writes and fingerprints whole files for the baker.
 */
#include "baker/files.h"

#include <fstream>
#include <stdexcept>

namespace vaxo::baker {

namespace fs = std::filesystem;

// Setting the lowest bit keeps the result from ever being kAbsent, which is 0.
Fingerprint fingerprint(std::string_view bytes) { return std::hash<std::string_view>{}(bytes) | 1; }

Fingerprint fileFingerprint(const fs::path& file) {
  const auto bytes = readFile(file);
  return bytes ? fingerprint(*bytes) : kAbsent;
}

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  // Fails if the file has become shorter since its size was taken.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so the check below also catches errors of the last write.
  stream.close();
  if (!stream) throw std::runtime_error("can't write " + file.string());
  // The partial file lies in the same folder, so the rename can replace the old file in one step.
  fs::rename(partial, file);
}

}  // namespace vaxo::baker
