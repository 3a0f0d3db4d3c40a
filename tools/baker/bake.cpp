/*
 * Brings a resource folder up to date by running the sources whose inputs changed and writing the
 * outputs whose values changed. The last bake's manifest is compared with the present
 * fingerprints, changed sources run in parallel, and new values wait in `pending_` until each
 * output's owner is known. The steps of `run` build on one another, so their order matters. Worker
 * threads fill only their own slots; the shared maps change only between the parallel parts.
 */
#include "baker/bake.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "baker/outputs.h"
#include "baker/sources.h"

namespace vaxo::baker {
namespace {

namespace fs = std::filesystem;

/// What is remembered of a source between bakes. Without inputs it must be run again.
struct Record {
  Fingerprints inputs;
  // Fingerprints of the dumped values, not of the files: on disk an output is only checked for
  // being there.
  Fingerprints outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, inputs, outputs)

/// Records by source.
using Manifest = std::map<std::string, Record>;

/// Calls `work` for each index on all cores, and returns what each call threw, if anything.
std::vector<std::string> inParallel(std::size_t count,
                                    const std::function<void(std::size_t)>& work) {
  std::vector<std::string> errors(count);
  std::atomic<std::size_t> next = 0;
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers(std::min(count, cores));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic counter hands out each index once, and a worker ends when it draws one past the
      // range. Three items on eight cores get three workers.
      for (std::size_t index = next++; index < count; index = next++) {
        try {
          work(index);
        } catch (const std::exception& error) {
          errors[index] = error.what();
        }
      }
    });
  }
  // Joins the threads, so that all errors are in place before the vector is returned.
  workers.clear();
  return errors;
}

class Bake {
 public:
  Bake(const fs::path& content, const fs::path& res, Fingerprint bakerVersion)
      : content_(content),
        res_(res),
        manifestFile_(res.string() + ".manifest.json"),
        bakerVersion_(bakerVersion) {}

  BakeReport run() {
    loadManifest_();
    evaluateChangedSources_();
    assignOutputs_();
    writeChangedOutputs_();
    removeOrphans_();
    // `evaluateChangedSources_` adds an empty record to `previous_` for each new source, so the
    // sizes differ just when a source has disappeared.
    if (report_.evaluated > 0 || manifest_.size() != previous_.size()) saveManifest_();
    return report_;
  }

 private:
  void loadManifest_() {
    try {
      const auto saved = nlohmann::json::parse(readFile(manifestFile_).value_or(""));
      const bool sameBaker = saved.at("baker") == bakerVersion_;
      previous_ = saved.at("sources").get<Manifest>();
      for (auto& [source, record] : previous_) {
        for (auto& [output, print] : record.outputs) {
          if (sameBaker && isOnDisk_(output)) continue;
          // No real fingerprint equals kAbsent, so `accept_` will see this output as changed;
          // without inputs, its source is sure to run.
          print = kAbsent;
          record.inputs.clear();
        }
      }
    } catch (const nlohmann::json::exception&) {
      // Without a readable manifest everything is baked.
      previous_.clear();
    }
  }

  void saveManifest_() const {
    const nlohmann::json saved{{"baker", bakerVersion_}, {"sources", manifest_}};
    writeFile(manifestFile_, saved.dump());
  }

  bool isOnDisk_(const std::string& output) const {
    return std::ranges::all_of(filesOfOutput(res_ / output),
                               [](const fs::path& file) { return fs::exists(file); });
  }

  bool isCurrent_(const Record& record) {
    for (const auto& [input, print] : record.inputs) {
      // Remembered for the whole bake, so an input that several sources share is read once.
      if (!inputsNow_.contains(input)) inputsNow_[input] = fileFingerprint(content_ / input);
      if (inputsNow_[input] != print) return false;
    }
    return !record.inputs.empty();
  }

  void fail_(const std::string& source, const std::string& reason) {
    report_.errors.push_back(fmt::format("{}: error: {}", (content_ / source).string(), reason));
    manifest_[source].inputs.clear();
  }

