#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "driver/driver.h"
#include "faults/faulty_proxy.h"

namespace vaxo {

/// The real client and the real local server, with a `FaultyProxy` between them.
class ProxiedGame {
 public:
  /// Without a `sample`, accounts start without a role.
  ProxiedGame(const std::string& sample, std::uint32_t seed);

  /// Runs frames that are much longer than the driver's, which makes minutes of play affordable.
  void pass(double seconds);
  /// The same until the condition holds. False when it doesn't within the time.
  bool passUntil(const std::function<bool()>& condition, double seconds);

  bool inSession() const { return driver.scene() == "MainScene"; }
  /// Taps the match that is drawn last. False when there is none.
  bool tapTopmost(std::initializer_list<Selector> targets);
  /// Takes a guest's login one screen further, from wherever it stands.
  void advanceLogin();

  FaultyProxy proxy;
  Driver driver;
  server::LocalServer server;
};

}  // namespace vaxo
