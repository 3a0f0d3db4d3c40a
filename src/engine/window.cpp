#include "engine/window.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/platform.h"
#include "engine/render/library_handles.h"

// Last, for the X headers' macros.
#include <SDL_syswm.h>
#include <poll.h>

namespace vaxo {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.94f;

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int millisecondsUntil(double moment) {
  return std::max(0, static_cast<int>(std::lround((moment - steadySeconds()) * 1000)));
}

bool isInput(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL ||
         event.type == SDL_KEYDOWN;
}

/// True when the compositor's pixels can be painted straight into the surface: four bytes a pixel,
/// in the same order, where the alpha is either the same or ignored.
bool takesScreenPixels(const SDL_Surface& surface) {
  const auto format = surface.format->format;
  return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
         surface.pitch % surface.format->BytesPerPixel == 0 && surface.pixels != nullptr;
}

bool videoDriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

/// As large as the display allows, but not beyond one point per unit on an ordinary one.
float openingScale(Size canvas) {
  constexpr float kOrdinaryDisplayHeight = 1200;
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
  return std::min(display.h * kShareOfDisplay / canvas.height,
                  std::max(1.f, display.h / kOrdinaryDisplayHeight));
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
  constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
      {SDLK_BACKSPACE, EditKey::kBackspace}, {SDLK_DELETE, EditKey::kDelete},
      {SDLK_LEFT, EditKey::kLeft},           {SDLK_RIGHT, EditKey::kRight},
      {SDLK_HOME, EditKey::kHome},           {SDLK_END, EditKey::kEnd},
      {SDLK_RETURN, EditKey::kEnter},        {SDLK_KP_ENTER, EditKey::kEnter},
  };
  for (const auto& [code, editKey] : kKeys) {
    if (code == key) return editKey;
  }
  return std::nullopt;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::open(Platform& platform, const std::string& title) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure(SDL_GetError());
  if (videoDriverIs("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failure("there is no display");
  }
  // X11 takes the changed pixels directly, which spares loading a graphics driver.
  if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const Size canvas = canvasSize();
  const float scale = openingScale(canvas);
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      static_cast<int>(canvas.width * scale), static_cast<int>(canvas.height * scale),
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failure(std::move(reason));
  }
  SDL_SetWindowMinimumSize(window, static_cast<int>(canvas.width / 4),
                           static_cast<int>(canvas.height / 4));
  SDL_StopTextInput();
  return std::unique_ptr<Window>(new Window(platform, window));
}

Window::Window(Platform& platform, SDL_Window* window) : platform_(platform), window_(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    xDisplay_ = info.info.x11.display;
  }
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
  fitCanvas();
  double lastFrame = steadySeconds();
  while (!platform_.quitRequested()) {
    SDL_Event event;
    const double due = lastFrame + pauseBetweenFrames(outlook());
    const bool hasEvent = waitForEvent(event, due);
    // A mouse reports far more often than a frame is worth running.
    if (hasEvent) SDL_Delay(millisecondsUntil(lastFrame + kShortestFrameSeconds));

    // Time moves first, so that what the input starts doesn't inherit the time slept.
    const double now = steadySeconds();
    platform_.advance(now - std::exchange(lastFrame, now));
    if (hasEvent) handleGuarded(event, now);
    endFrame(now);
  }
}

bool Window::waitForEvent(SDL_Event& event, double until) {
  auto* const display = static_cast<Display*>(xDisplay_);
  if (!display) return SDL_WaitEventTimeout(&event, millisecondsUntil(until)) == 1;

  // SDL's own wait gathers the display's events twice before it sleeps, though the frame before
  // gathered them last and a frame that sleeps its whole time gathers them after. It only sleeps
  // here, and gathers what wakes it.
  for (;;) {
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    // Sends what is buffered, and takes in what has come, also while the last frame was shown.
    if (XPending(display) == 0) {
      pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
      const int ready = poll(&connection, 1, millisecondsUntil(until));
      if (ready == 0) return false;
      // A signal, as for quitting, becomes an event; anything else is SDL's to handle.
      if (ready < 0 && errno != EINTR) {
        return SDL_WaitEventTimeout(&event, millisecondsUntil(until)) == 1;
      }
    }
    // An event that SDL keeps to itself, or none at all, leaves the rest of the time to wait.
    if (SDL_PollEvent(&event) == 1) return true;
    if (millisecondsUntil(until) == 0) return false;
  }
}

void Window::showFrame() { endFrame(steadySeconds()); }

void Window::endFrame(double now) {
  for (SDL_Event event; SDL_PollEvent(&event);) handleGuarded(event, now);
  followFocus();
  if (!platform_.inBackground()) present();
}

void Window::handleGuarded(const SDL_Event& event, double now) {
  if (touching_ || isInput(event)) lastInput_ = now;
  runGuarded([&] { handle(event); });
}

FrameOutlook Window::outlook() const {
  const Stage& stage = Stage::current();
  const Stage::Motion motion = stage.motion();
  return {.inBackground = platform_.inBackground(),
          .secondsSinceInput = steadySeconds() - lastInput_,
          .nextTimer = Scheduler::current().secondsUntilNext(),
          .awaitsAnswer = HttpClient::current().busy(),
          .moves = motion != Stage::Motion::kNone,
          .needsDrawing = exposed_ || stage.changed() || motion == Stage::Motion::kSeen};
}

