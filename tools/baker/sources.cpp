/*
 * Finds the Jsonnet sources below the content folder and evaluates them one at a time into JSON
 * values by output path. Each evaluation gets its own interpreter, which writes a fingerprint for
 * every file it reads or misses straight into the result's inputs. The source's folder then
 * decides whether its value is one output or an object of several.
 */
#include "baker/sources.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libjsonnet.h>
}

namespace vaxo::baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceFolders[] = {"layouts",    "tables", "art",
                                               "animations", "sounds", "samples"};

/// One run of Jsonnet, which notes the files that it reads.
class Interpreter {
 public:
  // Both references are kept, so the path and the map must outlive the interpreter. The callback
  // gets `this`, so the object must also stay where it is.
  Interpreter(const fs::path& content, Fingerprints& inputs) : content_(content), inputs_(inputs) {
    // With its default limits the collector takes most of a run's time.
    jsonnet_gc_min_objects(vm_.get(), 200'000);
    jsonnet_gc_growth_trigger(vm_.get(), 3);
    jsonnet_max_stack(vm_.get(), 5000);
    jsonnet_import_callback(vm_.get(), onImport_, this);
  }

  nlohmann::json run(const std::string& source) {
    // Going through read_ makes the source itself one of the inputs.
    const auto code = read_(source);
    if (!code) throw std::runtime_error("can't be read");

    int failed = 0;
    char* answer = jsonnet_evaluate_snippet(vm_.get(), source.c_str(), code->c_str(), &failed);
    // The same buffer holds either the JSON or the error message, and it is copied before
    // Jsonnet's memory is given back.
    const std::string text = answer;
    jsonnet_realloc(vm_.get(), answer, 0);
    if (failed) throw std::runtime_error(text.substr(0, text.find_last_not_of("\n\t") + 1));
    return nlohmann::json::parse(text);
  }

 private:
  static char* onImport_(void* context, const char* beside, const char* name, char** found,
                         int* success) {
    auto& self = *static_cast<Interpreter*>(context);
    // For "a.libsonnet" imported by tables/x.jsonnet this tries tables/a.libsonnet, a.libsonnet
    // and layouts/a.libsonnet. The misses are recorded too, since a file that appears there later
    // would win. Normal paths give each file a single key.
    for (const fs::path folder : {beside, "", "layouts"}) {
      const std::string file = (folder / name).lexically_normal();
      if (const auto text = self.read_(file)) {
        *found = self.handOver_(file);
        *success = 1;
        return self.handOver_(*text);
      }
    }
    *success = 0;
    // On failure Jsonnet takes the returned text as the error message.
    return self.handOver_("it is neither beside the file nor in content/ or content/layouts/");
  }

  std::optional<std::string> read_(const std::string& file) {
    auto text = readFile(content_ / file);
    inputs_[file] = text ? fingerprint(*text) : kAbsent;
    return text;
  }

  /// A copy that Jsonnet will free.
  char* handOver_(const std::string& text) {
    return std::strcpy(jsonnet_realloc(vm_.get(), nullptr, text.size() + 1), text.c_str());
  }

  const fs::path& content_;
  Fingerprints& inputs_;
  std::unique_ptr<JsonnetVm, decltype(&jsonnet_destroy)> vm_{jsonnet_make(), jsonnet_destroy};
};

// Besides absolute paths and those that climb out, this refuses spellings that aren't normal, such
// as "a//b" or "a/../b", so one file can't have two keys. An empty path fails at has_filename,
// before begin() is dereferenced.
bool staysInside(const fs::path& output) {
  return output.is_relative() && output.has_filename() && *output.begin() != ".." &&
         output.native() == output.lexically_normal().native();
}

}  // namespace

std::vector<std::string> findSources(const fs::path& content) {
  std::vector<std::string> sources;
  for (const std::string_view folder : kSourceFolders) {
    if (!fs::is_directory(content / folder)) continue;
    for (const fs::path& file : fs::recursive_directory_iterator(content / folder)) {
      if (file.extension() == ".jsonnet") sources.push_back(file.lexically_relative(content));
    }
  }
  // Directories are walked in no particular order.
  std::ranges::sort(sources);
  return sources;
}

Evaluation evaluateSource(const fs::path& content, const std::string& source) {
  Evaluation evaluation;
  nlohmann::json value = Interpreter(content, evaluation.inputs).run(source);

  // The stem drops subfolders as well: tables/a/b.jsonnet becomes db/b.json.
  const std::string name = fs::path(source).stem();
  if (source.starts_with("layouts/")) {
    evaluation.outputs["VAXO_ALL/" + name + ".json"] = std::move(value);
  } else if (source.starts_with("tables/")) {
    evaluation.outputs["db/" + name + ".json"] = std::move(value);
  } else if (source.starts_with("samples/")) {
    evaluation.outputs["samples/" + name + ".json"] = std::move(value);
  } else if (value.is_object()) {
    for (auto& [path, output] : value.get_ref<nlohmann::json::object_t&>()) {
      if (!staysInside(path)) throw std::runtime_error(path + " is not a plain path below res");
      evaluation.outputs[path] = std::move(output);
    }
  } else {
    throw std::runtime_error("must evaluate to an object of paths and their values");
  }
  return evaluation;
}

}  // namespace vaxo::baker
