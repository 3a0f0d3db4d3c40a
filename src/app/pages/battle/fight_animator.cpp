/*
 * Turns the events of a fight step into figure actions, floating texts and sounds. An attack
 * starts its swing at once and leaves the blow to a timer, which first runs the caller's hit
 * callback and then shows the damage on the defender. Whatever the blow needs is copied into the
 * timer's callback, because it runs after the play method has returned. Slots are looked up
 * through the battlefield, so the places in the events must suit its current mode.
 */
#include "app/pages/battle/fight_animator.h"

#include <algorithm>

#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace vaxo {
namespace {

/// From the start of an attack until it lands.
constexpr double kBlowSeconds = 0.4;

constexpr double kShakeInterval = 0.01;
constexpr int kShakeTicks = 20;
constexpr float kShakeReach = 10;

// A loss of zero or less reads as a dodge and shows no number.
std::string lossText(double damage) { return damage > 0 ? "-" + numberText(damage) : "躲闪"; }

// A missing dam counts as 0 and so as a dodge. The extras share a second line, so a critical blow
// with np set has "暴击克制" below the loss.
std::string damageText(const FightEvent& event) {
  std::string extras;
  if (event.fe == EventKind::cri) extras += "暴击";
  if (event.np) extras += "克制";
  return lossText(event.dam.value_or(0)) + (extras.empty() ? "" : "\n" + extras);
}

// A fighter with a QZID sounds as its pet row says, whatever the weapon; the others go by weapon.
// An unlisted attacker, a missing row and an empty ATTSOUND fall back to ATT_Sound.
std::string attackSound(std::span<const FighterRecord> fighters, Place attacker, Weapon weapon) {
  const auto fighter = std::ranges::find(fighters, attacker, &FighterRecord::place);
  if (fighter == fighters.end()) return "ATT_Sound";
  if (fighter->QZID) {
    const PetRow* pet = app->qz.getPetInfo(*fighter->QZID);
    return pet && !pet->ATTSOUND.empty() ? pet->ATTSOUND : "ATT_Sound";
  }
  if (weapon == Weapon::bow) return "ATT_Arrows_Sound";
  return weapon == Weapon::boomerang ? "ATT_Boomerang_Sound" : "ATT_Sound";
}

}  // namespace

void FightAnimator::playAAttack(const FightEvent& event, Callback hit) {
  swing(event, Weapon::kPlain);
  page_.after(kBlowSeconds, [this, event, hit = std::move(hit)] {
    hit();
    // land() has to run in any case, since it also shows the damage; its answer only decides on
    // the sound.
    if (land(event)) sound("DEF_Sound");
  });
}

// Several attackers strike one defender, who shows a single text with the sum of their damage. The
// step must not be empty, as its first and last events are read unchecked.
void FightAnimator::playFollowAtt(FightStep events, Callback hit) {
  // The attackers close ranks on the last of them. A pet stands below its role.
  const float stepHeight = events.size() == 3 ? 30 : 40;
  const int reference = events.back().att.place.positionIdx;
  double total = 0;
  for (const FightEvent& event : events) {
    // Added before the attacker is checked, so that the damage of one without a figure still
    // counts.
    total += event.dam.value_or(0);
    FighterSlot* attacker = field_.at(event.att.place);
    if (!attacker || !attacker->hasFigure()) continue;
    // With attackers at 0, 1 and 2 the reference is 2: the first two get -1 and move down by 30,
    // and the last stays. The clamp makes a distance of 2 count like one of 1.
    const int direction = std::clamp(event.att.place.positionIdx - reference, -1, 1);
    attacker->attack(event.rou, stepHeight * static_cast<float>(direction));
    sound("ATT_Sound");
  }
  page_.after(kBlowSeconds, [this, defender = events.front().def.place, total, hit] {
    hit();
    if (strike(defender, lossText(total) + "\n合击")) sound("DEF_Sound");
  });
}

// One swing, taken from the first event, serves all blows. Each event then lands on its own
// defender, and the defence sound plays once for all of them.
void FightAnimator::playMutilAtt(FightStep events, Callback hit) {
  swing(events.front(), events.front().wepn);
  page_.after(kBlowSeconds, [this, blows = FightScript(events.begin(), events.end()), hit] {
    hit();
    for (const FightEvent& event : blows) land(event);
    sound("DEF_Sound");
  });
}

