#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/armature_library.h"
#include "engine/audio/audio.h"
#include "engine/core/call_record.h"
#include "engine/core/diagnostics.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/native/native_layer.h"
#include "engine/net/http_client.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "engine/store/secret_store.h"
#include "engine/store/settings.h"

namespace vaxo {

struct PlatformOptions {
  /// The profile folder, for settings and secrets.
  std::filesystem::path home;
  Size canvas;
  std::string defaultFont;
  std::uint32_t seed = 0;
  NativeOptions native;
  /// Whether the desktop's sound device and keyring may be used.
  bool onDesktop = false;
  /// The memory that the pixels of pictures and texts may take, in bytes.
  std::size_t textureBudget = TextureCache::kDefaultBudget;
};

/// Plays the phone: it owns every service but the `Clock`, and runs the frames. Whoever drives it,
/// a window or a test, supplies the time and the input.
class Platform : public Service<Platform> {
 public:
  explicit Platform(const PlatformOptions& options);

  /// One frame, without drawing: timers, then motion, then the answers that have arrived.
  void advance(double seconds);
  /// Brings the picture up to date and returns the parts of it that changed.
  std::vector<PixelRect> draw();

  /// Nothing is drawn in the background, but the frames go on.
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return inBackground_; }
  void pressBackKey();

  /// Asks whoever runs the frames to stop.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Compositor& compositor() { return compositor_; }

  Signal<> APP_ENTER_BACKGROUND_EVENT;
  Signal<> APP_ENTER_FOREGROUND_EVENT;

 private:
  // Each may use those above it.
  Diagnostics diagnostics_;
  CallRecord calls_;
  Random random_;
  Scheduler scheduler_;
  Resources resources_;
  Settings settings_;
  SecretStore secrets_;
  HttpClient http_;
  Audio audio_;
  NativeLayer native_;
  Fonts fonts_;
  TextureCache textures_;
  ArmatureLibrary armatures_;
  Compositor compositor_;
  Stage stage_;

  bool inBackground_ = false;
  bool quitRequested_ = false;
};

}  // namespace vaxo