  void evaluateChangedSources_() {
    std::vector<std::string> changed;
    for (const std::string& source : findSources(content_)) {
      // Starts from the last record. If the source then fails to run, it still claims its old
      // outputs, and `removeOrphans_` leaves them alone.
      manifest_[source] = previous_[source];
      if (!isCurrent_(manifest_[source])) changed.push_back(source);
    }
    report_.evaluated = static_cast<int>(changed.size());

    std::vector<Evaluation> results(changed.size());
    const auto errors = inParallel(
        changed.size(), [&](std::size_t i) { results[i] = evaluateSource(content_, changed[i]); });
    for (std::size_t i = 0; i < changed.size(); ++i) {
      if (errors[i].empty()) {
        accept_(changed[i], std::move(results[i]));
      } else {
        fail_(changed[i], errors[i]);
      }
    }
  }

  void accept_(const std::string& source, Evaluation evaluation) {
    Record& record = manifest_[source] = {.inputs = std::move(evaluation.inputs)};
    const Fingerprints& baked = previous_[source].outputs;
    for (auto& [output, value] : evaluation.outputs) {
      const Fingerprint print = record.outputs[output] = fingerprint(value.dump());
      // A source may have to run and still give the same value as last time; that output isn't
      // written again.
      if (!baked.contains(output) || baked.at(output) != print) pending_[output] = std::move(value);
    }
  }

  /// Finds each output's source. A path that two sources claim is left as it is.
  void assignOutputs_() {
    for (auto& [source, record] : manifest_) {
      for (const auto& [output, print] : record.outputs) {
        // Sources come in name order. If a and b both make x.png, a is the owner and b gets the
        // error, x.png isn't written, and both run again next time. It stays in `sourceOf_`, so a
        // file from an earlier bake isn't removed. The calls below change only existing keys of
        // `manifest_`, which keeps the loops' iterators valid.
        const auto [owner, isFirst] = sourceOf_.emplace(output, source);
        if (isFirst) continue;
        fail_(source, fmt::format("{} is also made by {}", output, owner->second));
        pending_.erase(output);
        forget_(source, output);
        forget_(owner->second, output);
      }
    }
  }

  /// Makes the next bake try this output again.
  void forget_(const std::string& source, const std::string& output) {
    // Both steps are needed: without inputs the source runs again, and the absent fingerprint
    // makes `accept_` queue the output even if its value is the same.
    manifest_[source].inputs.clear();
    manifest_[source].outputs[output] = kAbsent;
  }

  void writeChangedOutputs_() {
    std::vector<std::string> outputs;
    outputs.reserve(pending_.size());
    for (const auto& [output, value] : pending_) outputs.push_back(output);

    const auto errors = inParallel(outputs.size(), [&](std::size_t i) {
      writeOutput(res_ / outputs[i], pending_.at(outputs[i]));
    });
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      if (errors[i].empty()) {
        ++report_.written;
        continue;
      }
      // Always found, because a pending output also stands in its source's record, which
      // `assignOutputs_` has gone through.
      const std::string& source = sourceOf_.at(outputs[i]);
      fail_(source, fmt::format("{}: {}", outputs[i], errors[i]));
      forget_(source, outputs[i]);
    }
  }

  void removeOrphans_() {
    for (const auto& [source, record] : previous_) {
      for (const auto& [output, print] : record.outputs) {
        // Asks whether any source claims the output now, so one that moved from one source to
        // another is kept.
        if (sourceOf_.contains(output)) continue;
        for (const fs::path& file : filesOfOutput(res_ / output)) fs::remove(file);
        // Counts outputs, not files: a picture and its dense twin count as one.
        ++report_.removed;
      }
    }
  }

  const fs::path content_;
  const fs::path res_;
  const fs::path manifestFile_;
  const Fingerprint bakerVersion_;

  Manifest previous_;
  Manifest manifest_;
  Fingerprints inputsNow_;
  std::map<std::string, std::string> sourceOf_;
  std::map<std::string, nlohmann::json> pending_;
  BakeReport report_;
};

}  // namespace

BakeReport bake(const fs::path& content, const fs::path& res, Fingerprint bakerVersion) {
  return Bake(content, res, bakerVersion).run();
}

}  // namespace vaxo::baker
