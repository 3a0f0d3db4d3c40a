#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/core/log.h"

namespace vaxo {

/// A test that plays the real client against the real local server. It fails if the client
/// reports a programming error or misses a resource.
class Journey : public testing::Test {
 protected:
  Journey() { log::setThreshold(log::Level::kWarning); }

  /// Starts the game, at the login scene.
  Driver& start(DriverOptions options = {}) { return driver_.emplace(std::move(options)); }

  void TearDown() override {
    if (!driver_) return;
    EXPECT_THAT(Diagnostics::current().errors, testing::IsEmpty());
    EXPECT_THAT(Diagnostics::current().missing, testing::IsEmpty());
  }

 private:
  std::optional<Driver> driver_;
};

}  // namespace vaxo
