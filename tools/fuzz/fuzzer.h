#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/config/config.h"
#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

namespace vaxo::fuzz {

/// Each fuzzer defines this. An exception that leaves it is a finding.
void run(std::string_view input);

/// Makes a finding of a promise that is broken.
inline void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

/// A canvas with the baked resources.
class Screen {
 public:
  explicit Screen(const std::filesystem::path& root = Resources::defaultRoot()) : resources_(root) {
    resources_.addSearchPath(PAGE_FOLDER_PATH);
    compositor_.resize(stage_.canvas(), 1);
  }

  /// Draws the node, drags across it and taps it, and takes it away again.
  void tryOut(std::unique_ptr<Node> node) {
    stage_.scene().addChild(std::move(node));
    const Vec2 middle = stage_.canvas().center();
    stage_.touchDown(middle);
    stage_.touchMove(middle * 0.5f);
    stage_.touchUp(middle * 0.5f);
    stage_.touchDown(middle);
    stage_.touchUp(middle);
    scheduler_.advance(0.1);
    stage_.animate();
    compositor_.paint(stage_.render());

    stage_.scene().removeAllChildren();
    stage_.freeRemovedNodes();
    require(diagnostics_.errors.empty(), "input causes no programming error");
  }

 private:
  Diagnostics diagnostics_;
  Scheduler scheduler_;
  Resources resources_;
  Fonts fonts_{CSFONT};
  TextureCache textures_;
  Stage stage_{{CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT}};
  Compositor compositor_;
};

}  // namespace vaxo::fuzz
