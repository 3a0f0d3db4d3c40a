#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/client.h"
#include "driver/screen_reader.h"
#include "engine/core/clock.h"
#include "server/local_server.h"

namespace vaxo {

class ScratchFolder;
class Window;

struct DriverOptions {
  /// Monday 2 March 2026, 10:00 in China.
  static constexpr double kDefaultTime = 1772416800;

  /// Without a `home`, the profile is a fresh folder that goes with the driver.
  ClientOptions client{.seed = 1};
  /// Whether to run the local server in this process, rather than use the client's servers.
  bool ownServer = true;
  /// The sample role that every account of that server has.
  std::string sample;
  double time = kDefaultTime;
  /// Whether the frames that it draws are also shown in a real window, on the display that the
  /// environment names, as the shipped program shows them. Its picture can't then be read.
  bool window = false;
};

/// What was asked of the driver can't be done, for example because the target is not on screen.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the real client without a window, on a simulated clock, as a player would. One runs in a
/// process at a time.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Time.

  /// Runs frames. An answer arrives in the frame after its request.
  void wait(double seconds, bool draw = false);
  /// Runs frames until the condition holds; fails when it doesn't within the time.
  void waitUntil(const std::function<bool()>& condition, double seconds = 30);
  ScreenNode waitFor(const Selector& target, double seconds = 30);
  /// The same until some text on the screen contains `part`.
  void waitForText(std::string_view part, double seconds = 30);
  /// Runs one frame of any length, as a window does that has nothing to show for a while.
  void frame(double seconds = kFrameSeconds, bool draw = false);
  /// Moves the wall clock on without running frames, as while the phone sleeps.
  void skipTime(double seconds) { clock_.advance(seconds); }

  // Input. Each ends with one frame.

  void tap(const Selector& target) { tapAt(get(target).rect.center()); }
  void tapAt(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  /// Taps an edit box and replaces its text.
  void type(const Selector& target, std::string_view value);
  /// "back", "background", "foreground", "logout" or "exitSDK".
  void event(const std::string& name);

  /// Answers are kept back from `hold` until `release`.
  void hold();
  void release();

  // The screen.

  std::string scene() const;
  /// The visible matches, in drawing order.
  std::vector<ScreenNode> findAll(const Selector& target) const;
  bool has(const Selector& target) const { return !findAll(target).empty(); }
  /// The match that is drawn last; none is an error.
  ScreenNode get(const Selector& target) const;
  std::string textOf(const Selector& target) const { return get(target).text.value_or(""); }
  /// The texts of the visible matches that have one, in drawing order.
  std::vector<std::string> textsOf(const Selector& target) const;
  /// Whether some text on the screen contains `part`.
  bool shows(std::string_view part) const;

  /// Brings the picture up to date, and shows it in the window where there is one.
  void draw();
  const Bitmap& picture();
  void shot(const std::filesystem::path& file);

  // The program.

  /// Ends the client and starts it again with the same profile. The server runs on.
  void restart();
  server::LocalServer& server();
  Platform& platform() { return client_->platform(); }

  /// Raised before every tap, with its place.
  Signal<Vec2> tapping;

 private:
  std::string visibleTexts() const;

  DriverOptions options_;
  std::unique_ptr<ScratchFolder> scratch_;
  Clock clock_;
  std::unique_ptr<server::LocalServer> server_;
  std::unique_ptr<Client> client_;
  std::unique_ptr<Window> window_;
};

}  // namespace vaxo
