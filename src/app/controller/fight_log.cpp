/*
 * Writes the battle log as rich markup. narrate() looks at the first event of a step and lets a
 * short-lived Narrator build the lines for that kind of event, so nothing is remembered from one
 * step to the next. Lines are joined from small runs: colorStr_ for names and numbers in brackets,
 * normalStr_ for the words between them. Both escape their text, so what a server or player wrote
 * can't break the markup.
 */
#include "app/controller/fight_log.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/text_helpers.h"
#include "app/model/qz_manager.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

namespace colorTable {
constexpr Color rou = Color::rgb(0x81b266);
constexpr Color att = Color::rgb(0x5f96d7);
constexpr Color def = Color::rgb(0xd6705f);
constexpr Color damge = Color::rgb(0xd30000);
constexpr Color dead = Color::rgb(0x7d7d7d);
constexpr Color skill = Color::rgb(0xffff00);
constexpr Color battletype = Color::rgb(0x00ff00);
constexpr Color cure = Color::rgb(0x62d742);
}  // namespace colorTable

// These are finished markup and are appended as they stand; sent through colorStr_ or normalStr_,
// their tags would be escaped and shown as text.
const RichMarkup npAtt_ = "[fontColor=ff9900 fontSize=20]!克制![/fontColor]";
const RichMarkup criAtt_ = "[fontColor=ff9900 fontSize=20]!暴击![/fontColor]";
const RichMarkup missAtt_ = "[fontColor=ff9900 fontSize=20]!闪避![/fontColor]";
const RichMarkup overFight =
    "[fontColor=ffff00 fontSize=20]战斗回合达到上限，你未能击败对手...[/fontColor]";
const RichMarkup winFight = "[fontColor=f0e68c fontSize=20]战斗胜利[/fontColor]";
const RichMarkup lostFight = "[fontColor=7d7d7d fontSize=20]战斗失败[/fontColor]";
const RichMarkup lostFight100P = "[fontColor=ff0000 fontSize=20]——百人道场全体阵亡——[/fontColor]";
// clang-format off
const RichMarkup overPKLostFight =
    "[fontColor=f0e68c fontSize=20]PK战斗回合达到上限，你的人物生命百分比低于对手，挑战失败...[/fontColor]";
const RichMarkup overPKWinFight =
    "[fontColor=f0e68c fontSize=20]PK战斗回合达到上限，你的人物生命百分比高于对手，挑战成功...[/fontColor]";
// clang-format on

constexpr int kHighestSkillLevel = 10;

RichMarkup colorStr_(const std::optional<std::string>& text, Color color) {
  // The brackets are part of the text and are escaped with it, so they show as brackets and open
  // no tag. A missing value shows as "[error]".
  return colorRun("[" + text.value_or("error") + "]", color, 22);
}

RichMarkup normalStr_(std::string_view text) { return sizeRun(text, 20); }

// Keeps a missing number missing, so that each caller chooses what to show in its place.
std::optional<std::string> textOf(std::optional<double> number) {
  return number ? std::optional(numberText(*number)) : std::nullopt;
}

std::string titleOf(FightType type) {
  // clang-format off
  switch (type) {
    // Leaves the switch for the line about roaming beasts at the end.
    case FightType::NORMAL:       break;
    case FightType::TRANSBOSS:    return "转生地图首领";
    case FightType::NORMALBOSS:   return "攻打地图首领";
    case FightType::k100P:        return "攻打百人道场";
    case FightType::PK:           return "竞技场PK";
    case FightType::VENAGE:       return "竞技场复仇";
    case FightType::DARKBOSS:     return "挑战黑暗魔宠";
    case FightType::FROGBOSS:     return "挑战黑蛙王";
    case FightType::JIBIBOSS:     return "挑战鲁比";
    case FightType::BRIGHTSHADOW: return "挑战光明之影";
  }
  // clang-format on
  return "发现正在游荡的野兽";
}

std::string weaponName(Weapon weapon) {
  if (weapon == Weapon::bow) return "弓箭";
  return weapon == Weapon::boomerang ? "回力镖" : "武器";
}

/// The first two effects of a skill at a level.
RichMarkup levelText(const SkillRow& row, int level) {
  // Levels count from 1 and the numbers from 0: level 3 reads num[2]. Level 0 reads as 1, and 12
  // as 10.
  const std::size_t index = std::clamp(level, 1, kHighestSkillLevel) - 1;
  RichMarkup text;
  for (std::size_t i = 0; i < std::min<std::size_t>(row.LEVELUP.size(), 2); ++i) {
    const SkillEffect& effect = row.LEVELUP[i];
    // An effect without a number for this level is left out rather than read past its end.
    if (index >= effect.num.size()) continue;
    text += normalStr_((i > 0 ? "， " : "") + effect.name + numberText(effect.num[index]) + "%");
  }
  return text;
}

