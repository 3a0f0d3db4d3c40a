/*
 * Shows two kinds of short notices on the running scene. A banner is a strip across the screen
 * that fades out while later banners push it upwards; `NoticeBanners` keeps weak references to its
 * strips so that it can restack those still there. A notice block is laid out once, line by line
 * around the middle of the screen, and its nodes then animate and remove themselves with nothing
 * kept.
 */
#include "app/notices.h"

#include <array>

#include "app/config/config.h"
#include "app/config/z_order.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"

namespace vaxo {
namespace {

constexpr float kBannerHeight = 60;
constexpr float kBannerPitch = 50;
constexpr double kBannerSeconds = 5;
constexpr Rect kBannerCenter{50, 18, 113, 25};
constexpr float kBlockRise = 80;

Color colorOf(NoticeLevel level) {
  constexpr std::array<Color, 12> kColors{{
      {0, 0, 0},
      {255, 255, 255},
      {192, 192, 192},
      {128, 138, 135},
      {255, 255, 0},
      {255, 0, 0},
      {255, 192, 203},
      {255, 69, 0},
      {0, 0, 255},
      {0, 255, 0},
      {160, 32, 240},
      {0, 255, 255},
  }};
  // The table is indexed by level minus one, so its rows must follow the order of the levels; a
  // level outside the range gets the first colour.
  return level >= APP_NOTIC_BLACK && level <= APP_NOTIC_CYAN ? kColors[level - 1] : kColors[0];
}

Color colorOf(NoticeColor color) {
  constexpr std::array<Color, 8> kColors{{
      {255, 255, 204},
      {255, 102, 102},
      {255, 255, 102},
      {153, 255, 204},
      {153, 153, 255},
      {153, 204, 255},
      {153, 153, 153},
      {255, 153, 0},
  }};
  // The rows must follow the order of `NoticeColor`; `at` throws for a value beyond the table.
  return kColors.at(static_cast<std::size_t>(color));
}

float heightOf(const NoticeLine& line) {
  // The factor shrinks as the font grows: size 25 gives 25 * 1.56 = 39, and size 45 gives 45 *
  // 0.56 = 25.2.
  return line.fontsize * (1.56f - (line.fontsize - 25) / 20);
}

std::unique_ptr<Label> centredLabel(const std::string& text, TextStyle style, Size area) {
  style.font = CSFONT;
  auto label = std::make_unique<Label>(text, std::move(style));
  label->setArea(area);
  label->setAlignment(HAlign::kCenter, VAlign::kCenter);
  return label;
}

std::unique_ptr<Sprite> backdrop(const std::string& image, Rect center, Size size) {
  auto sprite = std::make_unique<Sprite>(ROOT_DIRECTORY + image);
  sprite->setNineSlice(center);
  sprite->setSize(size);
  return sprite;
}

void popUpAndFloatAway(Node& node, Vec2 position, float rise) {
  node.setPosition(position);
  node.setOpacity(0);
  node.setScale(0.3f);
  // The node lives for 0.2 + 0.5 + 2 = 2.7 seconds and then removes itself. It has to start
  // transparent and small, as set above, for the first step to show.
  node.runAction(act::sequence({
      act::together({act::scaleTo(0.2, 1, ease::backOut), act::fadeIn(0.2)}),
      act::delay(0.5),
      act::together({act::moveBy(2, {0, rise}), act::fadeOut(2)}),
      act::removeSelf(),
  }));
}

}  // namespace

void NoticeBanners::show(const std::string& message, NoticeLevel level) {
  const Size screen = canvasSize();
  const Size size{screen.width, kBannerHeight};

  Node& strip = runningScene().addChild(std::make_unique<Node>(size), NOTI_ZORDER);
  strip.setName("Notice");
  strip.setAnchor(anchor::kCenter);
  strip.addChild(backdrop("public_036.png", kBannerCenter, size)).setPosition(size.center());
  strip.addChild(centredLabel(message, {.size = 28, .color = colorOf(level), .outline = 4}, size))
      .setPosition(size.center());
  strip.runAction(act::sequence({act::fadeOut(kBannerSeconds), act::removeSelf()}));

  // Strips that have removed themselves, or went with their scene, leave empty references. They
  // must go first, because the loop below dereferences each entry and the count sets the height of
  // the stack.
  std::erase_if(noticArray, [](const Weak<Node>& each) { return !each; });
  noticArray.emplace_back(strip);
  // The oldest banner is highest. With three, they sit 150, 100 and 50 above 80% of the screen
  // height, so the newest always appears at the same place.
  float y = screen.height * 0.8f + kBannerPitch * noticArray.size();
  for (const auto& each : noticArray) {
    each->setPosition({screen.width / 2, y});
    y -= kBannerPitch;
  }
}

void showNoticeBlock(const std::vector<NoticeLine>& lines, NoticeOrder order, int index) {
  const Size screen = canvasSize();
  float blockHeight = 0;
  for (const auto& line : lines) blockHeight += heightOf(line);

  // The block is centred, and `edge` walks from one end to the other. On a screen 960 high, two
  // lines of 39 with the first on top start at 519 and get the centres 499.5 and 460.5; with ASC
  // they start at 441 and go up.
  const float direction = order == NoticeOrder::ASC ? 1 : -1;
  float edge = (screen.height - direction * blockHeight) / 2;
  for (const auto& line : lines) {
    const Size size{screen.width, heightOf(line)};
    const Vec2 center{screen.width / 2, edge + direction * size.height / 2};
    edge += direction * size.height;

    auto label = centredLabel(
        line.msg, {.size = line.fontsize, .color = colorOf(line.color), .outline = 2}, size);
    Scene& scene = runningScene();
    // Backdrop and label are separate nodes of the scene, so both need the same centre and rise to
    // stay together, and the backdrop a z-order one lower.
    popUpAndFloatAway(scene.addChild(backdrop("msg_bg.png", {}, size), NOTI_ZORDER - 1 - index),
                      center, size.height + kBlockRise);
    popUpAndFloatAway(scene.addChild(std::move(label), NOTI_ZORDER - index), center,
                      size.height + kBlockRise);
  }
}

}  // namespace vaxo
