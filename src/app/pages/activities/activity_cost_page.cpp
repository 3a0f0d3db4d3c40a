/*
 * Shows the spending event: its period, its description and a list of tiers that pay rewards once
 * the role has spent enough. `openActivityCostPage` asks the server first and opens the page only
 * when an answer arrives, turned by `readGameCost` into a record that tolerates absent fields. The
 * page makes one row per tier and hands it the role's total. Each row then handles its own claim,
 * from the checks before the request to the announcement of the gains.
 */
#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/benefit_pages.h"
#include "app/pages/activities/gain_notices.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

constexpr int kRewardSlots = 4;
constexpr Size kRowSize{540, 110};

/// One tier of the answer of "gamecost".
struct GameCostTier {
  std::int64_t cost = 0;
  std::string state;
  Rewards reward;
  std::optional<ExchangeId> api;
};

struct GameCostRecord {
  std::optional<std::string> title;
  std::optional<std::string> info;
  std::optional<std::int64_t> starttime;
  std::optional<std::int64_t> endtime;
  std::int64_t playercost = 0;
  std::optional<std::vector<GameCostTier>> costinfo;
};

GameCostRecord readGameCost(const Json& answer) {
  const auto readTier = [](const Json& tier) {
    return GameCostTier{tier["cost"].integer().value_or(0), tier["state"].text().value_or(""),
                        readRewards(tier["reward"]), tier["api"].text()};
  };
  // The values are given by position, so they must keep the order of the fields in
  // `GameCostRecord`; `costinfo` stays unset here.
  GameCostRecord record{answer["title"].text(), answer["info"].text(),
                        answer["starttime"].integer(), answer["endtime"].integer(),
                        answer["playercost"].integer().value_or(0)};
  // An answer without a list of tiers leaves `costinfo` unset, and the page then shows no rows.
  if (answer["costinfo"].isList()) record.costinfo = readList(answer["costinfo"], readTier);
  return record;
}

std::string hourText(std::int64_t seconds) {
  const std::tm time = localTime(seconds);
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 stand for January 2024.
  return fmt::format("{}年{}月{}日{}时", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                     time.tm_hour);
}

/// A tier: its progress, its first four rewards and one claim.
class ActivityCostItem : public CCSConNode {
 public:
  ActivityCostItem(GameCostTier tier, std::int64_t total)
      : CCSConNode("activity_cost_item"), tier_(std::move(tier)), total_(total) {
    onClick(button_, [this] { claim(); });
  }

  void updateUI() {
    auto& progress = control<Label>("tx_Cost_Progress");
    progress.setText(fmt::format("({}/{})", total_, tier_.cost));
    progress.setColor(total_ >= tier_.cost ? Color{0, 255, 0} : Color{255, 0, 0});
    // The slots in the layout count from 1 and the rewards from 0. A tier with two rewards fills
    // slots 1 and 2 and hides 3 and 4.
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
      Node& frame = control("ICON_bg_" + std::to_string(slot));
      const bool shown = slot <= std::ssize(tier_.reward);
      frame.setVisible(shown);
      if (!shown) continue;
      const RewardEntry& entry = tier_.reward[slot - 1];
      controlIn<Sprite>(frame, "IMG_Reward_" + std::to_string(slot))
          .setImage(app->qz.getImageByQZ(entry.QZID));
      controlIn<Label>(frame, "tx_Reward_" + std::to_string(slot))
          .setText(fmt::format("x{}", entry.COUNT));
    }
    button_.setTitle(tier_.state == "finish" ? "已领取" : "领取奖励");
  }

 private:
  void claim() {
    // The state is checked before the total, so a claimed tier says so whatever the progress. A
    // tier that came without an exchange id can't be requested and ends in an error notice.
    if (tier_.state == "finish") return app->showNotic("您已领取");
    if (total_ < tier_.cost) return app->showNotic("暂未达成");
    if (!tier_.api) return app->showNotic("数据出错");
    // This part touches the row, so it is bound to the row's life, while the answer below is bound
    // to the session's. If the page is closed before the answer comes, the gains are still
    // announced and the role is still refreshed.
    const auto claimed = whileAlive([this] {
      button_.setTitle("已领取");
      tier_.state = "finish";
    });
    app->player->callExcByName(
        *tier_.api, app->game_logic->whileAlive([claimed](Result<Rewards> gains) {
          // On failure the row keeps its state and title, so the player can try again.
          if (!gains) return app->showNotic(gains.error());
          announceNamedGains(*gains, NoticeColor::ORANGE, "你获得了 {} X{}!");
          claimed();
          app->game_logic->refreshRoleData();
        }));
  }

  GameCostTier tier_;
  std::int64_t total_;
  // This initialiser runs after the base class has been constructed, which `control` needs, and
  // before the constructor's body connects the click.
  Button& button_ = control<Button>("Btn_Get_Reward");
};

/// The tiers of the running spending event, with the role's progress.
class ActivityCostPage : public CCSNode {
 public:
  explicit ActivityCostPage(GameCostRecord record)
      : CCSNode("activity_cost_page", kDimmed), record_(std::move(record)) {
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
  }

  void updateUI_() override {
    control<Label>("Message_Tittle").setText(record_.title.value_or("消耗有奖"));
    control<Label>("tx_Intro_Time")
        .setText(record_.starttime && record_.endtime
                     ? fmt::format("活动时间:{}-{}", hourText(*record_.starttime),
                                   hourText(*record_.endtime))
                     : "活动已经结束");
    control<Label>("tx_Intro_Info").setText(record_.info.value_or("活动已经结束"));

    list_.removeAllItems();
    for (const GameCostTier& tier : record_.costinfo.value_or(std::vector<GameCostTier>())) {
      // A row doesn't fill itself in on construction, so `updateUI` has to be called on it here.
      list_.addItem(std::make_unique<ActivityCostItem>(tier, record_.playercost), kRowSize)
          .updateUI();
    }
    list_.reload();
  }

 private:
  ListView& makeList() {
    Node& fence = control("Fence_bg");
    return fence.add<ListView>(Rect::of(fence.size()), ScrollDirection::kVertical);
  }

  GameCostRecord record_;
  ListView& list_ = makeList();
};

}  // namespace

void openActivityCostPage() {
  app->player->getPlayerCost(app->game_logic->whileAlive([](Result<Json> answer) {
    // The callback is bound to the session, so no page is opened for an answer that outlives it.
    if (!answer) return app->showNotic(answer.error());
    showNewPage<ActivityCostPage>(readGameCost(*answer));
  }));
}

}  // namespace vaxo
