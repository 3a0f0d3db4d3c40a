#include "faults/proxied_game.h"

#include <algorithm>

#include "driver/roads.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

constexpr double kLongFrame = 0.125;
constexpr int kGuestButtonTag = 30128;

DriverOptions optionsFor(int port, std::uint32_t seed) {
  // Failed requests are logged as warnings, and here they are the rule.
  log::setThreshold(log::Level::kError);
  return {.client = {.loginServer = {ScriptedPeer::kHost, port}, .seed = seed}, .ownServer = false};
}

}  // namespace

ProxiedGame::ProxiedGame(const std::string& sample, std::uint32_t seed)
    : driver(optionsFor(proxy.port(), seed)),
      server({.res = Resources::defaultRoot(),
              .sample = sample,
              .seed = seed,
              .nowMs = [&clock = Clock::current()] { return clock.nowMs(); },
              .cheapPasswordHashing = true}) {
  proxy.connectTo(server.port());
}

void ProxiedGame::pass(double seconds) {
  for (; seconds > 0 && !driver.platform().quitRequested(); seconds -= kLongFrame) {
    HttpClient::current().waitForTransfers();
    Clock::current().advance(kLongFrame);
    driver.platform().advance(kLongFrame);
  }
}

bool ProxiedGame::passUntil(const std::function<bool()>& condition, double seconds) {
  constexpr double kStep = 4 * kLongFrame;
  for (; !condition(); seconds -= kStep) {
    if (seconds <= 0) return false;
    pass(kStep);
  }
  return true;
}

bool ProxiedGame::tapTopmost(std::initializer_list<Selector> targets) {
  const auto screen = readScreen();
  const auto topmost = std::find_if(screen.rbegin(), screen.rend(), [&](const ScreenNode& node) {
    return std::ranges::any_of(targets, [&](const Selector& each) { return each.matches(node); });
  });
  if (topmost != screen.rend()) driver.tapAt(topmost->rect.center());
  return topmost != screen.rend();
}

void ProxiedGame::advanceLogin() {
  const Selector noticeBoard = "Btn_Back_to_HandBookPage";
  if (tapTopmost({noticeBoard, Selector("Btn_Confirm").in("msg_box")})) return;
  if (driver.has("server_page")) {
    try {
      enterServer(driver);
    } catch (const DriverError&) {
      // A list on which a server was entered already closes between two taps.
    }
    return;
  }
  // Until the notice board has come and gone, it may yet open beneath the server list.
  if (app->isloginsecne) tapTopmost({kGuestButtonTag});
}

}  // namespace vaxo
