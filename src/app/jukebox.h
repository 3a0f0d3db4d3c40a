#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/json.h"

namespace vaxo {

/// Music, sound effects and tutorial voices by their keys in the audio table, with the player's
/// two switches. A key that the table lacks is a programming error.
class Jukebox {
 public:
  /// Restores the switches and preloads the sound effects.
  Jukebox();

  void playASound(std::string_view key) const;
  /// The music that is playing is not restarted. While music is off, the key is only remembered.
  void playBgMusic(std::string_view key, bool once = false);

  /// Stops the voice that is speaking and, given a key, plays that one whatever the switches say.
  void playGuideMaskASound(std::string_view key = {});
  /// The files of the tutorial voices; those of role creation only when asked for.
  std::vector<std::string> guideVoices(bool withRoleCreation) const;

  /// Each flips its switch and stores it.
  void setBgMusic();
  void setSound();
  bool getBgMusic() const { return isMusicOn; }
  bool getASound() const { return isSoundOn; }

 private:
  void restoreSwitches();
  void startMusic(bool once) const;

  Json audio_config;
  bool isMusicOn = true;
  bool isSoundOn = true;
  std::string bgMusic_;
  EffectHandle GuideMaskSound = EffectHandle::kNone;
  std::string GuideMaskFpath;
};

}  // namespace vaxo