void Window::handle(const SDL_Event& event) {
  Stage& stage = Stage::current();
  switch (event.type) {
    case SDL_QUIT:
      return platform_.quit();
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      touching_ = true;
      return stage.touchDown(toCanvas(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      if (touching_) stage.touchMove(toCanvas(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(touching_, false)) return;
      return stage.touchUp(toCanvas(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
      return stage.wheel(toCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN:
      return handleKey(event);
    case SDL_TEXTINPUT:
      if (auto* target = stage.focus()) target->onTextInput(event.text.text);
      return;
    case SDL_TEXTEDITING:
      if (auto* target = stage.focus()) target->onComposition(event.edit.text);
      return;
    default:
      return;
  }
}

void Window::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!platform_.inBackground()) platform_.enterBackground();
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (platform_.inBackground()) platform_.enterForeground();
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return fitCanvas();
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      return;
    default:
      return;
  }
}

void Window::handleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  TextTarget* target = Stage::current().focus();
  if (key == SDLK_ESCAPE) {
    // As on a phone, the back key first puts the keyboard away.
    if (target) return Stage::current().setFocus(nullptr);
    if (!event.key.repeat) platform_.pressBackKey();
    return;
  }
  if (!target) return;

  const bool withControl = event.key.keysym.mod & KMOD_CTRL;
  if (withControl && key == SDLK_v) {
    const std::unique_ptr<char, Releaser<SDL_free>> pasted(SDL_GetClipboardText());
    if (pasted) target->onTextInput(pasted.get());
  } else if (withControl && key == SDLK_a) {
    target->onEditKey(EditKey::kSelectAll);
  } else if (const auto editKey = editKeyOf(key)) {
    target->onEditKey(*editKey);
  }
}

void Window::followFocus() {
  const TextTarget* target = Stage::current().focus();
  if ((target != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!target) return SDL_StopTextInput();

  // The input method puts its candidates beside this rectangle.
  const Rect box = target->worldRect();
  const auto units = [this](float pixels) { return static_cast<int>(pixels / pixelsPerUnit_); };
  const SDL_Rect place{units(left_ + box.x * density_),
                       units(top_ + (canvasSize().height - box.top()) * density_),
                       units(box.width * density_), units(box.height * density_)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&place);
}

void Window::fitCanvas() {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  int widthInUnits = 1;
  SDL_GetWindowSize(window_, &widthInUnits, nullptr);
  pixelsPerUnit_ = static_cast<float>(surface->w) / widthInUnits;

  const Size canvas = canvasSize();
  density_ = std::min(surface->w / canvas.width, surface->h / canvas.height);
  Compositor& compositor = platform_.compositor();
  compositor.resize(canvas, density_);
  const PixelRect screen = compositor.bounds();
  left_ = (surface->w - screen.width) / 2;
  top_ = (surface->h - screen.height) / 2;
  paintsInPlace_ = takesScreenPixels(*surface);
  if (paintsInPlace_) {
    const int stride = surface->pitch / surface->format->BytesPerPixel;
    compositor.paintInto(
        {static_cast<std::uint32_t*>(surface->pixels) + top_ * stride + left_, stride});
  }
  surfacePixels_ = surface->pixels;
  Stage::current().invalidate();
  exposed_ = true;
}

void Window::present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // The surface is made anew when the window's size changes; the compositor must not paint into
  // the old one.
  if (surface && surface->pixels != surfacePixels_) fitCanvas();
  std::vector<PixelRect> changed = platform_.draw();
  const bool whole = std::exchange(exposed_, false);
  if (!surface || (changed.empty() && !whole)) return;

  const PixelRect screen = platform_.compositor().bounds();
  if (whole) {
    fillMargins(*surface, screen);
    changed = {screen};
  }
  std::vector<SDL_Rect>& places = places_;
  places.clear();
  for (const PixelRect& part : changed) {
    places.push_back({left_ + part.x, top_ + part.y, part.width, part.height});
  }
  if (!paintsInPlace_) {
    const SdlSurface picture = opaqueSdlView(platform_.compositor().screen());
    for (std::size_t i = 0; i < changed.size(); ++i) {
      const SDL_Rect from{changed[i].x, changed[i].y, changed[i].width, changed[i].height};
      SDL_BlitSurface(picture.get(), &from, surface, &places[i]);
    }
  }
  if (whole) places.assign({{0, 0, surface->w, surface->h}});
  SDL_UpdateWindowSurfaceRects(window_, places.data(), static_cast<int>(places.size()));
}

void Window::fillMargins(SDL_Surface& surface, const PixelRect& screen) const {
  const int right = left_ + screen.width;
  const int bottom = top_ + screen.height;
  const SDL_Rect margins[] = {{0, 0, surface.w, top_},
                              {0, bottom, surface.w, surface.h - bottom},
                              {0, top_, left_, screen.height},
                              {right, top_, surface.w - right, screen.height}};
  SDL_FillRects(&surface, margins, static_cast<int>(std::size(margins)), 0);
}

Vec2 Window::toCanvas(int x, int y) const {
  return {(x * pixelsPerUnit_ - left_) / density_,
          canvasSize().height - (y * pixelsPerUnit_ - top_) / density_};
}

}  // namespace vaxo