void FightAnimator::playSkill(FightStep events) {
  for (const FightEvent& event : events) {
    const SkillRow* row = app->qz.getSkillInfoByQZ(event.qzid);
    if (!row) continue;
    FighterSlot* caster = field_.at(event.att.place);
    // This must come before setSkillBuf(), which sets the round that makes becomeSuperWolf()
    // refuse. With caster and target in the same slot, the other order would leave the wolf in its
    // normal form.
    if (event.qzid == skill::kSuperWolf && caster && caster->becomeSuperWolf()) sound("ATT_Sound");
    if (FighterSlot* target = field_.at(event.def.place)) {
      target->floatPicture(row->STRIMAGE);
      target->setSkillBuf(*row, event.rou.value_or(0));
    }
    sound("SkillSound_" + std::to_string(row->SOUNDTYPE));
  }
  // Only the first event is asked, so the fire is breathed once, after the icons of all events are
  // set.
  if (events.front().qzid == skill::kFire) playFireSkill(events);
}

void FightAnimator::playFireSkill(FightStep events) {
  if (FighterSlot* caster = field_.at(events.front().att.place)) {
    caster->showHp(events.front().att);
    caster->breatheFire();
  }
  for (const FightEvent& event : events) {
    FighterSlot* target = field_.at(event.def.place);
    if (!target) continue;
    target->showHp(event.def);
    // The hp bars change at once and the hurt follows with the blow. The pointer leads into the
    // battlefield's fixed arrays, so it holds as long as the battlefield does. Without damage
    // there is no dodge text, but the figure still flinches.
    page_.after(kBlowSeconds, [target, damage = event.dam.value_or(0)] {
      if (damage > 0) target->floatDamage(lossText(damage));
      target->hurt();
    });
  }
}

void FightAnimator::playACure(const FighterRecord& fighter, double amount) {
  FighterSlot* slot = field_.at(fighter.place);
  if (slot && amount >= 1) slot->floatCure("+" + numberText(amount));
}

void FightAnimator::hideSkillBuf(int round) {
  for (const int side : {kOwnSide, kEnemySide}) {
    for (FighterSlot& slot : field_.targets(side)) slot.hideSkillBuf(round);
  }
}

void FightAnimator::swing(const FightEvent& event, Weapon weapon) {
  FighterSlot* attacker = field_.at(event.att.place);
  if (!attacker || !attacker->hasFigure()) return;
  attacker->attack(event.rou);
  const auto& fighters = app->battle->initdata();
  // With no records at all the swing is silent; with records that lack the attacker it gets the
  // default sound.
  if (!fighters.empty()) sound(attackSound(fighters, event.att.place, weapon));
}

bool FightAnimator::land(const FightEvent& event) {
  if (event.fe == EventKind::cri) shake();
  return strike(event.def.place, damageText(event));
}

bool FightAnimator::strike(Place defender, const std::string& text) {
  FighterSlot* slot = field_.at(defender);
  if (!slot) return false;
  slot->floatDamage(text);
  slot->hurt();
  return slot->hasFigure();
}

void FightAnimator::shake() {
  if (!page_.isShown()) return;
  // A second critical blow may come while the page is still displaced. Saving its position then
  // would leave the page off its place for good.
  if (!testSch.active()) restPosition_ = page_.position();
  testSch = page_.every(kShakeInterval, [this, ticks = 0]() mutable {
    // The 20th tick, after about 0.2 seconds, puts the page back. The ones before it offset it
    // from the rest position, not from where it is, so the shake can't drift.
    if (++ticks == kShakeTicks) {
      testSch.cancel();
      return page_.setPosition(restPosition_);
    }
    Random& random = Random::current();
    page_.setPosition(restPosition_ + Vec2{random.uniform(-kShakeReach, kShakeReach),
                                           random.uniform(-kShakeReach, kShakeReach)});
  });
}

void FightAnimator::sound(std::string_view key) const {
  if (page_.isShown()) app->playASound(key);
}

}  // namespace vaxo
