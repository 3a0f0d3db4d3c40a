/*
 * Notes requests in the CallRecord, finds the file and hands it to the mixer. Without a mixer the
 * notes and the search for files go on, so a missing file is reported on a silent machine too.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/call_record.h"
#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

void note(const char* method, std::vector<RecordedCall::Argument> args = {}) {
  CallRecord::note({"audio", method, std::move(args)});
}

/// Hands the resource's file to `use`, and reports it when it is missing or `use` can't read it.
void withFile(const std::string& path, const auto& use) {
  const auto file = Resources::current().locate(path);
  if (!file || !use(*file)) reportMissing(path);
}

}  // namespace

Audio::Audio(bool openDevice) : mixer_(openDevice ? Mixer::open() : nullptr) {}

// Defined here because deleting the mixer needs the complete Mixer type, which the header only
// declares.
Audio::~Audio() = default;

void Audio::playMusic(const std::string& path, bool loop) {
  note("playMusic", {path, loop});
  // Without a mixer, a file that was found counts as played.
  withFile(path, [&](const auto& file) { return !mixer_ || mixer_->playMusic(file, loop); });
}

void Audio::stopMusic() {
  note("stopMusic");
  if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
  note("pauseMusic");
  if (mixer_) mixer_->pauseMusic();
}

void Audio::preloadEffect(const std::string& path) {
  note("preloadEffect", {path});
  withFile(path, [&](const auto& file) { return !mixer_ || mixer_->load(file); });
}

EffectHandle Audio::playEffect(const std::string& path) {
  note("playEffect", {path});
  // Counting before use makes the first handle 1, so 0 stays free for kNone. The caller gets a
  // handle even when the effect can't be played.
  const EffectHandle handle{++effectsPlayed_};
  withFile(path, [&](const auto& file) { return !mixer_ || mixer_->play(file, handle); });
  return handle;
}

void Audio::stopEffect(EffectHandle handle) {
  if (handle == EffectHandle::kNone) return;
  note("stopEffect", {static_cast<std::int64_t>(handle)});
  if (mixer_) mixer_->stop(handle);
}

void Audio::unloadEffect(const std::string& path) {
  note("unloadEffect", {path});
  if (!mixer_) return;
  if (const auto file = Resources::current().locate(path)) mixer_->unload(*file);
}

}  // namespace vaxo
