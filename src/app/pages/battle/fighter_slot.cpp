/*
 * Shows one fighter on nodes that the page's layout already holds, and adds the figure, the flash
 * and the floating texts itself. fill() makes the slot visible and sets its contents; the other
 * calls then change single parts of it. New figures go through showFigure(), and actions start
 * from settledFigure(), so that a new action breaks off the old one at the home position. The
 * wolf's super form rests on initQzid and wolfrou, which filling, skills and attacks share.
 */
#include "app/pages/battle/fighter_slot.h"

#include <algorithm>

#include "app/config/pictures.h"
#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/ui/figures.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr int WOLEPETQZID[] = {20216, 20217, 20218, 20219};

/// The elements, in the order earth, water, fire, wind.
constexpr std::string_view NPCOUNT[] = {"npoe", "npoo", "npof", "npow"};
// Must keep the order of NPCOUNT and of the counts passed to showElements(), since one index
// serves them all.
constexpr const char* NPICON[] = {"InfoBar_NPOE.png", "InfoBar_NPOO.png", "InfoBar_NPOF.png",
                                  "InfoBar_NPOW.png"};

constexpr int kHurtZOrder = 10;
constexpr int kFloatingZOrder = 11;
constexpr float kSkillIconSize = 33;
constexpr double kStepSeconds = 0.28;
constexpr float kCureRise = 20;

// Keeps only whether an element is there: "0;3;0;1" becomes {0, 1, 0, 1}. Missing entries stay 0,
// and entries after the fourth are ignored.
std::array<int, 4> readElements(std::string_view np) {
  std::array<int, 4> present{};
  const auto counts = split(np, ";");
  for (std::size_t i = 0; i < std::min(counts.size(), present.size()); ++i) {
    present[i] = parseNumber(counts[i]) > 0;
  }
  return present;
}

std::unique_ptr<Label> floatingText(std::string text, Color color, Color outline) {
  auto label = std::make_unique<Label>(
      std::move(text),
      TextStyle{.font = CSFONT, .size = 35, .color = color, .outline = 2, .outlineColor = outline});
  label->setAlignment(HAlign::kCenter);
  label->setSkew({20, 0});
  return label;
}

// Equal hp and total give a full bar. QZID, raid and np stay empty, so the fill() overloads that
// use this set figure and elements themselves.
FighterRecord unhurt(const Target& fighter) {
  return {.name = fighter.name,
          .cur_hp = fighter.hp,
          .tol_hp = fighter.hp,
          .level = std::to_string(fighter.level)};
}

}  // namespace

// The slot keeps references to the page's nodes, so it must not be used after they are gone. It
// stays hidden until the first fill().
FighterSlot::FighterSlot(const CCSConNode& page, const SlotTags& tags, int side, Vec2 hurtAt)
    : side(side),
      content(page.control(tags.content)),
      roleUI(page.control(tags.roleUI)),
      hp_bar(page.control<LoadingBar>(tags.hp_bar)),
      hp_label(page.control<Label>(tags.hp_label)),
      nameLabel(page.control<Label>(tags.nameLabel)),
      levellabel(page.control<Label>(tags.levellabel)),
      npox{&page.control<Sprite>(tags.npox_1), &page.control<Sprite>(tags.npox_2)},
      buf_1{page.control<Sprite>(tags.buf_1)},
      skill_1{page.control<Sprite>(tags.skill_1)},
      injured(content.addChild(effectArmature("Injured_Animation"), kHurtZOrder)) {
  injured.setPosition(hurtAt);
  injured.play("Injured");
  showElements({});
  hide();
}

