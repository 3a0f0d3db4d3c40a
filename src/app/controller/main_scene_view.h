#pragma once

#include <optional>
#include <string>

#include "app/ui/tab_page.h"
#include "engine/scene/scene.h"

namespace vaxo {

/// What the session and the pages ask of the main scene.
class MainSceneView : public Scene {
 public:
  MainSceneView() : Scene("MainScene") {}

  /// Refreshes the tab bar's red dots, or the bag's alone.
  virtual void updataUI() = 0;
  virtual void updataEquipBagReminder() = 0;
  /// Highlights one of the six tabs.
  virtual void updataBtnImage(TabId tab) = 0;
  /// Where a tab's button is on the screen.
  virtual Rect getMainSceneBtnRect(TabId tab) const = 0;

  /// The review-mode notice, the chat strip and the marquee.
  virtual void setVisibleTxtNotice(bool visible) = 0;
  virtual void setVisibleForeverLayer(bool visible) = 0;
  virtual void setVisibleHorse(bool visible) = 0;
  /// Replaces the chat strip's text.
  virtual void setForeverLabelString(const std::string& text) = 0;
  /// Moves the chat window's handle to the place that a page keeps for it.
  virtual void placeChatHandle(std::optional<Vec2> corner) = 0;
};

}  // namespace vaxo
