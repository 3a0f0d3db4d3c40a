/*
 * Picks a writer by the extension of an output file and turns the JSON value into that file's
 * bytes. A table pairs extensions with writers, and `filesOfOutput` tells callers which files
 * result, so the two must agree when a kind is added.
 */
#include "baker/outputs.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "baker/files.h"
#include "baker/picture.h"
#include "baker/sound/sound.h"

namespace vaxo::baker {
namespace {

namespace fs = std::filesystem;

fs::path denseTwin(const fs::path& picture) {
  return picture.parent_path() / (picture.stem().string() + "@2x.png");
}

void writePicture(const fs::path& file, const nlohmann::json& svg) {
  if (!svg.is_string()) throw std::runtime_error("a picture's value must be SVG text");
  // Both sizes are rendered before either is written, so a faulty drawing leaves the earlier files
  // alone.
  const Picture picture = renderPicture(svg.get_ref<const std::string&>());
  writeFile(file, picture.plain);
  writeFile(denseTwin(file), picture.dense);
}

void writeJson(const fs::path& file, const nlohmann::json& value) { writeFile(file, value.dump()); }

void writeSound(const fs::path& file, const nlohmann::json& score) {
  writeFile(file, renderSound(score));
}

struct OutputKind {
  std::string_view extension;
  void (*write)(const fs::path& file, const nlohmann::json& value);
};

constexpr OutputKind kOutputKinds[] = {
    {".png", writePicture},
    {".wav", writeSound},
    {".json", writeJson},
    {".ExportJson", writeJson},
};

}  // namespace

void writeOutput(const fs::path& file, const nlohmann::json& value) {
  for (const OutputKind& kind : kOutputKinds) {
    // The comparison is exact: .PNG isn't .png, and only the part from the last dot counts.
    if (file.extension() == kind.extension) return kind.write(file, value);
  }
  throw std::runtime_error("no kind of output has this extension");
}

std::vector<fs::path> filesOfOutput(const fs::path& file) {
  if (file.extension() == ".png") return {file, denseTwin(file)};
  return {file};
}

}  // namespace vaxo::baker
