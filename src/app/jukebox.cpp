/*
 * Plays audio by looking keys up in db/AUDIO.json and passing the file paths to Audio. The two
 * switches are loaded from the settings at the start and stored at each flip. The key of the
 * background music is remembered even while music is off, so that switching it on can start the
 * right piece. Tutorial voices have a table of their own under "GuideMask" and take no notice of
 * the switches.
 */
#include "app/jukebox.h"

#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr auto kFirstRunKey = "kMoonbrooker_FirstVoice";
constexpr auto kMusicKey = "BGMUSIC";
constexpr auto kSoundKey = "SOUND";

Json entryOf(const Json& table, std::string_view key) {
  Json entry = table[key];
  if (!entry.present()) throw ProgrammingError("can not load name " + std::string(key));
  return entry;
}

// A missing path is only logged, unlike a missing key, for which entryOf throws.
std::optional<std::string> fileOf(const Json& entry, std::string_view key) {
  auto path = entry["path"].text();
  if (!path) log::warn("error:no background music [{}] can play!", key);
  return path;
}

void store(std::string_view key, bool on) {
  Settings::current().setBool(key, on);
  Settings::current().flush();
}

}  // namespace

// A table that can't be read becomes an empty one, so construction still succeeds.
Jukebox::Jukebox() : audio_config(Resources::current().readJson("db/AUDIO.json").value_or(Json())) {
  restoreSwitches();
  for (const auto& [key, entry] : audio_config.members()) {
    const auto path = entry["path"].text();
    if (path && entry["isSound"].flag()) Audio::current().preloadEffect(*path);
  }
}

void Jukebox::restoreSwitches() {
  Settings& settings = Settings::current();
  // Without the marker this is a first run: both switches keep their default of on and are written
  // out, so later runs have values to read.
  if (settings.getString(kFirstRunKey) == "DONE") {
    isMusicOn = settings.getBool(kMusicKey);
    isSoundOn = settings.getBool(kSoundKey);
    return;
  }
  settings.setString(kFirstRunKey, "DONE");
  settings.setBool(kMusicKey, true);
  store(kSoundKey, true);
}

void Jukebox::playASound(std::string_view key) const {
  const Json entry = entryOf(audio_config, key);
  const auto path = fileOf(entry, key);
  if (!path) return;
  if (!entry["isSound"].flag()) {
    return log::warn("error:this fun not for music ,please use playASound!");
  }
  // The switch is tested last, so a wrong key shows up even with sound off.
  if (isSoundOn) Audio::current().playEffect(*path);
}

void Jukebox::playBgMusic(std::string_view key, bool once) {
  if (key == bgMusic_) return;
  bgMusic_ = key;
  startMusic(once);
}

void Jukebox::startMusic(bool once) const {
  const Json entry = entryOf(audio_config, bgMusic_);
  const auto path = fileOf(entry, bgMusic_);
  if (!path) return;
  if (entry["isSound"].flag()) {
    return log::warn("error:this fun not for sound ,please use playASound!");
  }
  if (isMusicOn) Audio::current().playMusic(*path, !once);
}

void Jukebox::playGuideMaskASound(std::string_view key) {
  Audio& audio = Audio::current();
  // A path that isn't empty means that a voice is held. The exchange clears it, so the voice is
  // stopped and unloaded just once.
  if (!GuideMaskFpath.empty()) {
    audio.stopEffect(GuideMaskSound);
    audio.unloadEffect(std::exchange(GuideMaskFpath, {}));
  }
  if (key.empty()) return;

  if (const auto path = fileOf(entryOf(audio_config["GuideMask"], key), key)) {
    // The handle and the path are set together, and only for a voice that has a file.
    GuideMaskSound = audio.playEffect(*path);
    GuideMaskFpath = *path;
  }
}

std::vector<std::string> Jukebox::guideVoices(bool withRoleCreation) const {
  std::vector<std::string> paths;
  for (const auto& [key, voice] : audio_config["GuideMask"].members()) {
    const auto path = voice["path"].text();
    if (path && (withRoleCreation || !voice["creat"].flag())) paths.push_back(*path);
  }
  return paths;
}

void Jukebox::setBgMusic() {
  isMusicOn = !isMusicOn;
  store(kMusicKey, isMusicOn);
  if (!isMusicOn) {
    Audio::current().stopMusic();
  } else if (!bgMusic_.empty()) {
    // The key outlives the switch, so the current piece starts again from here; before the first
    // playBgMusic there is none.
    startMusic(false);
  }
}

void Jukebox::setSound() {
  isSoundOn = !isSoundOn;
  store(kSoundKey, isSoundOn);
}

}  // namespace vaxo
