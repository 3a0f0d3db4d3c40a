/*
 * Builds the texts and costs that the skill pages show. Tiers start at 1, and most functions take
 * the current tier and look one further for what comes next. Names, cost rows and skill rows come
 * from the tables in `app->qz`, while the caller passes in the role. Missing rows give a fallback
 * or an empty result instead of an error.
 */
#include "app/pages/pets/skill_texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {
namespace {

constexpr std::string_view kPlaceholder = "num";

/// The effect's value at a tier from 1 to 10; 0 where its list is short.
double valueAt(const SkillEffect& effect, int tier) {
  // Tier 1 reads the first entry, tier 10 the tenth.
  const auto index = static_cast<std::size_t>(tier - 1);
  return index < effect.num.size() ? effect.num[index] : 0;
}

}  // namespace

int skillTier(const Player& player, int qzid) {
  const Skill* skill = player.skills.find(qzid);
  return std::clamp(skill ? skill->level : 1, 1, kTopSkillTier);
}

std::string skillEffectText(const SkillRow& skill, int tier) {
  std::string text = skill.INFO;
  std::size_t from = 0;
  for (const SkillEffect& effect : skill.LEVELUP) {
    const auto at = text.find(kPlaceholder, from);
    // Effects beyond the last placeholder are ignored; placeholders beyond the last effect stay in
    // the text as they are.
    if (at == std::string::npos) break;
    const std::string value = fmt::format("{}%", valueAt(effect, tier));
    text.replace(at, kPlaceholder.size(), value);
    // The search goes on behind the inserted value, so the second effect fills the second
    // placeholder.
    from = at + value.size();
  }
  return text;
}

std::string nextTierText(const SkillRow& skill, int tier) {
  if (tier >= kTopSkillTier) return "下一阶：技能已经满级！！！";
  std::string text = "下一阶：";
  for (std::size_t i = 0; i < std::min<std::size_t>(2, skill.LEVELUP.size()); ++i) {
    const SkillEffect& effect = skill.LEVELUP[i];
    if (i > 0) text += "\n" + std::string(14, ' ');
    text += fmt::format("{}{}", effect.name, valueAt(effect, tier + 1));
  }
  return text;
}

std::optional<TierCost> nextTierLabels(const SkillRow& skill, int tier) {
  if (tier >= kTopSkillTier) return std::nullopt;
  const SkillCost* cost = app->qz.getSkillsConsumeByLevel(tier + 1);
  if (!cost) return std::nullopt;
  const int factor = skill.QZID % 2 == 1 ? 2 : 1;
  // Costs of 3 and 1 become 6 and 2 for an odd id and stay 3 and 1 for an even one.
  return TierCost{cost->lowcount * factor, cost->highcount * factor};
}

std::string levelUpQuestion(const SkillRow& skill, int tier, const Player& player) {
  const SkillCost* cost = app->qz.getSkillsConsumeByLevel(tier + 1);
  // Without a cost row the question names a cost of 0.
  const int low = cost ? cost->lowcount * skill.MULTIPLE : 0;
  const int high = cost ? cost->highcount * skill.MULTIPLE : 0;
  const std::string lowName = app->qz.getNameByQZ(skill.CASTLOW);
  const std::string highName = app->qz.getNameByQZ(skill.CASTHIGH);
  return fmt::format("是否消耗{}个{}和{}个{}升级 [{}] 技能\n（{}：{}）\n（{}：{}）", low, lowName,
                     high, highName, skill.NAME, lowName, player.getProertyNumByQZID(skill.CASTLOW),
                     highName, player.getProertyNumByQZID(skill.CASTHIGH));
}

// Level 9 gives 0, level 10 gives 1, and level 30 and above give 3. levelTip() uses the result as
// an index into its four texts, so the range must match them.
int skillCount(int level) { return std::clamp(level / kLevelsPerSkillSlot, 0, kSkillSlots); }

std::string levelTip(int level) {
  static constexpr const char* kBands[] = {"暂时还不能学习技能", "可选择一个技能出战",
                                           "可选择两个技能出战", "可选择三个技能出战"};
  return fmt::format("当前你的宠物等级为{}级，{}", level, kBands[skillCount(level)]);
}

std::string gradeTip(const std::string& total) {
  const std::string grade = total.empty() ? "D" : total;
  static constexpr std::string_view kGrades = "DCBAS";
  const auto found = kGrades.find(grade);
  // The place in "DCBAS" gives the number: D is 1, A is 4 and S is 5. An unknown grade counts as
  // 1, and an empty one was already turned into D.
  const std::size_t learnt = found == std::string_view::npos ? 1 : found + 1;
  return fmt::format("宠物总评价[{}]，已领悟{}个技能", grade, learnt);
}

std::vector<SkillCandidate> skillCandidates(const PetRow& kind) {
  std::vector<SkillCandidate> candidates;
  for (const LearnableSkill& skill : kind.SKILLS) {
    if (app->qz.getSkillInfoByQZ(skill.QZID)) candidates.push_back({skill.QZID, skill.growth});
  }
  // Being stable, the sort keeps skills with equal growth values in the order of the table.
  std::ranges::stable_sort(candidates, {}, &SkillCandidate::gread);
  return candidates;
}

}  // namespace vaxo
