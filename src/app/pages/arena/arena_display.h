#pragma once

#include <string>

/// What the arena's page and its rival cards show alike.
namespace vaxo {

class Label;
class Sprite;

void showPortrait(Sprite& portrait, std::string image);
/// "27级", in the colour of the rebirth count.
void showLevel(Label& label, int level, int rebirths);
/// Only the levels 1 to 15 have a badge here.
void showVipBadge(Sprite& badge, int vip);
/// At the same size whatever the picture's own.
void showPetIcon(Sprite& icon, std::string image);

}  // namespace vaxo