/// The words in which the three kinds of attack differ.
struct AttackWording {
  std::string_view attacked;
  std::string_view dealt;
  std::string_view slipped;
  std::string_view dodged;
  // Whether a critical hit gets its mark. A single attack goes without it; combined and group
  // attacks show it.
  bool marksCritical;
};

constexpr AttackWording kSingle{" 攻击了 ", " 造成伤害 ", " 时脚底一滑被 ", " 轻松避开", false};
constexpr AttackWording kCombined{" 攻击了 ", " 并造成伤害 ", " 时脚底一滑被", "轻松避开！", true};
constexpr AttackWording kGroup{" 群体攻击了 ", " 并造成伤害 ", " 时脚底一滑被", "轻松避开", true};

// Tells one step. It keeps a reference to the first event, so the step must hold at least one and
// must outlive the narrator.
class Narrator {
 public:
  Narrator(FightStep step, FightType type) : step_(step), event_(step.front()), type_(type) {}

  LogLines opening() const {
    LogLines lines{colorStr_(titleOf(type_), colorTable::battletype),
                   "“师傅！大师兄！三师弟！白龙马！有妖怪！”"};
    for (const FighterRecord& fighter : event_.data) {
      // The event lists the fighters of both sides; only the opponents are announced.
      if (fighter.place.side != kEnemySide) continue;
      // This line goes through neither run builder, so it is escaped here: it holds literal
      // brackets and a name from the script.
      lines.push_back(escapeMarkup("您遇到了 [" + fighter.name.value_or("") + "] [血量]：" +
                                   textOf(fighter.tol_hp).value_or("") + " [等级]：" +
                                   fighter.level.value_or("")));
    }
    return lines;
  }

  LogLines suitEffect() const {
    return {lead(event_) + normalStr_("套装效果启动：") + colorStr_(event_.name, colorTable::skill),
            round(event_) + colorStr_("套装增益Buff将持续整场战斗", colorTable::skill)};
  }

  LogLines reflection() const {
    return {lead(event_) + colorStr_("伤害反弹(套装效果：责罚)", colorTable::skill) +
            normalStr_("给" + event_.def.name.value_or("") + "[" + textOf(event_.dam).value_or("") +
                       "]")};
  }

  LogLines attack() const {
    // A single attack is one line. The other two get a heading and a line for each event: three
    // events give four lines. `follow` is tested first, as in the choice of the animation.
    if (!event_.follow && !event_.mutil) return {blow(event_, kSingle)};
    LogLines lines{event_.follow ? combinedHeading() : groupHeading()};
    for (const FightEvent& each : step_) {
      lines.push_back(blow(each, event_.follow ? kCombined : kGroup));
    }
    return lines;
  }

  LogLines skillCast(const SkillRow* row) const {
    const bool fire = event_.qzid == skill::kFire;
    // One event names its defender. With several, fire speaks of all enemies and any other skill
    // of all.
    const RichMarkup target = step_.size() == 1
                                  ? defender(event_)
                                  : colorStr_(fire ? "敌方全体" : "全体", colorTable::def);
    const RichMarkup aimed = attacker(event_) + normalStr_(" 对 ") + target;
    const RichMarkup cast = round(event_) + aimed + normalStr_(" 使用了技能 ");
    // Without a table row there is neither a name nor an effect to tell, so the line ends before
    // the skill's name.
    if (!row) return {cast};

    // The second line names whom the effect reaches: for fire the caster and the target, otherwise
    // the target. The test for effects on the caster comes last and overrides both.
    RichMarkup affected = fire ? aimed : target;
    if (isInTable(skill::kCasterEffects, event_.qzid)) affected = attacker(event_);
    return {cast + colorStr_(row->NAME, colorTable::skill),
            round(event_) + affected + levelText(*row, event_.lv)};
  }

  LogLines cure() const {
    // A cure without an amount is told as "+0".
    return {lead(event_) + normalStr_(" 瞄了路过的奶妈一眼，获得恢复 ") +
            colorStr_("+" + numberText(event_.val.value_or(0)), colorTable::cure)};
  }

  LogLines death() const {
    const RichMarkup fallen = round(event_) + colorStr_(getName(event_.def), colorTable::dead);
    return {fallen + normalStr_(" ：\"我想起那天夕阳下的奔跑，那是我逝去的青春！\""),
            fallen + normalStr_(" 被击败了！")};
  }

  LogLines petSwitch() const {
    return {round(event_) + colorStr_(event_.on.name, colorTable::att) +
            normalStr_("闪亮登场：“欺我小弟者，虽丑必诛！”（等级：" + event_.on.level.value_or("") +
                       "）")};
  }

