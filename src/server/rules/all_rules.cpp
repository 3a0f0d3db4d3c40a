/*
 * Calls the registering function of each listed feature once, on the same rule book. The order of
 * the lines matters little for paths, since a repeated one throws wherever it stands. It does
 * decide the order of the steps that run before each request and of the exchange families that are
 * asked for an id.
 */
#include "server/rule_book.h"

/// Each feature's file defines one such function, which nothing else calls.
#define VAXO_ADD_RULES(function) \
  void function(RuleBook&);      \
  function(rules)

namespace vaxo::server {

void addAllRules(RuleBook& rules) {
  // The macro declares the function inside this body, which makes it a member of vaxo::server. A
  // feature has to define it in that namespace and not in an unnamed one, or the program doesn't
  // link. The macro also relies on the parameter being called `rules`.
  VAXO_ADD_RULES(addArenaRules);
  VAXO_ADD_RULES(addBagRules);
  VAXO_ADD_RULES(addBattleRules);
  VAXO_ADD_RULES(addCalendarRules);
  VAXO_ADD_RULES(addChatRules);
  VAXO_ADD_RULES(addFamilyRules);
  VAXO_ADD_RULES(addForgeRules);
  VAXO_ADD_RULES(addFamilyFightRules);
  VAXO_ADD_RULES(addFamilyLineupRules);
  VAXO_ADD_RULES(addFamilyManorRules);
  VAXO_ADD_RULES(addFamilyMemberRules);
  VAXO_ADD_RULES(addFamilyRankingRules);
  VAXO_ADD_RULES(addFamilySkillRules);
  VAXO_ADD_RULES(addFamilyWarehouseRules);
  VAXO_ADD_RULES(addFamilyWelfareRules);
  VAXO_ADD_RULES(addFriendRules);
  VAXO_ADD_RULES(addGrowthRules);
  VAXO_ADD_RULES(addHundredRules);
  VAXO_ADD_RULES(addHuntRules);
  VAXO_ADD_RULES(addIdleRules);
  VAXO_ADD_RULES(addItemExchangeRules);
  VAXO_ADD_RULES(addLadderRules);
  VAXO_ADD_RULES(addLoginRules);
  VAXO_ADD_RULES(addLuckyCardRules);
  VAXO_ADD_RULES(addMailRules);
  VAXO_ADD_RULES(addMailboxRules);
  VAXO_ADD_RULES(addMessageRules);
  VAXO_ADD_RULES(addPenRules);
  VAXO_ADD_RULES(addPetPieceRules);
  VAXO_ADD_RULES(addPetFeedingRules);
  VAXO_ADD_RULES(addPetWorkshopRules);
  VAXO_ADD_RULES(addRoleRules);
  VAXO_ADD_RULES(addShopRules);
  VAXO_ADD_RULES(addUpgradeRules);
  VAXO_ADD_RULES(addWelfareRules);
  VAXO_ADD_RULES(addDailyTaskRules);
  VAXO_ADD_RULES(addTimedGiftRules);
  VAXO_ADD_RULES(addGiftCodeRules);
  VAXO_ADD_RULES(addCurrencyShopRules);
  VAXO_ADD_RULES(addLuckyWheelRules);
  VAXO_ADD_RULES(addNewServerRules);
  VAXO_ADD_RULES(addFiveStarRules);
  VAXO_ADD_RULES(addSkillTierRules);
  VAXO_ADD_RULES(addEventRules);
  VAXO_ADD_RULES(addBenefitRules);
  VAXO_ADD_RULES(addRevelRules);
  VAXO_ADD_RULES(addDefendWarRules);
  // A feature without a line here adds nothing to the book, and its paths are refused.
  VAXO_ADD_RULES(addChristmasRules);
}

}  // namespace vaxo::server
