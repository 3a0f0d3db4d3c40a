#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"
#include "engine/frame_pacing.h"
#include "engine/render/bitmap.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace vaxo {

class Platform;

/// Shows the platform in a desktop window, in real time. The mouse is the finger, Esc the back key,
/// and a minimised window is the background. The canvas keeps its shape at any window size.
class Window {
 public:
  /// Fails when there is no display.
  static Result<std::unique_ptr<Window>> open(Platform& platform, const std::string& title);
  ~Window();

  /// Runs frames until the window is closed or the program quits. Between them it sleeps for as
  /// long as nothing is due.
  void run();
  /// Handles the events that have come and shows what changed, as each of `run`'s frames ends,
  /// for a caller that runs the platform's frames itself on a clock of its own.
  void showFrame();

 private:
  Window(Platform& platform, SDL_Window* window);

  FrameOutlook outlook() const;
  /// Waits until an event comes or the moment passes, and says whether one came.
  bool waitForEvent(SDL_Event& event, double until);
  void endFrame(double now);
  void handleGuarded(const SDL_Event& event, double now);
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void followFocus();
  void fitCanvas();
  void present();
  void fillMargins(SDL_Surface& surface, const PixelRect& screen) const;
  Vec2 toCanvas(int x, int y) const;

  Platform& platform_;
  SDL_Window* window_;
  /// On an X display, its connection, on which the window waits by itself; null elsewhere.
  void* xDisplay_ = nullptr;
  /// Pixels per point, and per unit of the window's own coordinates.
  float density_ = 1;
  float pixelsPerUnit_ = 1;
  /// The canvas's top left in the window, in pixels.
  int left_ = 0;
  int top_ = 0;
  /// The compositor paints straight into the window's surface, whose pixels are these.
  bool paintsInPlace_ = false;
  const void* surfacePixels_ = nullptr;
  /// The window's parts that the last frame changed, kept for their memory.
  std::vector<SDL_Rect> places_;
  bool exposed_ = true;
  bool touching_ = false;
  double lastInput_ = 0;
};

}  // namespace vaxo
