#pragma once

#include <string>

#include "engine/scene/node.h"

namespace vaxo {

class Player;

/// A finger that points at one of the battle screen's buttons, under a picture that says why.
class FingerHint : public Node {
 public:
  /// It replaces the hint that stands.
  void creatFinger(const Node& button, const std::string& picture);
  void deleteFinger() { removeAllChildren(); }
};

/// Whether the role has outgrown its map and has not been told so lately.
bool isChangeMapHintDue(const Player& player);
/// Remembers that it was told on this map and at this level.
void setMapSaveId(const Player& player);

}  // namespace vaxo
