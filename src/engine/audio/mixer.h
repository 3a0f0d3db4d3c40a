#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include <SDL_mixer.h>

#include "engine/audio/audio.h"

namespace vaxo {

/// The open sound device behind `Audio`. Calls that take a file give false when it can't be read.
class Mixer {
 public:
  /// Null when the machine has no sound device.
  static std::unique_ptr<Mixer> open();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  bool playMusic(const std::filesystem::path& file, bool loop);
  void stopMusic();
  void pauseMusic();

  bool load(const std::filesystem::path& file);
  bool play(const std::filesystem::path& file, EffectHandle handle);
  void stop(EffectHandle handle);
  void unload(const std::filesystem::path& file);

 private:
  static constexpr int kChannels = 16;

  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  Mixer() = default;

  std::unique_ptr<Mix_Music, Free> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> effects_;
  /// What each channel played last. Channels are reused, so a channel's number is no handle.
  std::array<EffectHandle, kChannels> lastPlayed_{};
};

}  // namespace vaxo
