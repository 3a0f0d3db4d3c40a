/*
 * Shows the defend war's honour ranking and claims its final reward. openDefendRanking checks
 * whether the session's DefendRanking is still fresh, requests it if not, and opens the page once
 * that state is filled. ActivityRankPage reads the entries from there, ten to a page, and swaps
 * them for a rules text on the second tab. claimDefendFinalReward does not depend on the ranking:
 * it sends the claim, announces the gains and updates the role in one of two ways.
 */
#include "app/pages/activities/defend_rank_page.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/defend_war.h"
#include "app/pages/activities/gain_notices.h"
#include "app/ui/ccs_node.h"
#include "app/ui/rank_list_item.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kRowsPerPage = 10;
// A ranking aged 299 seconds is shown again; at 300 it is requested anew.
constexpr std::int64_t kFreshSeconds = 300;

const std::string REWARDINTRO =
    "活动奖励：\n第1名：宠物礼包X1  强化礼包X1\n第2名：宠物礼包X1\n第3名：强化礼包X1\n"
    "4~10名：强化灵石X20 神装灵石X10\n11~20名：强化灵石X15 石币X100000\n"
    "20~100名：强化灵石X10 石币X50000\n宠物礼包兑换：黑蛙骑证x1 4S黑蛙x1\n"
    "强化礼包兑换：强化灵石x50 神装灵石x20 守护之翼x4 黄金之翼x1 石币x100000";

struct DefendRankEntry {
  std::string name;
  std::string honor;
  int vip = 0;
};

/// The session's copy of the ranking. A ranking that came as a record holds nobody.
struct DefendRanking {
  std::optional<std::vector<DefendRankEntry>> cache;
  std::int64_t cachetime = 0;
};

std::vector<DefendRankEntry> readRanking(const Json& answer) {
  // Missing fields fall back to an empty name, honour "0" and VIP 0, so an incomplete record still
  // yields an entry.
  return readList(answer, [](const Json& entry) {
    return DefendRankEntry{entry["name"].text().value_or(""), entry["honor"].text().value_or("0"),
                           entry["vip"].toInt().value_or(0)};
  });
}

class ActivityRankPage : public CCSNode {
 public:
  ActivityRankPage() : CCSNode("ranklist_page", kDimmed) {
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    tab(1).setTitle("荣誉排行");
    tab(2).setTitle("排行说明");
    tab(3).setTitle("领取奖励");
    tab(3).setVisible(defendWarIsOver(*app->player));
    tab(4).setVisible(false);
    onClick(tab(1), [this] { updateByTap(1); });
    onClick(tab(2), [this] { updateByTap(2); });
    onClick(tab(3), [] { claimDefendFinalReward(false); });
    // These two are named the wrong way round; their arrows show what they do.
    onClick(control("Btn_NextPage"), [this] { updateUIByPage_(-1); });
    onClick(control("Btn_BeforePage"), [this] { updateUIByPage_(1); });
    control<Label>("Special_Count").setText("Vaxo荣誉值");

    Node& panel = control("Panel_Rank_List");
    // Added to the panel's parent, not to the panel, because updateByTap hides the panel exactly
    // when the rules are to be seen.
    rules_ = &panel.parent()->add<Label>(REWARDINTRO, TextStyle{.font = CSFONT, .size = 28});
    rules_->setArea(panel.size());
    rules_->setAlignment(HAlign::kLeft, VAlign::kTop);
    rules_->setAnchor({0, 0});
    rules_->setPosition(panel.position());
  }

  void updateUI_() override {
    // A redraw returns to the ranking tab but keeps page_, since no step is passed.
    updateByTap(1);
    updateUIByPage_(std::nullopt);
  }

 private:
  Button& tab(int number) const {
    constexpr const char* kTabs[] = {"Btn_PVP_Rank", "Btn_100P_Rank", "Btn_VIP_Rank",
                                     "Btn_FightScore_Rank"};
    return control<Button>(kTabs[number - 1]);
  }

