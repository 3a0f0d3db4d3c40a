/*
 * Shows four leaderboards in one dialog, ten rows to a page. A tab or page tap sets the board and
 * page, then draws from the cache in Ladders if the entry is still valid, or else sends a request.
 * When a request ends, Ladders stores the answer and signals settled, and the open dialog fills
 * its rows or tries again for the board now on show. The cache belongs to the game logic and not
 * to the dialog, so reopening it can reuse earlier answers.
 */
#include <array>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/rank_list_item.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kPages = 10;
constexpr int kRowsPerPage = 10;

// The type goes into the request, the tab names the button to tap, and the header is the title of
// the value column.
struct Board {
  const char* type;
  const char* tab;
  const char* header;
};

// The address of an entry serves as the board's identity in the cache, the signal and cur_type, so
// these entries must stay in place for the whole run.
constexpr std::array<Board, 4> kBoards{{
    {"pvp", "Btn_PVP_Rank", "竞技场排名"},
    {"tower", "Btn_100P_Rank", "百人周最高"},
    {"vip", "Btn_VIP_Rank", "VIP等级"},
    {"combat", "Btn_FightScore_Rank", "战斗力"},
}};

struct LadderEntry {
  std::string name;
  std::string val;
  int vip = 0;
};

struct LadderAnswer {
  /// The last second in which it may be shown again.
  std::int64_t expire = 0;
  std::vector<LadderEntry> list;
};

LadderAnswer readLadder(const Json& answer) {
  const auto readEntry = [](const Json& entry) {
    return LadderEntry{entry["name"].text().value_or(""), entry["val"].text().value_or(""),
                       entry["vip"].toInt().value_or(0)};
  };
  // A missing expire becomes 0, which lies in the past, so such an answer is shown once and asked
  // for again on the next draw.
  return {answer["expire"].integer().value_or(0), readList(answer["list"], readEntry)};
}

/// The session's rankings. They outlast the dialog, and so may an answer that is on its way.
struct Ladders {
  std::map<const Board*, LadderAnswer> cache;
  /// A request has ended, and whether it brought an answer.
  Signal<const Board*, bool> settled;

  void fetch(const Board& board) {
    const auto onAnswer = [this, &board](const Result<Json>& answer) {
      if (answer) {
        cache[&board] = readLadder(*answer);
      } else {
        app->showNotic(answer.error());
      }
      // Sent after a failure too, since a dialog that has moved to another board still needs to
      // know that this request is over.
      settled.emit(&board, answer.has_value());
    };
    app->player->getLadderByType(board.type, app->game_logic->whileAlive(onAnswer));
  }
};

/// The four leaderboards.
class RankListPage final : public CCSNode {
 public:
  RankListPage() : CCSNode("ranklist_page", kDimmed) {
    closeButton("Btn_Back");
    for (const Board& board : kBoards) {
      control(board.tab).onTap([this, &board] { updateTapStatus(board); });
    }
    // These two are named the wrong way round; their arrows show what they do.
    control("Btn_NextPage").onTap([this] { updateListWithData(cur_page - 1); });
    control("Btn_BeforePage").onTap([this] { updateListWithData(cur_page + 1); });

    ladders_.settled.connect(*this, [this](const Board* board, bool answered) {
      if (isClosed()) return;
      // The board on show had to wait for this one.
      if (board != cur_type) return updateListWithData(cur_page);
      // Draws directly from the cache and skips the expiry test, so an answer that has already run
      // out is still shown and doesn't start another request. After a failure nothing is retried
      // here; the notice has been given and the rows stay as they were.
      if (answered) fillRows(ladders_.cache.at(board));
    });
  }

  void updateUI_() override { updateTapStatus(*cur_type); }

 private:
  void updateTapStatus(const Board& chosen) {
    // A change of board clears the rows at once, so that old names don't stand under the new
    // header while the request runs. Tapping the current tab again keeps them.
    if (std::exchange(cur_type, &chosen) != &chosen) fillRows({});
    for (const Board& board : kBoards) {
      control<Button>(board.tab).setAllImages(ROOT_DIRECTORY + (&board == &chosen
                                                                    ? "public_070_over_low.png"
                                                                    : "public_071_up_low.png"));
    }
    valueHeader_.setText(chosen.header);
    updateListWithData(1);
  }

  void updateListWithData(int page) {
    // Page 0 and page 11 are ignored, so the arrows stop at both ends and cur_page keeps its
    // value.
    if (page < 1 || page > kPages) return;
    cur_page = page;
    control<Label>("Page_Count").setText(fmt::format("{}/10页", page));

    const auto kept = ladders_.cache.find(cur_type);
    // An entry is still good in the very second named by expire.
    if (kept != ladders_.cache.end() && kept->second.expire >= Clock::current().now()) {
      return fillRows(kept->second);
    }
    ladders_.fetch(*cur_type);
  }

  void fillRows(const LadderAnswer& ladder) {
    // The count starts one below the page's first rank: page 3 starts at 20, so its rows are ranks
    // 21 to 30, read from indexes 20 to 29. With 25 entries the last five rows are hidden.
    int rank = (cur_page - 1) * kRowsPerPage;
    for (RankListItem* row : items) {
      row->setVisible(++rank <= std::ssize(ladder.list));
      if (!row->visible()) continue;
      const LadderEntry& entry = ladder.list[rank - 1];
      row->setRank(rank);
      row->controls.name.setText(entry.name);
      row->controls.count.setText(entry.val);
      row->setVIPIcon(entry.vip);
      row->setNameLight(entry.name);
    }
  }

  Ladders& ladders_ = app->game_logic->state<Ladders>();
  /// Bound before the rows are added, which repeat its name.
  Label& valueHeader_ = control<Label>("Special_Count");
  std::vector<RankListItem*> items =
      RankListItem::addRows(control("Panel_Rank_List"), kRowsPerPage);
  const Board* cur_type = &kBoards.front();
  int cur_page = 1;
};

}  // namespace

void routes::openRankList() { showNewPage<RankListPage>(); }

}  // namespace vaxo
