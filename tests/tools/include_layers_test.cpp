// The layers of docs/architecture.md, as the includes of src/ must keep them.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vaxo {
namespace {

namespace fs = std::filesystem;

/// The client's layers from the bottom up. A file may include its own layer and those below.
constexpr std::array<std::string_view, 11> kClientLayers = {
    "engine", "layout_loader",  "app/config",  "app/tools", "app/model", "app",
    "app/ui", "app/controller", "app/dialogs", "app/pages", "app/scenes"};
/// The local server shares no code with the client.
constexpr std::string_view kServer = "server";

/// The layer of a path below src/, or of an include: the longest layer that begins it.
std::optional<std::string_view> layerOf(std::string_view path) {
  if (path.starts_with(kServer) && path.substr(kServer.size()).starts_with("/")) return kServer;
  std::optional<std::string_view> found;
  for (const std::string_view layer : kClientLayers) {
    if (path.starts_with(layer) && path.substr(layer.size()).starts_with("/") &&
        (!found || layer.size() > found->size())) {
      found = layer;
    }
  }
  return found;
}

/// The feature of a path in app/pages: "pets" for app/pages/pets/pet_bag_page.cpp.
std::string featureOf(std::string_view path) {
  path.remove_prefix(std::string_view("app/pages/").size());
  return std::string(path.substr(0, path.find('/')));
}

/// Why `file` may not include `included`, both relative to src/; empty where it may.
std::string offence(std::string_view file, std::string_view included) {
  const auto from = layerOf(file);
  const auto to = layerOf(included);
  if (!from || !to) return "";
  if ((*from == kServer) != (*to == kServer)) return "the server and the client share no code";
  if (*from == kServer) return "";
  const auto rank = [](std::string_view layer) {
    return std::ranges::find(kClientLayers, layer) - kClientLayers.begin();
  };
  if (rank(*to) > rank(*from)) return "it goes up from " + std::string(*from);
  if (*from == "app/pages" && *to == "app/pages" && featureOf(file) != featureOf(included)) {
    return "one feature's pages include another's: open them through app/routes.h";
  }
  return "";
}

TEST(IncludeLayers, TheRuleTellsUpFromDown) {
  const struct {
    const char* file;
    const char* included;
    bool allowed;
  } cases[] = {
      {"app/model/player.cpp", "engine/core/json.h", true},
      {"app/model/player.cpp", "app/config/config.h", true},
      {"app/model/player.cpp", "app/ui/msg_box.h", false},
      {"app/model/player.cpp", "app/my_app.h", false},
      {"app/ui/msg_box.cpp", "app/my_app.h", true},
      {"engine/render/layer.cpp", "layout_loader/loader.h", false},
      {"app/pages/pets/pet_bag_page.cpp", "app/pages/pets/pet_sheet.h", true},
      {"app/pages/pets/pet_bag_page.cpp", "app/pages/equipment/suits.h", false},
      {"app/pages/pets/pet_bag_page.cpp", "app/scenes/main_scene.h", false},
      {"app/scenes/main_scene.cpp", "app/pages/hub/role_summary.h", true},
      {"server/rules/bag.cpp", "server/model/role.h", true},
      {"server/rules/bag.cpp", "engine/core/json.h", false},
      {"app/controller/game_logic.cpp", "server/local_server.h", false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(offence(each.file, each.included).empty(), each.allowed)
        << each.file << " including " << each.included;
  }
}

TEST(IncludeLayers, NoSourceIncludesAboveItsLayer) {
  const fs::path sources = VAXO_SOURCES;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> offences;
  int filesRead = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    ++filesRead;
    const std::string file = fs::relative(entry.path(), sources).generic_string();
    std::ifstream stream(entry.path());
    for (std::string line; std::getline(stream, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      if (const std::string why = offence(file, match[1].str()); !why.empty()) {
        offences.push_back(file + " includes " + match[1].str() + ": " + why);
      }
    }
  }
  EXPECT_GT(filesRead, 100) << "the sources were not found in " << sources;
  EXPECT_THAT(offences, testing::IsEmpty());
}

}  // namespace
}  // namespace vaxo