  void updateByTap(int chosen) {
    // current_ starts at 0, so the first call with 1 is not taken for a repeat and does set images
    // and visibility.
    if (chosen == current_) return;
    current_ = chosen;
    for (int number = 1; number <= 2; ++number) {
      tab(number).setAllImages(PAGE_FOLDER_PATH + (number == chosen
                                                       ? "UI_RE/public_070_over_low.png"
                                                       : "UI_RE/public_071_up_low.png"));
    }
    const bool ranking = chosen == 1;
    for (const char* part : {"Rank_Name", "Player_Name", "Player_VIP", "Special_Count",
                             "Panel_Rank_List", "Btn_NextPage", "Btn_BeforePage", "Page_Count"}) {
      control(part).setVisible(ranking);
    }
    rules_->setVisible(!ranking);
  }

  void updateUIByPage_(std::optional<int> step) {
    const auto& cache = app->game_logic->state<DefendRanking>().cache;
    if (!cache) return;
    // Rounds up: 23 entries give (23 + 9) / 10 = 3 pages, 20 give 2.
    const int pages = (static_cast<int>(cache->size()) + kRowsPerPage - 1) / kRowsPerPage;
    // Without a step the current page is redrawn; a step past either end only shows a notice and
    // leaves page_ as it was.
    if (step) {
      const int next = page_ + *step;
      if (next < 1) return app->showNotic("已经是第一页了");
      if (next > pages) return app->showNotic("已经是最后一页了");
      page_ = next;
    }
    for (int row = 1; row <= kRowsPerPage; ++row) {
      RankListItem& item = *rows_[row - 1];
      // Positions count from 1 across the pages: page 3, row 3 is position 23, stored at index 22.
      // With 23 entries, rows 4 to 10 of that page are hidden.
      const std::size_t position = (page_ - 1) * kRowsPerPage + row;
      item.setVisible(position <= cache->size());
      if (!item.visible()) continue;
      const DefendRankEntry& entry = (*cache)[position - 1];
      item.controls.rank.setText(fmt::format("第{}名", position));
      item.controls.name.setText(entry.name);
      item.controls.count.setText(entry.honor);
      item.setVIPIcon(entry.vip);
      item.setNameLight(entry.name);
    }
    control<Label>("Page_Count").setText(fmt::format("{}/{}页", page_, pages));
  }

  int current_ = 0;
  int page_ = 1;
  Label* rules_ = nullptr;
  std::vector<RankListItem*> rows_ =
      RankListItem::addRows(control("Panel_Rank_List"), kRowsPerPage);
};

}  // namespace

void openDefendRanking() {
  auto& ranking = app->game_logic->state<DefendRanking>();
  const std::int64_t now = Clock::current().now();
  if (ranking.cache && ranking.cachetime > now - kFreshSeconds) {
    showNewPage<ActivityRankPage>();
    return;
  }
  app->player->serverForDefendRank(app->game_logic->whileAlive([&ranking](Result<Json> answer) {
    if (!answer) return app->showNotic(answer.error());
    // Refused before the cache is touched, so an earlier ranking survives a bad answer.
    if (!answer->isList() && !answer->isObject()) return app->showNotic("数据出错！");
    ranking.cache = readRanking(*answer);
    ranking.cachetime = Clock::current().now();
    showNewPage<ActivityRankPage>();
  }));
}

void claimDefendFinalReward(bool refetch) {
  app->player->serverForDefendFinishReward(
      app->game_logic->whileAlive([refetch](Result<Rewards> gains) {
        if (!gains) return app->showNotic(gains.error());
        // With refetch the role is loaded again, but only if something came; otherwise the counts
        // are added to the local role.
        if (refetch) {
          announceGains(*gains);
          if (!gains->empty()) app->game_logic->refreshRoleData();
          return;
        }
        announceEveryGain(*gains);
        for (const RewardEntry& gain : *gains) app->player->addProertyNum(gain.QZID, gain.COUNT);
      }));
}

}  // namespace vaxo
