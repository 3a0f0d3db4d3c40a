/*
 * Holds the table of activities that the game can advertise, and decides which of them are on.
 * Each entry combines functions for its picture, text and button label with a condition and an
 * action. `activitiesOn` tests the conditions against one `HubFacts` snapshot and returns indices
 * into the table that `activityInfo` exposes. Many conditions look for a token in the player's
 * `activity` text, a list separated by semicolons; the others compare times or counters. The
 * actions run later, on the live `app`, so several of them check the player again.
 */
#include "app/pages/activities/activity_entries.h"

#include <algorithm>
#include <string_view>

#include "app/config/activity_tokens.h"
#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/config/text_helpers.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/benefit_pages.h"
#include "app/pages/activities/calendars.h"
#include "app/pages/activities/event_pages.h"
#include "app/pages/activities/gift_intro_page.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/native/device.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

/// The level-up rewards are for this long after the role was created.
constexpr std::int64_t kLevelUpRewardSeconds = 16 * 24 * 3600;
/// Where the value of a token begins: an eight-character name and one separator.
constexpr std::size_t kTokenValueStart = 9;

std::vector<std::string> tokensOf(const Player& player) {
  // A player without `activity` has no tokens, so every condition that rests on one is false.
  return player.activity ? split(*player.activity, ";") : std::vector<std::string>();
}

bool hasToken(const Player& player, std::string_view feature) {
  // Only the beginning has to match, because a token may carry more text after its name:
  // "mmstatue" finds "mmstatue_3".
  return std::ranges::any_of(
      tokensOf(player), [feature](const std::string& token) { return token.starts_with(feature); });
}

/// The first token of the defend war, which says whether its fighting is over.
std::optional<std::string> defendToken(const Player& player) {
  for (const std::string& token : tokensOf(player)) {
    if (token.starts_with("transfer")) return token;
  }
  return std::nullopt;
}

bool defendIsOver(const HubFacts& facts) {
  const auto token = defendToken(facts.player);
  // "transferover" also begins with "transfer", so `defendToken` finds it in both phases, and this
  // longer prefix tells them apart.
  return token && token->starts_with("transferover");
}

bool spendsDiamonds(const HubFacts& facts) {
  return getStrIsInSplit(facts.player.activity.value_or(""), "gamecost", "diamond");
}

/// Opens what a token stands for, if the role still has that token.
template <void (*open)()>
void whileToken(std::string_view feature) {
  // The entry was listed from an earlier snapshot, so player and token are looked up again at the
  // click. If either is gone, nothing happens.
  if (app->player && hasToken(*app->player, feature)) open();
}

// Gives the table's lambdas one return type, `std::string`; a bare literal would make them return
// a pointer, and could not be mixed with `std::string()` in one lambda.
std::string fixed(std::string_view text) { return std::string(text); }

