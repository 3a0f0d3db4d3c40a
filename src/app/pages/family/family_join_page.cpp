// The families that a role without one may apply to, a page of them at a time.

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_list_each_page.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"

namespace vaxo {
namespace {

/// The list is fetched again when older than this.
constexpr std::int64_t kListFreshFor = 10;
constexpr int kJoiningLevel = 50;
constexpr int kJoiningVip = 4;

// Draws from the family list kept in FamilyState, so reopening the page while that list is fresh
// costs no request. The page itself keeps just the page number and the tapped row; entryAt turns
// the two into an entry whenever one is needed.
class FamilyJoinPage final : public CCSNode {
 public:
  FamilyJoinPage() : CCSNode("family_join_page", kDimmed) {
    closeButton("Btn_Back");
    onClick(control("Btn_PrevPage"), [this] { turnListPage(-1); });
    onClick(control("Btn_NextPage"), [this] { turnListPage(1); });
    onClick(control("Btn_Join"), [this] { serverForJoinFamily(); });
    cval_.setText("战斗力要求");
    anno_.setText("请先选择一个家族加入吧！！！");
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      rows_[row]->onTap([this, row] { select(static_cast<int>(row)); });
    }
  }

  void updateUI_() override {
    FamilyState& state = FamilyState::current();
    if (state.familyAllList && Clock::current().now() - state.familyAllListTime <= kListFreshFor) {
      return drawPage();
    }
    // While the player object is busy no request goes out, and the rows stay as they are.
    if (app->player->busy()) return;
    isBusy_ = true;
    app->player->serverForFamilyList(whileAlive([this](const Result<Json>& answer) {
      // Cleared before the error check, since close() does nothing while it is set and a failed
      // fetch must not keep the page open.
      isBusy_ = false;
      if (!answer) return app->showNotic(answer.error());
      FamilyState& state = FamilyState::current();
      state.familyAllList = readList(*answer, FamilyListEntry::read);
      state.familyAllListTime = Clock::current().now();
      drawPage();
    }));
  }

  void close() override {
    if (!isBusy_) CCSNode::close();
  }

 private:
  const std::vector<FamilyListEntry>& families() const {
    static const std::vector<FamilyListEntry> kNone;
    const auto& list = FamilyState::current().familyAllList;
    return list ? *list : kNone;
  }

  int pageCount() const {
    const int count = static_cast<int>(families().size());
    const int perPage = static_cast<int>(rows_.size());
    // Rounds up: 21 families at 10 rows give (21 + 9) / 10 = 3 pages. An empty list gives 0.
    return (count + perPage - 1) / perPage;
  }

  /// The entry that a row of the shown page stands for, if the list holds one there.
  const FamilyListEntry* entryAt(int row) const {
    // Pages count from 1 and rows from 0, so with 10 rows, row 3 of page 2 is entry 1 * 10 + 3 =
    // 13.
    const std::size_t index = (page_ - 1) * rows_.size() + row;
    return index < families().size() ? &families()[index] : nullptr;
  }

  void drawPage() {
    pageNum_.setText(fmt::format("{}/{}", page_, pageCount()));
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      const FamilyListEntry* entry = entryAt(static_cast<int>(row));
      rows_[row]->setVisible(entry != nullptr);
      // The rows are reused from page to page, so a light left from the previous page has to go
      // out.
      rows_[row]->setShowLight(false);
      if (entry) rows_[row]->updateUI(*entry, (page_ - 1) * std::ssize(rows_) + row + 1);
    }
  }

  void turnListPage(int step) {
    if (page_ + step > pageCount()) return app->showNotic("已经是最后一页了");
    if (page_ + step < 1) return app->showNotic("已经是第一页了");
    page_ += step;
    // The selection is a row and not a family, so keeping it would let the join button apply to
    // whichever family now stands in that row.
    selected_.reset();
    drawPage();
  }

  void select(int row) {
    if (selected_ == row) return;
    if (selected_) rows_[*selected_]->setShowLight(false);
    rows_[row]->setShowLight(true);
    selected_ = row;
    const FamilyListEntry* entry = entryAt(row);
    if (!entry) return;
    cval_.setText(fmt::format("{}战斗力", entry->cval));
    anno_.setText(entry->anno && !entry->anno->empty() ? *entry->anno
                                                       : "这个族长很懒，什么都没写啦");
  }

  void serverForJoinFamily() {
    const Player& player = *app->player;
    // One of the three is enough: a role of level 12 with VIP 4 gets through, and so does one
    // reincarnated once.
    if (player.vip < kJoiningVip && player.level < kJoiningLevel && player.reincarnation < 1) {
      return app->showNotic("你的历练还不够，需要50级才能加入家族");
    }
    const FamilyListEntry* entry = selected_ ? entryAt(*selected_) : nullptr;
    if (!entry) return app->showNotic("你还没有选择加入家族");
    // Copied out of the list, as a later fetch may replace the entries while the question is open.
    const std::string fid = entry->fid.value_or("");
    const auto confirmed = whileAlive([fid](MsgBox::Choice choice) {
      if (choice != MsgBox::Choice::kConfirm) return;
      app->player->serverForFamilyJoin(fid, [](const Result<Json>& answer) {
        app->showNotic(answer ? "申请消息已发出,请等待家族回复吧" : answer.error());
      });
    });
    showNewPage<MsgBox>(
        MsgBox::Options{.msg = "你是否确认加入【" + entry->name.value_or("未知") + "】家族？",
                        .listener = confirmed});
  }

  Label& cval_ = control<Label>("Family_Cval");
  Label& anno_ = control<Label>("Family_Anno");
  Label& pageNum_ = control<Label>("Page_Num");
  Node& listPanel_ = control("Panel_Family_List");
  // Takes as many whole rows as fit: a panel 430 high gives 430 / 42 = 10 rows, and the 10 points
  // left over go into the 9 gaps. listPanel_ must be declared before this member, because its
  // height is read here.
  std::vector<FamilyListEachPage*> rows_ = fillWithRows<FamilyListEachPage>(
      listPanel_, static_cast<int>(listPanel_.size().height / FamilyListEachPage::HEIGHT),
      FamilyListEachPage::HEIGHT, [] { return std::make_unique<FamilyListEachPage>(); });
  int page_ = 1;
  std::optional<int> selected_;
  bool isBusy_ = false;
};

}  // namespace

void routes::openFamilyJoin() { showNewPage<FamilyJoinPage>(); }

}  // namespace vaxo
