/*
 * Sets up the phone's services from the options and drives them frame by frame. Whoever runs the
 * frames calls `advance` to move time on and then `draw` for the changed parts; key and background
 * events are passed on to the scene and to listeners.
 */
#include "engine/platform.h"

#include "engine/core/heap.h"

namespace vaxo {

Platform::Platform(const PlatformOptions& options)
    : random_(options.seed),
      settings_(options.home),
      secrets_(options.home, options.onDesktop),
      audio_(options.onDesktop),
      native_(options.native),
      fonts_(options.defaultFont),
      textures_(options.textureBudget),
      stage_(options.canvas) {
  prepareHeapForPictures();
  compositor_.resize(options.canvas, 1);
}

void Platform::advance(double seconds) {
  scheduler_.advance(seconds);
  stage_.animate();
  http_.pump();
  stage_.freeRemovedNodes();
}

std::vector<PixelRect> Platform::draw() {
  // An empty list tells the caller that the last picture still holds.
  if (!stage_.changed()) return {};
  return compositor_.paint(stage_.render());
}

void Platform::enterBackground() {
  // Set before the signal, so that listeners who ask `inBackground` already get the new state.
  inBackground_ = true;
  runGuarded([this] { APP_ENTER_BACKGROUND_EVENT.emit(); });
}

void Platform::enterForeground() {
  inBackground_ = false;
  runGuarded([this] { APP_ENTER_FOREGROUND_EVENT.emit(); });
}

void Platform::pressBackKey() {
  runGuarded([this] { stage_.scene().onBackKey(); });
}

}  // namespace vaxo