// The entries are given by position: picture, text, button label, condition, action and, for some,
// a final flag. `activitiesOn` hands out positions in this list, so a new entry in the middle
// shifts the indices of those after it.
const std::vector<ActivityEntry> kEntries{
    {
        [](const HubFacts&) { return fixed("Activity_FiveStarsApp.png"); },
        [](const HubFacts&) {
          return fixed(
              "喜欢这个游戏吗？去应用商店给我们一个五星好评吧！\n"
              "好评后把截图发给客服，还有惊喜奖励哦！");
        },
        [](const HubFacts&) { return fixed("马上好评"); },
        [](const HubFacts& facts) {
          // The action stores the current time under "FIVESTARSNOW", which makes the last test
          // fail in later snapshots, so the entry goes away after one use.
          return facts.channel == kOwnChannelId && facts.sid != kReviewServerId &&
                 hasToken(facts.player, "fivestar") && facts.fiveStarsNow <= 0;
        },
        [] {
          Settings::current().setInt("FIVESTARSNOW", Clock::current().now());
          device::openURL(CONFIG_GAME_APPLINK);
        },
    },
    {
        [](const HubFacts&) { return fixed("Activity_LostStatue.png"); },
        [](const HubFacts&) {
          return fixed(
              "周末两天，每天可打3次BOSS，每次胜利后可获得1个“遗失的雕像”，集齐10个可解封获得一个"
              "【玛蕾菲雅】！\n(封印精灵的废墟地图首领-黑娃王后方可开启任务)");
        },
        [](const HubFacts&) { return fixed("去战斗"); },
        [](const HubFacts& facts) {
          return facts.player.chkQzExist(item::kEdenMark) && hasToken(facts.player, "mmstatue");
        },
        challengeFrogKing,
    },
    {
        [](const HubFacts&) { return fixed("Activity_Singles.png"); },
        [](const HubFacts&) { return fixed("挑战BOSS赢狼人，福利放送，无需剁手！"); },
        [](const HubFacts&) { return fixed("去战斗"); },
        [](const HubFacts& facts) { return hasToken(facts.player, "dsingles"); },
        [] { whileToken<openSinglesPage>("dsingles"); },
    },
    {
        [](const HubFacts&) { return fixed("Activity_NationalDay.png"); },
        [](const HubFacts&) {
          return fixed("国庆狂欢，新宠物鲁比限时登场！详情请留意游戏公告和官方微博。");
        },
        [](const HubFacts&) { return fixed("去战斗"); },
        [](const HubFacts& facts) { return hasToken(facts.player, "national"); },
        [] { whileToken<openNationalPage>("national"); },
    },
    {
        [](const HubFacts&) { return fixed("Activity_StoneDefense.png"); },
        [](const HubFacts& facts) {
          // The text can be asked for while the war isn't on, since `activityInfo` exposes the
          // entry regardless of its condition; it is then empty.
          if (!defendToken(facts.player)) return std::string();
          if (defendIsOver(facts)) {
            return fixed("黑暗魔宠被击退了，请荣耀值排名一百以前的勇士们尽快去领取奖励！");
          }
          return fixed("黑暗精灵王派出魔宠来袭，勇士们快去阻止它！详情请关注官方论坛和微博。");
        },
        [](const HubFacts& facts) {
          if (!defendToken(facts.player)) return fixed("暂无活动");
          return fixed(defendIsOver(facts) ? "荣耀奖励" : "荣耀之战");
        },
        [](const HubFacts& facts) { return defendToken(facts.player).has_value(); },
        [] { whileToken<routes::openDefendWar>("transfer"); },
        true,
    },
    {
        [](const HubFacts&) { return fixed("Activity_MoonCake.png"); },
        [](const HubFacts&) {
          return fixed(
              "中秋活动描述：中秋快乐，多吃月饼哦！活动详情查看游戏公告，点击进入活动兑换页面。");
        },
        [](const HubFacts&) { return fixed("去兑换"); },
        [](const HubFacts& facts) { return hasToken(facts.player, "mooncake"); },
        [] {
          if (!app->player || !app->player->activity) return;
          // Without the item there is nothing to exchange, so a notice that names it takes the
          // place of the page.
          if (app->player->getProertyNumByQZID(item::kMidAutumnItem) <= 0) {
            return app->showNotic(app->qz.getNameByQZ(item::kMidAutumnItem) + "不足");
          }
          routes::openItemExchange(item::kMidAutumnItem);
        },
        true,
    },
    {
        [](const HubFacts&) { return fixed("Activity_QixiFestival.png"); },
        [](const HubFacts&) {
          return fixed("七夕快乐！转盘抽奖好礼不断，详情请关注官方论坛和微博。");
        },
        [](const HubFacts&) { return fixed("转盘抽奖"); },
        [](const HubFacts& facts) { return hasToken(facts.player, "luckround"); },
        [] { whileToken<routes::openLuckyWheel>("luckround"); },
        true,
    },
    {
        [](const HubFacts&) { return fixed("Activity_LvupDiamond.png"); },
        [](const HubFacts&) {
          return fixed(
              "新服快速升级，每升级到一个阶段后可领取钻石奖励。\n"
              "越高的阶段升级奖励、钻石越丰厚。加油吧，勇士！");
        },
        [](const HubFacts&) { return fixed("查看活动"); },
        [](const HubFacts& facts) {
          // The limit is 16 * 24 * 3600 = 1382400 seconds and is inclusive: a role created at
          // 1000000 still sees the entry at 2382400 but not a second later.
          return facts.now - facts.player.create_date <= kLevelUpRewardSeconds &&
                 facts.player.nrlvtask >= 1;
        },
        [] { routes::openGiftPage(2); },
    },
    {
        [](const HubFacts&) { return fixed("Activity_PropDiscounted.png"); },
        [](const HubFacts&) {
          return fixed(
              "新服7天狂欢，每日更换1种半价道具供玩家购买使用。\n"
              "半价道具中包含快速战斗、宠物培养、技能升级、装备强化等7种必备道具。\n"
              "买买买买买，过了这个村就没这个店了哈！");
        },
        [](const HubFacts&) { return fixed("去商城"); },
        [](const HubFacts& facts) { return facts.player.revelshop.value_or(0) > facts.now; },
        openRevelShop,
        true,
    },
    {
        [](const HubFacts&) { return fixed("Activity_NewServiceRebate.png"); },
        [](const HubFacts&) {
          return fixed("新服充值返利火热进行中！\n活动期间累计充值，即可额外领取大量钻石。");
        },
        [](const HubFacts&) { return fixed("去看看"); },
        [](const HubFacts& facts) { return facts.player.rechargereward > facts.now; },
        [] { showGiftIntroPage(GiftIntroType::sercharge); },
    },
    {
        [](const HubFacts&) { return fixed("Activity_DoubleExp.png"); },
        [](const HubFacts&) {
          return fixed(
              "活动期间所有地图战斗获得双倍经验值。\n"
              "升级飞一般的感觉，经验条快低挡不住洪荒之力啦！");
        },
        [](const HubFacts&) { return fixed("去战斗"); },
        [](const HubFacts& facts) { return facts.player.battleexp == 1; },
        [] { app->game_logic->ShowPage(TabId::battle_page); },
    },
    {
        [](const HubFacts&) { return fixed("Activity_LuckyTurn.png"); },
        [](const HubFacts&) {
          return fixed(
              "活动期间每日有免费抽奖次数，还可购买抽奖物品进行抽奖。"
              "梦想还是要有的，说不定一下就中大奖了呢？");
        },
        [](const HubFacts&) { return fixed("去转盘"); },
        [](const HubFacts& facts) {
          const Player& player = facts.player;
          // A bound of 0 keeps the entry off, whatever the other one is.
          return player.startlucky > 0 && player.endlucky > 0 &&
                 player.startlucky < player.endlucky;
        },
        routes::openLuckyWheel,
        true,
    },
    {
        [](const HubFacts& facts) {
          // The "gamecost" event comes in two kinds, for diamonds spent and for money charged.
          // They differ here in picture and text only; condition and page are the same.
          return fixed(spendsDiamonds(facts) ? "Activity_DiamondCumulative.png"
                                             : "Activity_ChargeCumulative.png");
        },
        [](const HubFacts& facts) {
          return fixed(
              spendsDiamonds(facts)
                  ? "活动期间，累计消耗钻石达到一定条件者给予额外奖励，消耗越多，奖励越丰厚"
                  : "活动期间，累计充值赠送额外奖励，充值越多，奖励越丰厚");
        },
        [](const HubFacts&) { return fixed("查看活动"); },
        [](const HubFacts& facts) { return hasToken(facts.player, "gamecost"); },
        [] { whileToken<openActivityCostPage>("gamecost"); },
        true,
    },
};

}  // namespace

