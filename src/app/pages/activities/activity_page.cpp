/*
 * Lists the role's benefits in three tabs and lets the player open or claim them. Each tab has a
 * rows function that turns the player's fields into BenefitRow values; fill sorts these, drops the
 * finished ones and makes an ActivityintroItem of each. updateList_ is the one way to switch,
 * build or rebuild a tab, and keeps listIdx, the lists' visibility and the tab buttons in step. A
 * claim runs in a fixed order: request, notice of the gains, fresh role data, then a forced
 * rebuild through relist.
 */
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/activity_tokens.h"
#include "app/config/config.h"
#include "app/config/page_info.h"
#include "app/config/recharge_gifts.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/activityintro_item.h"
#include "app/pages/activities/benefit_pages.h"
#include "app/pages/activities/benefit_rules.h"
#include "app/pages/activities/gain_notices.h"
#include "app/pages/activities/gift_intro_page.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr int kTabs = 3;
constexpr Size kRowSize{540, 110};

struct Tab {
  const char* tag;
  const char* button;
};
constexpr std::array<Tab, kTabs> kTabList{{
    {"server", "Btn_OpenServer"},
    {"activity", "Btn_Activity_Gift"},
    {"recharge", "Btn_Recharge_Gift"},
}};

// For rows that only lead to another page: they are listed or left out, but never marked as a
// waiting reward.
BenefitStatus readyWhile(bool on) { return on ? BenefitStatus::kReady : BenefitStatus::kFinish; }

/// The benefits that concern the role now, in three tabs: the new server's, the activities' and
/// the VIP and recharge rewards.
class ActivityPage : public CCSNode {
 public:
  ActivityPage() : CCSNode("activity_page", kDimmed) {
    helpButton(PAGE_INFO("activitypage"));
    onClick(control("Btn_Back"), "cancel", [this] {
      // Back is ignored while updateList_ is at work on the lists.
      if (!isupdateIng) close();
    });
    for (int tab = 1; tab <= kTabs; ++tab) {
      onClick(control(kTabList[tab - 1].button), [this, tab] { updateList_(tab); });
    }
  }

  void updateUI_() override {
    for (int tab = 1; tab <= kTabs; ++tab) {
      // Stops at the first tab that has a row. If all the server's events are over but the
      // seven-day shop is open, tab 1 is built and found empty, and tab 2 stays on show.
      updateList_(tab);
      if (lists_[tab - 1]->itemCount() > 0) return;
    }
    updateList_(kTabs);
  }

  void updateList_(std::optional<int> tab, bool force = false) {
    // Without a tab the call means the one on show. Choosing that tab again does nothing unless a
    // rebuild is forced; the check for a list lets the first call for tab 1 through, since listIdx
    // starts at 1 before anything is built.
    if (tab && *tab == listIdx && !force && lists_[listIdx - 1]) return;
    isupdateIng = true;
    if (tab) listIdx = std::clamp(*tab, 1, kTabs);

    // A reference to the array's element, so that the list which fill creates is stored in lists_.
    ListView*& list = lists_[listIdx - 1];
    if (!list || force) fill(list);
    for (int other = 0; other < kTabs; ++other) {
      if (lists_[other]) lists_[other]->setVisible(other == listIdx - 1);
      const char* look =
          other == listIdx - 1 ? "UI_RE/public_070_over_low.png" : "UI_RE/public_071_up_low.png";
      control<Button>(kTabList[other].button).setAllImages(look);
    }
    control<Label>("tx_Gift_Mes_01").setText(benefitsTitle(*app->player, Clock::current().now()));
    isupdateIng = false;
  }

