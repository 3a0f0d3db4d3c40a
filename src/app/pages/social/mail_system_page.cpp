/*
 * Runs the mailbox: one shelf of fetched mail for each tab, and four cells that are refilled for
 * whichever page is on show. Choosing a tab, turning forward and deleting a mail lead to
 * updateUINext_, which either draws from the shelf or calls fetch; filed then stores the answer
 * and updateShowMsg draws it. busy_ allows one fetch at a time and holds back page turns and
 * closing. The time of the last look at each tab is kept in the settings and compared with the
 * newest mail's time to light the unread dots.
 */
#include <array>
#include <string>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/social/mail_item_content.h"
#include "app/pages/social/mail_shelf.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/store/settings.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kCells = 4;

struct TabInfo {
  MailTab tab;
  const char* button;
  /// The time of the tab's newest mail, which the server keeps.
  std::int64_t Player::*newest;
};

constexpr std::array<TabInfo, 4> kTabs{{
    {MailTab::kSocial, "Btn_Social", &Player::socialmsg},
    {MailTab::kArena, "Btn_PVP", &Player::pvpmsg},
    {MailTab::kNotices, "Btn_Notice", &Player::noticmsg},
    {MailTab::kFamily, "Btn_Family", &Player::familymsg},
}};

// The key holds the tab's number, "MAILTIME2" for notices, so renumbering MailTab would mix up the
// times already stored.
std::string mailTimeKey(MailTab tab) { return fmt::format("MAILTIME{}", static_cast<int>(tab)); }

bool isUnread(const TabInfo& info, const Player& player) {
  return Settings::current().getInt(mailTimeKey(info.tab)) < player.*info.newest;
}

/// Remembers that the player has looked at the tab now.
void setNewMailTime_(MailTab tab) {
  Settings::current().setInt(mailTimeKey(tab), Clock::current().now());
  Settings::current().flush();
}

/// The mailbox: four tabs of mail, four rows to a page, fetched eight at a time as the player
/// turns forward.
class MailSystemPage final : public CCSNode {
 public:
  MailSystemPage() : CCSNode("mailbox_page", kDimmed) {
    for (const TabInfo& info : kTabs) {
      onClick(control(info.button), [this, tab = info.tab] { updateWindowByTag(tab); });
    }
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    // Named the other way round; their arrows show what they do.
    onClick(control("Btn_BeforePage"), [this] { turn([this] { updateUINext_(false); }); });
    onClick(control("Btn_NextPage"), [this] { turn([this] { updateUIbefore_(); }); });
    for (int index = 1; index <= kCells; ++index) {
      // The layout counts its places from 1, cells_ from 0.
      Node& mark = control(fmt::format("Mes_0{}", index));
      auto& cell = mark.add<MailItemContent>(
          [this](MailTab tab, const std::string& msgid) { deleteMsg(tab, msgid); },
          [this] { close(); });
      cell.setVisible(false);
      cells_[static_cast<std::size_t>(index - 1)] = &cell;
    }
  }

  // The unread state is gathered for all tabs before anything is marked as seen. showTab then
  // hides the dot of the tab on show, and only after that is its time stored; stored earlier, that
  // tab's new mail would be missing from the message.
  void updateUI_() override {
    const Player& player = *app->player;
    bool unread = false;
    for (const TabInfo& info : kTabs) {
      dotOf(info).setVisible(isUnread(info, player));
      unread = unread || isUnread(info, player);
    }
    control<Label>("Message_Sys_zebtxwd")
        .setText(unread ? "您还有未读的邮件，请注意查收哦！" : "暂未收到新的邮件，请晚些再来吧！");
    showTab(shown_);
    setNewMailTime_(shown_);
  }

  void close() override {
    // Stamped again on leaving, so mail that came in while the mailbox was open doesn't light the
    // dot of a tab the player has looked at.
    for (const TabInfo& info : kTabs) {
      if (shelf(info.tab).looked) setNewMailTime_(info.tab);
    }
    if (busy_) return;
    CCSNode::close();
    app->game_logic->refreshCurrentPage();
  }

 private:
  MailShelf& shelf(MailTab tab) { return shelves_[static_cast<std::size_t>(tab)]; }
  Node& dotOf(const TabInfo& info) const {
    return controlAtPath(rootNode(), std::string(info.button) + "/Reminder");
  }

  /// Page turns wait for the fetch under way.
  void turn(const Callback& action) {
    if (!busy_) action();
  }

  void updateWindowByTag(MailTab tab) {
    if (tab == shown_) return;
    // The tab being left goes back to its first page but keeps its rows, so returning to it needs
    // no new fetch for them.
    shelf(shown_).first = 1;
    showTab(tab);
  }

  void showTab(MailTab tab) {
    shown_ = tab;
    shelf(tab).looked = true;
    for (const TabInfo& info : kTabs) {
      control<Button>(info.button)
          .setAllImages(ROOT_DIRECTORY +
                        (info.tab == tab ? "public_070_over_low.png" : "public_071_up_low.png"));
      if (info.tab == tab) dotOf(info).setVisible(false);
    }
    updateUINext_(true);
  }