  LogLines ending() const {
    const bool won = event_.fe == EventKind::win;
    LogLines lines;
    // A fight decided by comparing hp is tested first, because it has its own words for a win and
    // a loss; other fights that reach the limit share one line.
    if (event_.re == Ending::hpcom) {
      lines.push_back(round(event_) + (won ? overPKWinFight : overPKLostFight));
    } else if (event_.endsAtRoundLimit()) {
      lines.push_back(round(event_) + overFight);
    }
    lines.push_back(won ? winFight : lostFight);
    // Comes after the reason and the result. A floor lost at the round limit thus gives three
    // lines: the limit, the defeat and the end of the run.
    if (!won && type_ == FightType::k100P) lines.push_back(lostFight100P);
    return lines;
  }

 private:
  /// Wild beasts often share a name, so they go by their places.
  std::optional<std::string> getName(const FighterRecord& fighter) const {
    const auto [side, positionIdx] = fighter.place;
    // Fighters in special fights, those on the player's side and those without a valid position
    // keep their names. Positions count from 0, so position 0 becomes "敌方1".
    if (isSpecial(type_) || side != kEnemySide || positionIdx < 0) return fighter.name;
    return fmt::format("敌方{}", positionIdx + 1);
  }

  static RichMarkup round(const FightEvent& event) {
    return colorStr_(textOf(event.rou), colorTable::rou);
  }
  RichMarkup attacker(const FightEvent& event) const {
    return colorStr_(getName(event.att), colorTable::att);
  }
  RichMarkup defender(const FightEvent& event) const {
    return colorStr_(getName(event.def), colorTable::def);
  }
  RichMarkup lead(const FightEvent& event) const { return round(event) + attacker(event); }

  RichMarkup blow(const FightEvent& event, const AttackWording& words) const {
    // A miss has no damage to tell, so it returns before the damage is read. The defender is named
    // twice, as the one attacked and the one who dodged.
    if (event.fe == EventKind::miss) {
      return lead(event) + normalStr_(" 攻击 ") + defender(event) + normalStr_(words.slipped) +
             defender(event) + normalStr_(words.dodged) + missAtt_;
    }
    RichMarkup line = lead(event) + normalStr_(words.attacked) + defender(event) +
                      normalStr_(words.dealt) + colorStr_(textOf(event.dam), colorTable::damge);
    // The two marks are independent, and one blow can carry both.
    if (event.np) line += npAtt_;
    if (event.fe == EventKind::cri && words.marksCritical) line += criAtt_;
    return line;
  }

  RichMarkup combinedHeading() const {
    RichMarkup line = round(event_);
    // In a combined attack the events differ in their attackers, so all of these are listed, while
    // the defender is taken from the first event.
    for (const FightEvent& each : step_) line += attacker(each);
    return line + normalStr_(" 对 ") + defender(event_) + normalStr_(" 发起一次 ") +
           colorStr_("合击", colorTable::skill);
  }

  RichMarkup groupHeading() const {
    RichMarkup line = lead(event_) + normalStr_(" 使用 ") +
                      colorStr_(weaponName(event_.wepn), colorTable::att) + normalStr_(" 攻击了 ");
    // The reverse of the combined heading: one attacker from the first event, and the defender of
    // each.
    for (const FightEvent& each : step_) line += defender(each);
    return line + colorStr_("群攻", colorTable::skill);
  }

  FightStep step_;
  const FightEvent& event_;
  FightType type_;
};

}  // namespace

// The step must not be empty. The lines own their text, so they may be kept after the step is
// gone, as playAttack does until the blow lands.
LogLines narrate(FightStep step, FightType type, const QZManager& qz) {
  const Narrator narrator(step, type);
  // clang-format off
  switch (step.front().fe) {
    case EventKind::init:     return narrator.opening();
    case EventKind::effect:   return narrator.suitEffect();
    case EventKind::reflect:  return narrator.reflection();
    case EventKind::att:
    case EventKind::cri:
    case EventKind::miss:     return narrator.attack();
    // The row may be null for an unknown skill, which skillCast allows for.
    case EventKind::skill:    return narrator.skillCast(qz.getSkillInfoByQZ(step.front().qzid));
    case EventKind::cure:     return narrator.cure();
    case EventKind::dead:     return narrator.death();
    case EventKind::sw:       return narrator.petSwitch();
    case EventKind::win:
    case EventKind::lost:     return narrator.ending();
    case EventKind::kUnknown: break;
  }
  // clang-format on
  return {};
}

std::string restingLine(int seconds) {
  // Holds no tag and nothing from outside, so it needs no escaping and shows in the default style.
  return fmt::format("距离下次战斗还有 {} 秒,休息ing...", seconds);
}

}  // namespace vaxo
