/*
 * Runs the client frame by frame on a clock that it moves itself, with input and screen queries on
 * top. Input goes to the current stage, and the frames that follow let its effects and the
 * server's answers come in. Queries read the screen afresh and return copies, so a node obtained
 * earlier doesn't follow later changes. The waits for a target or a text rest on waitUntil, which
 * rests on wait, which runs single frames.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "driver/scratch_folder.h"
#include "engine/window.h"

namespace vaxo {

namespace fs = std::filesystem;

Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(options_.time) {
  ClientOptions& client = options_.client;
  if (client.home.empty()) {
    scratch_ = std::make_unique<ScratchFolder>();
    client.home = scratch_->path();
  }
  if (options_.ownServer) {
    fs::create_directories(client.home);
    // The server takes its time from the simulated clock, so both sides agree on the hour. The
    // lambda holds `this`, so the driver must stay at its address while the server lives.
    server_ = std::make_unique<server::LocalServer>(server::LocalServer::Options{
        .database = scratch_ ? fs::path() : client.home / "server.sqlite",
        .res = Resources::defaultRoot(),
        .sample = options_.sample,
        .seed = client.seed,
        .nowMs = [this] { return clock_.nowMs(); },
        .cheapPasswordHashing = scratch_ != nullptr});
    // The port is known only once the server exists, and restart() hands these options to the
    // client, so this comes between the two.
    client.loginServer = {"127.0.0.1", server_->port()};
  }
  restart();
}

// Defined here because the header only declares ScratchFolder and Window, and destroying their
// unique_ptrs needs the full types.
Driver::~Driver() = default;

void Driver::restart() {
  // The window goes before the client whose platform it was opened on. The old client is destroyed
  // before the new one is built; the assignment alone would let both exist for a moment.
  window_.reset();
  client_.reset();
  client_ = std::make_unique<Client>(options_.client);
  if (!options_.window) return;
  auto window = Window::open(platform(), "Vaxo");
  if (!window) throw DriverError("cannot open a window: " + window.error());
  window_ = std::move(*window);
}

server::LocalServer& Driver::server() {
  if (!server_) throw DriverError("this driver runs no server");
  return *server_;
}

void Driver::frame(double seconds, bool draw) {
  // Transfers are awaited before the clock moves, so that their real duration doesn't decide which
  // simulated frame gets the answer.
  HttpClient::current().waitForTransfers();
  clock_.advance(seconds);
  // A program that has quit shows nothing, but what it did can still be asked.
  if (platform().quitRequested()) return Stage::current().clear();
  platform().advance(seconds);
  if (draw && !platform().inBackground()) this->draw();
}

void Driver::wait(double seconds, bool draw) {
  // Rounds up to whole frames: 0.31 s is 18.6 frames and runs 19. Taking off 1e-6 keeps 0.3 s at
  // 18 when the division comes out a hair above it. Zero seconds run none.
  for (auto left = std::llround(std::ceil(seconds / kFrameSeconds - 1e-6)); left > 0; --left) {
    frame(kFrameSeconds, draw);
  }
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
  // Reading the screen costs more than a frame does.
  constexpr double kStep = 3 * kFrameSeconds;
  // The condition is tested before the time, so it is asked at least once, and again after the
  // last step. With a limit of 0.12 s, three steps of 0.05 s run before it fails.
  for (double waited = 0; !condition(); waited += kStep) {
    if (waited >= seconds) {
      throw DriverError(fmt::format("waited {} s in vain; on screen: {}", seconds, visibleTexts()));
    }
    wait(kStep);
  }
}

ScreenNode Driver::waitFor(const Selector& target, double seconds) {
  try {
    waitUntil([&] { return has(target); }, seconds);
  } catch (const DriverError& error) {
    throw DriverError(fmt::format("no visible {}: {}", target.describe(), error.what()));
  }
  return get(target);
}

void Driver::waitForText(std::string_view part, double seconds) {
  try {
    waitUntil([&] { return shows(part); }, seconds);
  } catch (const DriverError& error) {
    throw DriverError(fmt::format("no text with \"{}\": {}", part, error.what()));
  }
}

void Driver::tapAt(Vec2 point) {
  // Listeners are called before the touch and may run frames themselves; the touch still lands on
  // the point chosen before that.
  tapping.emit(point);
  Stage::current().touchDown(point);
  Stage::current().touchUp(point);
  frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 15;
  Stage::current().touchDown(from);
  for (int step = 1; step <= kFrames; ++step) {
    frame();
    // A frame runs before each move, so the press is seen on its own first. Step 1 goes a
    // fifteenth of the way and step 15 reaches `to`.
    Stage::current().touchMove(from + (to - from) * (static_cast<float>(step) / kFrames));
  }
  Stage::current().touchUp(to);
}

void Driver::type(const Selector& target, std::string_view value) {
  Stage& stage = Stage::current();
  // Cleared first, so that a focus found after the tap comes from this tap and not from a box used
  // earlier.
  stage.setFocus(nullptr);
  tap(target);
  TextTarget* box = stage.focus();
  if (!box) throw DriverError("a tap on the " + target.describe() + " reaches no edit box");

  runGuarded([&] {
    box->onEditKey(EditKey::kSelectAll);
    box->onEditKey(EditKey::kBackspace);
    box->onTextInput(value);
    stage.setFocus(nullptr);
  });
  frame();
}

void Driver::event(const std::string& name) {
  if (name == "back") {
    platform().pressBackKey();
  } else if (name == "background") {
    platform().enterBackground();
  } else if (name == "foreground") {
    platform().enterForeground();
  } else if (name == "logout" || name == "exitSDK") {
    NativeLayer::current().raiseEvent(name);
  } else {
    throw DriverError("unknown event: " + name);
  }
  frame();
}

void Driver::hold() { HttpClient::current().setHeld(true); }

void Driver::release() { HttpClient::current().setHeld(false); }

std::string Driver::scene() const { return runningScene().name(); }

std::vector<ScreenNode> Driver::findAll(const Selector& target) const {
  auto nodes = readScreen();
  std::erase_if(nodes, [&](const ScreenNode& node) { return !target.matches(node); });
  return nodes;
}

ScreenNode Driver::get(const Selector& target) const {
  auto matches = findAll(target);
  if (matches.empty()) throw DriverError("no visible " + target.describe());
  return std::move(matches.back());
}

std::vector<std::string> Driver::textsOf(const Selector& target) const {
  std::vector<std::string> texts;
  for (const ScreenNode& node : findAll(target)) {
    if (node.text) texts.push_back(*node.text);
  }
  return texts;
}

bool Driver::shows(std::string_view part) const {
  // An empty `part` is found in any text, so it only asks whether some node has one.
  return std::ranges::any_of(readScreen(), [part](const ScreenNode& node) {
    return node.text && node.text->find(part) != std::string::npos;
  });
}

std::string Driver::visibleTexts() const {
  std::string texts = scene();
  for (const auto& node : readScreen()) {
    if (node.text && !node.text->empty()) texts += " | " + *node.text;
  }
  return texts;
}

void Driver::draw() {
  if (window_) return window_->showFrame();
  platform().draw();
}

const Bitmap& Driver::picture() {
  // The window's pixels are painted in place, and the compositor keeps no copy of them.
  if (window_) throw DriverError("the picture is in the window");
  // Frames run undrawn by default, so the picture is brought up to date before it is read. Copy
  // what must outlast further frames or a restart().
  draw();
  return platform().compositor().screen();
}

void Driver::shot(const fs::path& file) {
  if (!picture().savePng(file)) throw DriverError("cannot write " + file.string());
}

}  // namespace vaxo
