/*
 * Command line of the baker: checks the two folders, bakes one into the other, and reports errors
 * and counts.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "baker/bake.h"

namespace {

namespace fs = std::filesystem;

/// An absolute path without a closing slash.
fs::path folder(const char* argument) {
  // The empty part adds a closing slash where there is none, and parent_path then takes off just
  // that slash: both `out` and `out/` end in `/out`. `bake` appends the manifest's suffix to this
  // path, so a slash would put the manifest inside the folder.
  return (fs::absolute(argument) / "").lexically_normal().parent_path();
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace vaxo::baker;

  if (argc != 3 || !fs::is_directory(argv[1])) {
    fmt::print(stderr, "usage: vaxo-bake CONTENT_FOLDER RESOURCE_FOLDER\n");
    return EXIT_FAILURE;
  }

  // Any change to this program may change what it bakes.
  const Fingerprint version = fileFingerprint("/proc/self/exe");
  const BakeReport report = bake(folder(argv[1]), folder(argv[2]), version);

  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.evaluated > 0 || report.removed > 0) {
    fmt::print("Ran {} sources, wrote {} outputs, removed {}.\n", report.evaluated, report.written,
               report.removed);
  }
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "vaxo-bake: error: {}\n", error.what());
  return EXIT_FAILURE;
}