 private:
  void fill(ListView*& list) {
    // The list is made on the tab's first use and then kept; later fills only replace its rows.
    if (!list) {
      Node& fence = control("Fence_bg");
      list = &fence.add<ListView>(Rect::of(fence.size()), ScrollDirection::kVertical);
    }
    list->removeAllItems();
    std::vector<BenefitRow> rows = rowsOf(listIdx);
    // Waiting rewards move to the top and both groups keep their order: ready A, reward B,
    // unfinished C, reward D become B, D, A, C.
    std::ranges::stable_partition(
        rows, [](const BenefitRow& row) { return row.status == BenefitStatus::kReward; });
    for (const BenefitRow& row : rows) {
      // Finished rows add no item, which is what lets updateUI_ recognise an empty tab by its item
      // count.
      if (row.status == BenefitStatus::kFinish) continue;
      list->addItem(std::make_unique<ActivityintroItem>(row), kRowSize);
    }
    list->reload();
  }

  std::vector<BenefitRow> rowsOf(int tab) {
    switch (tab) {
      case 1:
        return serverRows();
      case 2:
        return activityRows();
      default:
        return rechargeRows();
    }
  }

  /// Rebuilds the shown tab, with fresh statuses.
  Callback relist() {
    // Tied to the page, because the callback may be called by a request that outlasts it.
    return whileAlive([this] { updateList_(std::nullopt, true); });
  }

  BenefitRow calendarRow(std::string icon, std::string info, BenefitStatus status,
                         GiftIntroType type, bool refresh) {
    // The same action serves both statuses, so the row opens its calendar whether a reward waits
    // or not. Only rows with refresh hand over relist; the others pass an empty callback.
    const Callback open = [type, refresh, relist = relist()] {
      showGiftIntroPage(type, refresh ? relist : Callback());
    };
    return {.icon = std::move(icon),
            .info = std::move(info),
            .status = status,
            .ready_cb = open,
            .reward_cb = open};
  }

  std::vector<BenefitRow> serverRows() {
    const Player& player = *app->player;
    const std::int64_t now = Clock::current().now();
    // While the window is open, a day15start of 0 marks the row as a reward and 1 or more as
    // merely ready. Once startreward is reached the row disappears.
    const BenefitStatus welfare =
        player.startreward > now
            ? (player.day15start < 1 ? BenefitStatus::kReward : BenefitStatus::kReady)
            : BenefitStatus::kFinish;
    return {
        calendarRow("ICON_NewServer_Gift.png", "新服福利活动", welfare, GiftIntroType::serstart,
                    true),
        calendarRow("ICON_NewServer_Recharge.png", "新服累计充值活动",
                    readyWhile(player.rechargereward > now), GiftIntroType::sercharge, false),
        calendarRow("ICON_NewServer_PVP.png", "新服竞技场活动", readyWhile(player.pvpreward > now),
                    GiftIntroType::serpvp, true),
        calendarRow("ICON_NewServer_100P.png", "新服百人道场活动",
                    readyWhile(player.towereward > now), GiftIntroType::sertower, true),
    };
  }

  std::vector<BenefitRow> activityRows() {
    const Player& player = *app->player;
    const std::string tokens = player.activity.value_or("");
    // Decides only the icon and the wording of the cumulative row; whether that row is listed
    // depends on the check for "gamecost" alone.
    const bool diamond = getStrIsInSplit(tokens, "gamecost", "diamond");
    std::vector<BenefitRow> rows{
        {.icon = "ICON_Lucky_Gift.png",
         .info = "幸运大转盘",
         .status = readyWhile(player.startlucky > 0 && player.endlucky > 0 &&
                              player.startlucky < player.endlucky),
         .ready_cb = routes::openLuckyWheel},
        {.icon = "ICON_7Days_Gift.png",
         .info = "七天狂欢",
         .status = readyWhile(player.revelshop.value_or(0) > Clock::current().now()),
         .ready_cb = openRevelShop},
        {.icon = diamond ? "ICON_Diamond_Cumulative.png" : "ICON_Charge_Cumulative.png",
         .info = diamond ? "累计消耗钻石额外奖励" : "累计充值赠送额外奖励",
         .status = readyWhile(getStrIsInSplit(tokens, "gamecost")),
         .ready_cb = openActivityCostPage},
    };
    // The spending tiers follow the fixed rows, one row for each tier, and only while the activity
    // text has this token.
    if (!getStrIsInSplit(tokens, "dsingles")) return rows;
    for (const SpendingTier& tier : kConsumeItems) {
      // No ready_cb is needed: tierStatus gives only rewarded, reward or unfinished, and
      // ActivityintroItem answers the first and last with a notice.
      rows.push_back(
          {.icon = "ICON_Consume_Gift.png",
           .info = fmt::format("消耗满{}钻石奖励{}\n(当前消耗{}钻)", shortAmount(tier.cast),
                               app->qz.getNameByQZ(tier.rewardqzid), player.dcoincast),
           .status = tierStatus(player, tier),
           .reward_cb = [api = std::string(tier.api), relist = relist()] {
             claimTier(api, relist);
           }});
    }
    return rows;
  }

