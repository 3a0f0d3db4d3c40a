#include "engine/audio/mixer.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace vaxo {
namespace {

/// The rate of our sound files, which then need no resampling.
constexpr int kSampleRate = 22050;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
/// The music changes with every tab, and should not startle when it does.
constexpr int kMusicFadeInMs = 400;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA prints a page of complaints where one line will do.
void silenceAlsa() {
  using Handler = decltype(&ignoreAlsaError);
  // The library stays loaded, or it would forget the handler.
  void* alsa = SDL_LoadObject("libasound.so.2");
  void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  silenceAlsa();
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    log::info("no sound device, so the game runs silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  stopMusic();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::filesystem::path& file, bool loop) {
  stopMusic();
  music_.reset(Mix_LoadMUS(file.c_str()));
  return music_ && Mix_FadeInMusic(music_.get(), loop ? kForever : 1, kMusicFadeInMs) == 0;
}

void Mixer::stopMusic() {
  Mix_HaltMusic();
  music_.reset();
}

void Mixer::pauseMusic() { Mix_PauseMusic(); }

bool Mixer::load(const std::filesystem::path& file) {
  auto& effect = effects_[file];
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
  return effect != nullptr;
}

bool Mixer::play(const std::filesystem::path& file, EffectHandle handle) {
  if (!load(file)) return false;
  // With every channel busy, one more effect would not be heard anyway.
  const int channel = Mix_PlayChannel(kAnyChannel, effects_.at(file).get(), 0);
  if (channel >= 0) lastPlayed_.at(channel) = handle;
  return true;
}

void Mixer::stop(EffectHandle handle) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (lastPlayed_.at(channel) == handle) Mix_HaltChannel(channel);
  }
}

void Mixer::unload(const std::filesystem::path& file) { effects_.erase(file); }

}  // namespace vaxo
