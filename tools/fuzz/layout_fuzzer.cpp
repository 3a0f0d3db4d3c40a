// Any text as a layout file, whose nodes are then touched and drawn.

#include <fstream>

#include "fuzz/fuzzer.h"
#include "layout_loader/layout_loader.h"

namespace vaxo::fuzz {
namespace {

namespace fs = std::filesystem;

/// A resource root that holds the input beside the baked pictures and fonts.
fs::path makeRoot() {
  const fs::path root = Resources::defaultRoot().parent_path() / "layout-root";
  fs::remove_all(root);
  fs::create_directory(root);
  fs::create_directory_symlink(Resources::defaultRoot() / "VAXO_ALL", root / "VAXO_ALL");
  return root;
}

}  // namespace

void run(std::string_view input) {
  static const fs::path root = makeRoot();
  static Screen screen(root);

  std::ofstream(root / "input.json", std::ios::binary) << input;
  if (auto layout = LayoutLoader::load("input.json"); layout.root) {
    screen.tryOut(std::move(layout.root));
  }
}

}  // namespace vaxo::fuzz