  /// Shows the page on show again when `current`, else turns to the next one.
  void updateUINext_(bool current) {
    MailShelf& rows = shelf(shown_);
    const int n = rows.count();
    const int f = rows.first;
    // Showing again fetches only when the page has no rows at all. Turning fetches as soon as
    // nothing is kept beyond the next page: from position 1, 8 rows cause a fetch and 9 don't.
    const bool needed = !rows.ended && (current ? f > n : n <= f + 7);
    if (needed) return fetch(shown_, current);
    if (current) return updateShowMsg();
    // One row is enough for a next page: from 5 with 9 rows it turns to 9.
    if (f + kCells <= n) {
      rows.first += kCells;
      return updateShowMsg();
    }
    app->showNotic("无更多的邮件信息");
  }

  void fetch(MailTab tab, bool current) {
    // The rows kept are shown meanwhile; the fetch follows when the one under way ends.
    if (busy_ || app->player->busy()) return updateShowMsg();
    // Set before the request, so that a tap during it can't start a second one.
    busy_ = true;
    const int page = shelf(tab).nextServerPage();
    app->player->getMailInfoByTag(static_cast<int>(tab), page,
                                  whileAlive([this, tab, page, current](const Json& answer) {
                                    filed(tab, page, current, answer);
                                  }),
                                  whileAlive([this, tab] {
                                    // A tab chosen during the fetch had its own fetch put off by
                                    // busy_, so it is asked for now.
                                    busy_ = false;
                                    if (tab != shown_) updateUINext_(true);
                                  }));
  }

  /// The answer goes to the tab that asked for it, whichever is on show now.
  void filed(MailTab tab, int page, bool current, const Json& answer) {
    MailShelf& rows = shelf(tab);
    rows.file(page, answer);
    // Looks at the raw rows, before the check of the tab on show, so a family notice counts
    // whichever tab is open. One is enough to end the search.
    for (const Json& row : answer.items()) {
      if (row["type"].text() == "familynotic") {
        routes::forgetOwnFamily();
        break;
      }
    }
    if (tab != shown_) return;

    const int step = current ? 0 : kCells;
    if (answer.size() > 0) {
      // The rows that came may be of unknown types and add nothing to show, so the page turns only
      // if there is a row for it.
      if (!current && rows.first + kCells <= rows.count()) rows.first += kCells;
      return updateShowMsg();
    }
    // An empty answer doesn't rule out a next page, because the fetch looks ahead: from 1 with 8
    // rows kept, the page still turns to 5.
    if (rows.first + step <= rows.count()) {
      rows.first += step;
      return updateShowMsg();
    }
    // Clears the cells of an empty tab, which may still show the mail of the tab before.
    if (current) updateShowMsg();
    app->showNotic("无更多的邮件信息");
  }

  void updateUIbefore_() {
    MailShelf& rows = shelf(shown_);
    if (rows.first <= 1) return app->showNotic("已经是第一页喽");
    // From 9 back to 5; a first position of 4 or less gives 1, so it never falls below the first
    // row.
    rows.first = rows.first <= kCells ? 1 : rows.first - kCells;
    updateShowMsg();
  }

  void updateShowMsg() {
    // With the only mail of page two deleted, first is 5 and the count 4, so it steps back to 1.
    MailShelf& rows = shelf(shown_);
    // A page emptied by deletions gives way to the one before.
    if (rows.first > rows.count() && rows.first > kCells) rows.first -= kCells;
    for (int index = 0; index < kCells; ++index) {
      MailItemContent& cell = *cells_[static_cast<std::size_t>(index)];
      const MailRecord* mail = rows.at(rows.first + index);
      // Places beyond the last row give null, and their cells are hidden rather than left with old
      // mail.
      cell.setVisible(mail != nullptr);
      if (mail) cell.updateUI(*mail, shown_);
    }
    // Positions 1, 5 and 9 give pages 1, 2 and 3.
    control<Label>("MailBox_Page_Count")
        .setText(fmt::format("第{}页", (rows.first + kCells - 1) / kCells));
  }

  void deleteMsg(MailTab tab, const std::string& msgid) {
    // An answer for a tab no longer on show changes its shelf but not the cells.
    if (!shelf(tab).remove(msgid) || tab != shown_) return;
    // Fetches if the deletion left no rows from the page's first position on and the server may
    // have more; otherwise it just closes the gap.
    updateUINext_(true);
  }

  // Indexed by the value of MailTab, so those values must stay 0 to 3.
  std::array<MailShelf, 4> shelves_;
  std::array<MailItemContent*, kCells> cells_{};
  MailTab shown_ = MailTab::kArena;
  bool busy_ = false;
};

}  // namespace

void routes::openMailbox() { showNewPage<MailSystemPage>(); }

}  // namespace vaxo