// A field that the record lacks mostly leaves what the slot showed before, so a sparse record can
// update a slot without emptying it.
void FighterSlot::fill(const FighterRecord& fighter) {
  content.setVisible(true);
  buf_1.sprite.setVisible(false);
  skill_1.sprite.setVisible(false);
  // The new fighter stands in its normal form. A round left from the last one would make
  // becomeSuperWolf() refuse and attack() play a change back.
  wolfrou.reset();

  showHp(fighter);
  if (fighter.name) nameLabel.setText(*fighter.name);
  if (fighter.name && fighter.rein) nameLabel.setColor(REIN_TXT_COLOR(*fighter.rein));
  if (fighter.level) levellabel.setText(*fighter.level);

  initQzid = fighter.QZID;
  if (fighter.QZID) showFigure(petFigure(*fighter.QZID), kPetFigureHeight);
  // On the player's own side the role's figure is left to Battlefield::dressRole(), which rebuilds
  // it only on a change.
  if (fighter.raid && side == kEnemySide) {
    showRoleFigure(roleFigure(*fighter.raid, fighter.rideQZID));
  }

  // The record's own np goes before the pet's row. A QZID without a row clears the icons, and a
  // record with neither leaves them alone.
  if (fighter.np) {
    showElements(readElements(*fighter.np));
  } else if (fighter.QZID) {
    const PetRow* pet = app->qz.getPetInfo(*fighter.QZID);
    showElements(pet ? std::array{pet->NPOE, pet->NPOO, pet->NPOF, pet->NPOW}
                     : std::array<int, 4>{});
  }
}

void FighterSlot::fill(const Player& player) {
  fill(unhurt(player));
  nameLabel.setColor(REIN_TXT_COLOR(player.reincarnation));
  showElements({player.npoe, player.npoo, player.npof, player.npow});
}

void FighterSlot::fill(const Pet& pet) {
  fill(unhurt(pet));
  showFigure(petFigure(pet.QZID), kPetFigureHeight);
  const auto strongest = pet.getNPList();
  for (std::size_t i = 0; i < npox.size(); ++i) {
    // The list needs at least as many entries as there are icons, with keys from NPCOUNT, as
    // value() throws for a key that isn't found.
    npox[i]->setImage(ROOT_DIRECTORY + NPICON[findInTable(NPCOUNT, strongest[i].key).value()]);
    npox[i]->setVisible(strongest[i].val > 0);
  }
}

void FighterSlot::showHp(const FighterRecord& fighter) {
  // Half a pair can't be drawn, so bar and label then both stay as they were.
  if (!fighter.cur_hp || !fighter.tol_hp) return;
  hp_bar.setPercent(*fighter.cur_hp / *fighter.tol_hp * 100);
  hp_label.setText(numberText(*fighter.cur_hp) + "/" + numberText(*fighter.tol_hp));
}

// Fills the two icons with the first elements present and hides what is left over: {0, 1, 1, 1}
// shows water and fire, and wind finds no room.
void FighterSlot::showElements(const std::array<int, 4>& counts) {
  std::size_t shown = 0;
  for (std::size_t element = 0; element < counts.size() && shown < npox.size(); ++element) {
    if (counts[element] > 0) npox[shown++]->setImage(ROOT_DIRECTORY + NPICON[element]);
  }
  for (std::size_t i = 0; i < npox.size(); ++i) npox[i]->setVisible(i < shown);
}

void FighterSlot::showRoleFigure(std::unique_ptr<CusArmature> figure) {
  showFigure(std::move(figure), kRoleFigureHeight);
}

void FighterSlot::showFigure(std::unique_ptr<CusArmature> figure, float drawnHeight) {
  centreFigure(*figure, roleUI.size(), roleUI.size().height / drawnHeight,
               side == kEnemySide ? Facing::kLeft : Facing::kRight);
  // roleUI owns the figure and armature only points to it. The old one has to go before the
  // pointer moves on, or it would stay on the screen with nothing left to remove it by.
  if (armature) armature->removeFromParent();
  armature = &roleUI.addChild(std::move(figure));
}

// Stopping an action halfway can leave the figure displaced, hence the move back to the centre.
// The pointer isn't checked here, so callers must make sure that there is a figure.
CusArmature& FighterSlot::settledFigure() {
  armature->stopAllActions();
  armature->setPosition(roleUI.size().center());
  return *armature;
}

bool FighterSlot::isWolf() const { return armature && isInTable(WOLEPETQZID, initQzid); }

