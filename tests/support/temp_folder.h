/*
 * Gives a test its own uniquely named folder, fills it with files on request and deletes it with
 * the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vaxo {

/// A fresh folder that goes with the test.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vaxo-test-XXXXXX";
    // `mkdtemp` replaces the six X in place, so it needs a writable string.
    path_ = mkdtemp(name.data());
  }
  // A copy would delete the same folder twice.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // With the error code, cleaning up does not throw.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  void write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace vaxo
