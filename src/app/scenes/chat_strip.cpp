/*
 * Shows one line of chat in a clipped strip, flattening line breaks to spaces.
 */
#include "app/scenes/chat_strip.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr float kHeight = 26;
constexpr std::uint8_t kOpacity = 170;
constexpr float kFontSize = 20;

}  // namespace

ChatStrip::ChatStrip()
    : ColorLayer(kBlack.withAlpha(kOpacity), {canvasSize().width, kHeight}),
      foreverLabel_(add<Label>("还没有人说话，快来发言吧！", TextStyle{.size = kFontSize})) {
  setName("foreverLayer");
  setClips(true);
  setPosition({0, canvasSize().height - kHeight});
  foreverLabel_.setName("foreverLabel_");
  foreverLabel_.setPosition(size().center());
}

void ChatStrip::setText(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  foreverLabel_.setText(std::move(text));
  // The position is the label's centre, so a wide text must sit at half its own width to start at
  // the left edge: 900 wide in a strip of 640 goes to 450, a short one to 320.
  foreverLabel_.setPosition({std::max(size().width, foreverLabel_.size().width) / 2, kHeight / 2});
}

}  // namespace vaxo