  static void claimTier(const std::string& api, const Callback& relist) {
    // The reply is bound to game_logic and not to the page, so the gains are announced even if the
    // page has closed; relist carries its own tie to the page.
    app->player->callExcByName(api, app->game_logic->whileAlive([relist](Result<Rewards> gains) {
      if (!gains) return app->showNotic(gains.error());
      announceNamedGains(*gains, NoticeColor::YELLOW, "你获得了 {} X {}!");
      // The rows are built from the player's fields, so the rebuild has to wait for the refresh.
      // It follows even when the refresh reports an error, as the result is ignored.
      app->game_logic->refreshRoleData([relist](const Result<>&) { relist(); });
    }));
  }

  /// Claims through one of the player's reward requests, then fetches the role again.
  BenefitRow claimRow(std::string icon, std::string info, bool due,
                      void (Player::*request)(Reply<Rewards>)) {
    // A row that is not due is finished and so never listed, which is why it needs no ready_cb.
    return {.icon = std::move(icon),
            .info = std::move(info),
            .status = due ? BenefitStatus::kReward : BenefitStatus::kFinish,
            .reward_cb = [request, relist = relist()] {
              // The player is looked up when the button is tapped, not when the row is built.
              std::invoke(
                  request, *app->player,
                  app->game_logic->whileAlive([relist](Result<Rewards> gains) {
                    if (!gains) return app->showNotic(gains.error());
                    announceGains(*gains);
                    app->game_logic->refreshRoleData([relist](const Result<>&) { relist(); });
                  }));
            }};
  }

  std::vector<BenefitRow> rechargeRows() {
    const Player& player = *app->player;
    const std::int64_t now = Clock::current().now();
    // vipgift runs against the level: the larger it is, the lower the next gift. If kHighestVip
    // were 15, a vipgift of 13 would give 15 + 1 - 13 = 3, so the row would name VIP3 and 3 * 300
    // = 900 diamonds.
    const int nextGift = kHighestVip + 1 - player.vipgift;
    std::vector<BenefitRow> rows{
        claimRow("ICON_VIP_Gift.png", "VIP每日奖励", player.vip > 0 && player.vipreward > 0,
                 &Player::getVipReward),
        claimRow("ICON_VIP_Levelup_Gift.png",
                 fmt::format("恭喜你升级到 VIP{}\n可获得钻石 x{}", nextGift, nextGift * 300),
                 vipLevelGiftStatus(player, now, app->qz.vipExp()) == BenefitStatus::kReward,
                 &Player::getVipGift),
        claimRow("ICON_Recharge_10Times.png",
                 "本次充值可领取\n" + VIPRECHARGE_X_INFO(player.firstcharge).value_or(""),
                 player.firstcharge > 0 && player.firstgift > 0, &Player::getRechargeTime),
    };
    return rows;
  }

  // Counts from 1 to kTabs, while lists_ and kTabList count from 0; hence the - 1 wherever it is
  // used as an index.
  int listIdx = 1;
  // Null until the tab is first shown. The lists are children of the "Fence_bg" node, so the page
  // only points at them.
  std::array<ListView*, kTabs> lists_{};
  bool isupdateIng = false;
};

}  // namespace

void routes::openActivityPage(int list) {
  auto& page = showNewPage<ActivityPage>();
  // 0 asks for no particular tab. Other values are clamped by updateList_, so 5 opens the third
  // tab.
  if (list != 0) page.updateList_(list);
}

}  // namespace vaxo
