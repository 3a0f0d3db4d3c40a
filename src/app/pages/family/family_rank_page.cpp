// The server's families in three rankings, ten a page, with the own family lit.

#include <array>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_list_each_page.h"
#include "app/pages/family/family_rank_cache.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kRowsPerPage = 10;
constexpr std::int64_t kKeptFor = 300;

// One ranking: the button that selects it, the type sent in the request and the title of its value
// column. The number in `tab` is its key in the rankings' cache.
struct RankTab {
  int tab;
  const char* button;
  const char* title;
  const char* type;
  const char* valueTitle;
};

// The leaderboard's layout lends its first three tabs and its four column titles.
constexpr std::array<RankTab, 3> kTabs{{
    {1, "Btn_PVP_Rank", "荣耀排行", "honor", "荣耀值"},
    {2, "Btn_100P_Rank", "竞技排行", "pvp", "成员数量"},
    {3, "Btn_VIP_Rank", "财富排行", "money", "家族资金"},
}};

class FamilyRankPage final : public CCSNode {
 public:
  FamilyRankPage() : CCSNode("ranklist_page", kDimmed) {
    closeButton("Btn_Back");
    control("Btn_FightScore_Rank").setVisible(false);
    control("Page_Count").setVisible(false);
    for (const RankTab& tab : kTabs) {
      control<Button>(tab.button).setTitle(tab.title);
      // The handler may keep a reference to the tab because kTabs has static storage and outlives
      // the page.
      onClick(control(tab.button), [this, &tab] { updateWindowByTag(tab); });
    }
    // These two are named the wrong way round; their arrows show what they do.
    onClick(control("Btn_BeforePage"), [this] { updateWindowByPageNum(page_ + 1); });
    onClick(control("Btn_NextPage"), [this] { updateWindowByPageNum(page_ - 1); });
  }

  void updateUI_() override { updateWindowByTag(kTabs.front()); }

 private:
  void updateWindowByTag(const RankTab& chosen) {
    // Tabs are told apart by their address in kTabs. A tap on the tab that is shown changes
    // nothing, not even the page number.
    if (shown_ == &chosen) return;
    shown_ = &chosen;
    for (const RankTab& tab : kTabs) {
      control<Button>(tab.button)
          .setAllImages(ROOT_DIRECTORY +
                        (&tab == &chosen ? "public_070_over_low.png" : "public_071_up_low.png"));
    }
    control<Label>("Rank_Name").setText("序号");
    control<Label>("Player_Name").setText("家族名字");
    control<Label>("Player_VIP").setText(chosen.valueTitle);
    valueHeader_.setText("家族等级");
    // The rows of another ranking must not stand under these titles.
    for (FamilyListEachPage* row : rows_) row->setVisible(false);

    auto& cache = FamilyRankCache::current().cache;
    const auto kept = cache.find(chosen.tab);
    // A ranking that came at second 1000 is drawn from the cache up to 1299 and asked for again
    // from 1300.
    if (kept != cache.end() && Clock::current().now() - kept->second.serverTime < kKeptFor) {
      return updateWindowByPageNum(1);
    }
    // The answer is filed under the tab that asked, whatever tab is shown when it comes.
    const int asked = chosen.tab;
    // The callback is tied to the game logic and not to this page, so an answer that comes after
    // the page has closed is still kept for the next visit. The page itself is held weakly for
    // that reason.
    app->player->serverForFamilyRankList(
        chosen.type, app->game_logic->whileAlive(
                         [asked, page = Weak<FamilyRankPage>(*this)](const Result<Json>& answer) {
                           if (!answer) return app->showNotic(answer.error());
                           FamilyRankCache::current().cache[asked] = {
                               readList(*answer, FamilyRankEntry::read), Clock::current().now()};
                           // Draws the tab that is shown by now, which need not be the one that
                           // asked. If that tab's own list has not come yet, updateWindowByPageNum
                           // finds nothing and returns.
                           if (page && !page->isClosed()) page->updateWindowByPageNum(1);
                         }));
  }

  void updateWindowByPageNum(int page) {
    if (page <= 0) return app->showNotic("已经是第一页");
    auto& cache = FamilyRankCache::current().cache;
    const auto kept = cache.find(shown_->tab);
    if (kept == cache.end()) return;
    const auto& list = kept->second.list;
    // With 25 families, page 3 starts after 20 and is drawn, while page 4 would start after 30 and
    // is refused. An empty list refuses even page 1, and the rows stay hidden as updateWindowByTag
    // left them.
    if (std::ssize(list) <= kRowsPerPage * (page - 1)) return app->showNotic("已经是最后一页了");
    // Set after both checks, so that a refused turn leaves the page number alone.
    page_ = page;
    for (int i = 0; i < kRowsPerPage; ++i) {
      // Page 2 starts at index 10, which is shown as rank 11. Rows past the end of the list are
      // hidden and not filled.
      const int index = kRowsPerPage * (page - 1) + i;
      FamilyListEachPage& row = *rows_[i];
      row.setVisible(index < std::ssize(list));
      if (row.visible()) row.updateRankUI(index + 1, list[index]);
    }
  }

  Label& valueHeader_ = control<Label>("Special_Count");
  // Built once, before the constructor's body runs, and reused for each page and ranking. The
  // panel node owns the rows.
  std::vector<FamilyListEachPage*> rows_ = [this] {
    Node& panel = control("Panel_Rank_List");
    std::vector<FamilyListEachPage*> rows;
    for (int i = 1; i <= kRowsPerPage; ++i) {
      auto& row = panel.addChild(std::make_unique<FamilyListEachPage>());
      // Rows are 42 points apart from the top down: the first stands at 378 and the tenth at 0.
      row.setPosition({8, 420 - 42.0F * i});
      row.setVisible(false);
      rows.push_back(&row);
    }
    return rows;
  }();
  // Null until updateWindowByTag has run. updateWindowByPageNum reads it without a check, so a tab
  // must be chosen first.
  const RankTab* shown_ = nullptr;
  int page_ = 1;
};

}  // namespace

// The cache lives in the game logic's state and not in the page, which is how it outlasts the
// page.
FamilyRankCache& FamilyRankCache::current() { return app->game_logic->state<FamilyRankCache>(); }

void cleanRankCache() { FamilyRankCache::current().cache.clear(); }

void routes::openFamilyRanks() { showNewPage<FamilyRankPage>(); }

}  // namespace vaxo
