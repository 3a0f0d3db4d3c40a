#pragma once

#include <memory>
#include <string>

#include "engine/core/service.h"

namespace vaxo {

class Mixer;

/// Names one playing of an effect. It is harmless to keep after the effect has ended.
enum class EffectHandle { kNone = 0 };

/// Background music and sound effects, by resource path. Every call is noted in the `CallRecord`
/// under the target "audio", and a file that can't be found is reported, with or without a device.
class Audio : public Service<Audio> {
 public:
  /// Runs silent when no device is wanted or none can be opened.
  explicit Audio(bool openDevice);
  ~Audio();

  /// Replaces the music that plays or is paused.
  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void pauseMusic();

  void preloadEffect(const std::string& path);
  /// Loads the effect first when it was not preloaded.
  EffectHandle playEffect(const std::string& path);
  void stopEffect(EffectHandle handle);
  void unloadEffect(const std::string& path);

 private:
  std::unique_ptr<Mixer> mixer_;
  int effectsPlayed_ = 0;
};

}  // namespace vaxo
