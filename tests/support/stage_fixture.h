#pragma once

#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

namespace vaxo {

/// A canvas with the baked resources and nothing of the game, for tests of nodes. A test fails if
/// it leaves an error or a missing resource in `diagnostics`.
class StageFixture : public testing::Test {
 protected:
  explicit StageFixture(const std::filesystem::path& resourceRoot = Resources::defaultRoot())
      : resources(resourceRoot) {
    resources.addSearchPath("VAXO_ALL/");
    compositor.resize(stage.canvas(), 1);
  }

  ~StageFixture() override {
    EXPECT_THAT(diagnostics.errors, testing::IsEmpty());
    EXPECT_THAT(diagnostics.missing, testing::IsEmpty());
  }

  /// Runs frames of 1/60 s.
  void wait(double seconds) {
    for (auto frames = std::lround(seconds * 60); frames > 0; --frames) {
      scheduler.advance(1.0 / 60);
      stage.animate();
      stage.freeRemovedNodes();
    }
  }

  void tap(Vec2 point) {
    stage.touchDown(point);
    stage.touchUp(point);
  }

  void drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 15;
    stage.touchDown(from);
    for (int step = 1; step <= kSteps; ++step) {
      wait(1.0 / 60);
      stage.touchMove(from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    stage.touchUp(to);
  }

  const Bitmap& picture() {
    compositor.paint(stage.render());
    return compositor.screen();
  }

  Diagnostics diagnostics;
  Scheduler scheduler;
  Resources resources;
  Fonts fonts{"Fonts/UI_Font.TTF"};
  TextureCache textures;
  Stage stage{{640, 960}};
  Compositor compositor;
};

}  // namespace vaxo
