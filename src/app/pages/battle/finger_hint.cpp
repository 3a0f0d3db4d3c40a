/*
 * Draws a pointing finger on a button and decides when the hint to change the map is due. The
 * decision weighs level and power, then consults what setMapSaveId() stored, so that must be
 * called once the hint has been given, or it stays due.
 */
#include "app/pages/battle/finger_hint.h"

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "app/ui/finger_sprite.h"
#include "engine/scene/stage.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr float kPictureAboveButton = 150;

constexpr int kNoHintsFromLevel = 120;
constexpr int kLevelsBetweenHints = 2;
constexpr double kPowerOfUnknownMap = 1000000;
constexpr auto kHintLevelKey = "ROLELEVEL";

std::string mapKey(const Player& player) { return accountKey(std::to_string(player.map)); }

struct LastHint {
  bool seenOnThisMap;
  std::int64_t level;
};

LastHint getMapSaveId(const Player& player) {
  const Settings& settings = Settings::current();
  return {settings.getBool(mapKey(player)), settings.getInt(accountKey(kHintLevelKey))};
}

}  // namespace

void FingerHint::creatFinger(const Node& button, const std::string& picture) {
  deleteFinger();
  // The button may lie under another parent, so its centre goes through world coordinates.
  const Rect rect = Rect::around(worldToLocal(button.worldRect().center()), button.size());
  auto& hintimage = add<Sprite>(ROOT_DIRECTORY + picture);
  hintimage.setAnchor(anchor::kBottom);
  // The picture is centred on the canvas, not on the button; only its height follows the button.
  hintimage.setPosition({canvasSize().width / 2, rect.y + kPictureAboveButton});
  add<FingerSprite>().pointAt(rect.center());
}

bool isChangeMapHintDue(const Player& player) {
  if (player.level >= kNoHintsFromLevel || player.reincarnation >= 1) return false;

  const MapRow* map = app->qz.getMapConfig(player.getMaxMapId());
  const double power = map ? static_cast<double>(map->RECOMMENDEDPOWER) : kPowerOfUnknownMap;
  // For a recommended power of 10000, the role needs more than 5000 up to level 50 and more than
  // 8000 above it.
  if (player.combateffectiveness <= power * (player.level > 50 ? 0.8 : 0.5)) return false;

  const LastHint last = getMapSaveId(player);
  // Told at level 30, the role is told again on the same map at 32, but on a new map at once.
  return !last.seenOnThisMap || player.level - last.level >= kLevelsBetweenHints;
}

void setMapSaveId(const Player& player) {
  Settings& settings = Settings::current();
  settings.setBool(mapKey(player), true);
  settings.setInt(accountKey(kHintLevelKey), player.level);
  settings.flush();
}

}  // namespace vaxo