void FighterSlot::attack(std::optional<int> round, float step) {
  if (!armature) return;
  // With wolfrou at 5 the wolf still strikes in its super form in round 4 and changes back first
  // in round 5. An empty round compares less than any number, so without one the super form stays.
  if (!isWolf() || !wolfrou || wolfrou > round) return strike(step);
  // The strike waits in the callback, so that the normal figure deals it. The lambda keeps its own
  // copy of the template's number.
  settledFigure().doTrans([this, step, wolf = *initQzid] {
    wolfrou.reset();
    showFigure(petFigure(wolf), kPetFigureHeight);
    strike(step);
  });
}

void FighterSlot::strike(float step) {
  CusArmature& figure = settledFigure();
  if (step == 0) return figure.doAttack();
  // The way back is handed to doAttack() as its callback. With a step of -30 the figure moves down
  // 30, attacks and then moves up 30.
  const auto stepBack = [&figure, step] {
    figure.runAction(act::moveBy(kStepSeconds, {0, -step}));
  };
  figure.runAction(act::sequence({act::moveBy(kStepSeconds, {0, step}),
                                  act::call([&figure, stepBack] { figure.doAttack(stepBack); })}));
}

void FighterSlot::breatheFire() {
  if (armature) settledFigure().doFireAttack();
}

void FighterSlot::hurt() {
  if (!armature) return;
  settledFigure().doHurt();
  injured.play("Injured");
}

// Doesn't set wolfrou; setSkillBuf() does so from the skill's duration and has to follow, or the
// form would have no end.
bool FighterSlot::becomeSuperWolf() {
  if (wolfrou || !isWolf()) return false;
  settledFigure().doTrans(
      [this, wolf = *initQzid] { showFigure(superWolfFigure(wolf), kPetFigureHeight); });
  return true;
}

void FighterSlot::floatDamage(std::string text) {
  floatUp(floatingText(std::move(text), {255, 51, 0}, kBlack), roleUI.size().height / 2);
}

void FighterSlot::floatCure(std::string text) {
  floatUp(floatingText(std::move(text), {51, 255, 51}, {255, 0, 0}), kCureRise);
}

void FighterSlot::floatPicture(std::string image) {
  floatUp(std::make_unique<Sprite>(std::move(image)), roleUI.size().height / 2);
}

void FighterSlot::floatUp(std::unique_ptr<Node> node, float rise) {
  const Rect box = roleUI.boundingBox();
  // Starts at the edge of the figure that faces the other side: the right one for the player's
  // side, the left one for the enemy.
  node->setPosition({side == kOwnSide ? box.right() : box.x, box.center().y});
  // The fade ends after 1.6 seconds and the rise after 1.3, so the node removes itself once it is
  // invisible. Without that, each blow would leave a node in the slot.
  const Action fade = act::sequence({act::delay(0.8), act::fadeOut(0.8)});
  content.addChild(std::move(node), kFloatingZOrder)
      .runAction(
          act::sequence({act::together({act::moveBy(1.3, {0, rise}), fade}), act::removeSelf()}));
}

void FighterSlot::setSkillBuf(const SkillRow& row, int round) {
  // There is one icon of each kind, so a new skill replaces the earlier one of its kind together
  // with its round.
  TimedIcon& icon = row.BUFF ? buf_1 : skill_1;
  // Cast in round 3 with a duration of 2, it expires at 5, and hideSkillBuf(5) takes it away.
  icon.rou = round + row.DURATION;
  // A separate copy, because hideSkillBuf() clears the icon's round while attack() still needs to
  // know that the form has ended.
  if (row.BUFF && row.QZID == skill::kSuperWolf) wolfrou = icon.rou;

  icon.sprite.setImage(row.ICONIMAGE);
  icon.sprite.useImageSize();
  const Size size = icon.sprite.size();
  // Brings the longer side to 33: an image of 66 by 44 gets the scale 0.5. An image without a size
  // is left unscaled, as it would mean dividing by zero.
  if (!size.empty()) icon.sprite.setScale(kSkillIconSize / std::max(size.width, size.height));
  icon.sprite.setVisible(true);
}

void FighterSlot::hideSkillBuf(int round) {
  for (TimedIcon* icon : {&buf_1, &skill_1}) {
    if (!icon->rou || *icon->rou > round) continue;
    icon->sprite.setVisible(false);
    icon->rou.reset();
  }
}

}  // namespace vaxo