// Collects everything the conditions read, so that one pass over the table uses the same time and
// settings throughout. It reads the channel from `app`, which must exist by then.
HubFacts HubFacts::current(const Player& player) {
  const Settings& settings = Settings::current();
  return {.player = player,
          .now = Clock::current().now(),
          .channel = app->PLUGIN_BRAVENTO_ID,
          .sid = settings.getString("SID"),
          .fiveStarsNow = settings.getInt("FIVESTARSNOW")};
}

const std::vector<ActivityEntry>& activityInfo() { return kEntries; }

// Returns positions in `activityInfo()`, in table order. If just the double experience and the
// dated lucky draw are on, the result is 10 and 11.
std::vector<std::size_t> activitiesOn(const HubFacts& facts) {
  std::vector<std::size_t> on;
  for (std::size_t index = 0; index < kEntries.size(); ++index) {
    if (kEntries[index].readyFun(facts)) on.push_back(index);
  }
  return on;
}

// Starts the boss fight if attempts are left. It uses `app->battle` and `app->game_logic`, so a
// session must be running once the player check has passed.
void challengeFrogKing() {
  if (!app->player || !app->player->activity) return;
  for (const std::string& token : tokensOf(*app->player)) {
    if (!token.starts_with("mmstatue")) continue;
    // "mmstatue_3" gives 3. The length test comes first because `substr` throws when its start
    // lies beyond the end, as it would for a bare "mmstatue"; a token without a number counts as
    // no attempts left.
    const auto left = token.size() > kTokenValueStart
                          ? parseNumber(std::string_view(token).substr(kTokenValueStart))
                          : std::nullopt;
    if (!left || *left <= 0) return app->showNotic("今日挑战次数已用完");
  }
  // When the fight can't be set, neither the use is counted nor the page changed. The fight has to
  // be set before the battle page is shown.
  if (!app->battle->setNextFight(FightType::FROGBOSS, std::nullopt, "mmstatue_one")) return;
  AnalyseModule::onUse("kFrogBoss");
  app->game_logic->ShowPage(TabId::battle_page);
}

}  // namespace vaxo
