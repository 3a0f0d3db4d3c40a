// The members of the own family, and what the leader and the elders decide about them.

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_list_each_page.h"
#include "app/pages/family/family_notice_setting_page.h"
#include "app/pages/family/family_player_list_each_page.h"
#include "app/pages/family/family_rank_cache.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

// How long a loaded member list is reused, measured in whatever unit Clock::now() counts. The
// limit is inclusive: a list loaded at 100 still serves at 110 and is requested again at 111.
constexpr std::int64_t kListFreshFor = 10;
// Ranks from this number up read as no rank at all: 99999 is shown in digits, while 100000 or a
// missing rank shows the "no rank" text.
constexpr int kUnranked = 100000;

/// A whole number in digits, perhaps after a minus sign, that fits.
std::optional<std::int64_t> readWholeNumber(const std::string& text) {
  // Counts the sign, so a lone "-" has no digits left and is refused in the same test as an empty
  // text.
  const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
  // Eighteen digits stay below the largest 64-bit value, about 9.2 * 10^18, so std::stoll cannot
  // overflow and throw below. Leading zeros count towards the eighteen.
  if (text.size() == digits || text.size() - digits > 18) return std::nullopt;
  for (std::size_t i = digits; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  return std::stoll(text);
}

// Pages through the member list kept in FamilyState and acts on one selected row. The list is
// shared state, so the page holds no copy of it: page_ and a row number are turned into a list
// entry whenever one is needed. Actions that wait for a dialog or an answer carry the member's rid
// instead, because positions may have shifted by then.
class FamilyMinePage final : public CCSNode {
 public:
  // The widgets and rows_ are set by their member initialisers before this body runs, so they can
  // be wired here. Each row handler captures the row's place on screen rather than a member, which
  // lets it stay valid on whatever page is shown.
  explicit FamilyMinePage(Callback changed)
      : CCSNode("family_mine_page", kDimmed), changed_(std::move(changed)) {
    closeButton("Btn_Back");
    onClick(control("Btn_PrevPage"), [this] { turnListPage(-1); });
    onClick(control("Btn_NextPage"), [this] { turnListPage(1); });
    onClick(control("Btn_SetCval"), [this] { setCval(); });
    onClick(promote_, [this] { exchangeFamilyMember(); });
    onClick(control("Btn_Expel"), [this] { TFamilyMember(); });
    onClick(control("Btn_Exit"), [this] { exitFamily(); });
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      onClick(*rows_[row], [this, row] { onTouchList(static_cast<int>(row)); });
    }
  }

  // Draws the header from the family record at once, then takes the list from the shared cache if
  // it is fresh or else from the server. Without a family only the three member actions are
  // hidden.
  void updateUI_() override {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) {
      for (const char* button : {"Btn_Expel", "Btn_Exit", "Btn_Promote"}) {
        control(button).setVisible(false);
      }
      return;
    }
    drawHeader(*family);
    FamilyState& state = FamilyState::current();
    if (state.personList && Clock::current().now() - state.personListTime <= kListFreshFor) {
      turnListPage(0);
      return fetchFriends();
    }
    // With another request under way the page keeps its header and asks for nothing. isBusy_ is
    // still false on this path, so the page can be closed.
    if (app->player->busy()) return;
    isBusy_ = true;
    app->player->serverForFamilyMembers(whileAlive([this](const Result<Json>& answer) {
      // Cleared before the error check, because a failed answer must also let the page close
      // again.
      isBusy_ = false;
      if (!answer) return app->showNotic(answer.error());
      FamilyState& state = FamilyState::current();
      state.personList = readList(*answer, FamilyMemberEntry::read);
      state.personListTime = Clock::current().now();
      turnListPage(0);
      fetchFriends();
    }));
  }

  // Refuses to close while the list or a change of right is awaited. Code that closes the page
  // from an answer therefore has to clear isBusy_ first.
  void close() override {
    if (!isBusy_) CCSNode::close();
  }

 private:
  void drawHeader(const FamilyInfoRecord& family) {
    control<Label>("Family_Name").setText(family.name.value_or(""));
    control<Label>("My_Right").setText(std::string(FAMILYSHOWINFO_RES::pos(family.right)));
    control<Label>("Family_Honor").setText(std::to_string(family.familyexp));
    control<Label>("Family_Rank")
        .setText(family.rank && *family.rank < kUnranked ? std::to_string(*family.rank)
                                                         : "暂无排名");
    cval_.setText(std::to_string(family.cval.value_or(0)));

    const FamilyRight right = family.right;
    // The limit is shown to the whole family, but only the leader can type in it or send it.
    cval_.setTouchEnabled(right == FamilyRight::kLeader);
    control("Btn_SetCval").setVisible(right == FamilyRight::kLeader);
    promote_.setVisible(right == FamilyRight::kLeader);
    control("Btn_Expel").setVisible(right != FamilyRight::kMember);
    // A leader gets a hand-over in place of quitting, on the same button. exitFamily() branches on
    // the same right, so the title and the action have to stay in step.
    if (right == FamilyRight::kLeader) control<Button>("Btn_Exit").setTitle("转让家族");
  }

  // Runs without setting isBusy_, so it doesn't hold the page open. The answer redraws nothing:
  // friends_ is read when a row is selected, and a late answer counts from the next selection on.
  void fetchFriends() {
    app->player->getMyFirends(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      friends_ = readList(*answer, [](const Json& each) { return each["rid"].text(); });
    }));
  }

  const std::vector<FamilyMemberEntry>& members() const {
    // Gives the returned reference something lasting to point at while no list is loaded.
    static const std::vector<FamilyMemberEntry> kNone;
    const auto& list = FamilyState::current().personList;
    return list ? *list : kNone;
  }

  int pageCount() const {
    const int perPage = static_cast<int>(rows_.size());
    // Rounds up, so a partly filled page counts: with 7 rows, 15 members give (15 + 6) / 7 = 3
    // pages, 14 give 2, and an empty list gives 0.
    return (static_cast<int>(members().size()) + perPage - 1) / perPage;
  }

  // Pages count from 1 and rows from 0: with 7 rows, row 3 of page 2 is entry 1 * 7 + 3 = 10.
  std::size_t indexOf(int row) const { return (page_ - 1) * rows_.size() + row; }

  // Gives null when no list is loaded or the row lies past its end. The pointer leads into the
  // shared list, so it must not be kept across anything that replaces or erases entries.
  FamilyMemberEntry* memberAt(int row) {
    auto& list = FamilyState::current().personList;
    if (!list || indexOf(row) >= list->size()) return nullptr;
    return &(*list)[indexOf(row)];
  }

  // Moves by step pages, or redraws the current one for step 0. A step past either end returns
  // before anything changes, so the page and the selection stay as they were.
  void turnListPage(int step) {
    // A page emptied by an expulsion gives way to the one before it.
    const int last = std::max(1, pageCount());
    if (step == 0) page_ = std::min(page_, last);
    if (step > 0 && page_ + step > pageCount()) return app->showNotic("已经是最后一页了");
    if (step < 0 && page_ + step < 1) return app->showNotic("已经是第一页了");
    page_ += step;
    // The selection is a row number and would point at a different member after the turn, so it is
    // dropped before the rows are refilled.
    select(std::nullopt);
    pageNum_.setText(fmt::format("{}/{}", page_, pageCount()));
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      const FamilyMemberEntry* member = memberAt(static_cast<int>(row));
      rows_[row]->setVisible(member != nullptr);
      if (member) rows_[row]->updateUI(*member);
    }
  }

  void onTouchList(int row) {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    // A tap on the row that is already selected changes nothing; it doesn't clear the selection.
    if (!FamilyState::current().personList || !family || selected_ == row) return;
    const FamilyMemberEntry* member = memberAt(row);
    // The player's own row can't be selected, which keeps promotion, expulsion and hand-over from
    // being aimed at oneself.
    if (!member || member->rid == app->player->id) return;
    if (family->right == FamilyRight::kLeader) {
      // Names what exchangeFamilyMember() will do with this member: an elder is demoted, anyone
      // else promoted.
      promote_.setTitle(member->right == FamilyRight::kElder ? "降职成员" : "升职长老");
    }
    select(row);
  }

  void select(std::optional<int> row) {
    // The old row's light goes out first, while selected_ still names it.
    if (selected_) rows_[*selected_]->setLightShow(false, false);
    selected_ = row;
    if (!row) return;
    const FamilyMemberEntry* member = memberAt(*row);
    // Until the friend list has arrived, every member counts as not being a friend.
    const bool isFriend =
        friends_ && member && std::ranges::find(*friends_, member->rid) != friends_->end();
    rows_[*row]->setLightShow(true, !isFriend);
  }

  FamilyMemberEntry* selectedMember() { return selected_ ? memberAt(*selected_) : nullptr; }

  // Checks the typed limit, asks for confirmation, then sends it. The current limit is read as at
  // least 0, so a missing or negative one compares and displays as 0.
  void setCval() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    const std::int64_t current = std::max<std::int64_t>(0, family->cval.value_or(0));
    const std::string text = cval_.text();
    const auto putBack = [&] { cval_.setText(std::to_string(current)); };
    if (text.empty()) {
      putBack();
      return app->showNotic("请输入你想设置的战斗力");
    }
    const auto value = readWholeNumber(text);
    // Text that is no number gives an empty optional, which equals no limit, so it passes here and
    // is caught by the next test. Numbers are compared rather than texts: "0500" counts as
    // unchanged when the limit is 500.
    if (value == current) return app->showNotic("请设置新的战斗力限制");
    if (!value) {
      putBack();
      return app->showNotic("只能输入数字");
    }
    if (*value < 0) {
      putBack();
      return app->showNotic("最低战斗力要求不能小于0");
    }
    const auto confirmed = whileAlive([text, number = *value](MsgBox::Choice choice) {
      if (choice != MsgBox::Choice::kConfirm) return;
      // This answer uses nothing of the page, so it isn't tied to the page's life and updates the
      // record even after the page has closed. The record is looked up afresh because the earlier
      // pointer may no longer hold.
      app->player->serverForFamilyCvalEdit(text, [text, number](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        if (FamilyInfoRecord* family = FamilyState::current().ownFamily()) family->cval = number;
        app->showArrNotic({{"最低战斗力设置为：" + text, NoticeColor::YELLOW}});
      });
    });
    showNewPage<MsgBox>(MsgBox::Options{
        .msg = fmt::format("你是否确认将加入家族最低战斗力设置为：{}\n(原先最低战斗力为：{})", text,
                           current),
        .listener = confirmed});
  }

  // Promotes a plain member to elder or demotes an elder, depending on the right the selected
  // member has now. The direction is fixed before the question is asked, so the request matches
  // the text that was confirmed.
  void exchangeFamilyMember() {
    FamilyMemberEntry* member = selectedMember();
    if (!member) return app->showNotic("请先选择一位家族成员");
    if (!member->rid || !member->right || member->right == FamilyRight::kLeader) return;
    const bool demote = member->right == FamilyRight::kElder;
    // Name and rid are copied because the entry may move or vanish while the dialog or the request
    // is open.
    const std::string name = member->name.value_or("XX");
    const std::string rid = *member->rid;
    const auto confirmed = whileAlive([this, demote, name, rid](MsgBox::Choice choice) {
      if (choice != MsgBox::Choice::kConfirm || app->player->busy()) return;
      isBusy_ = true;
      const FamilyRight right = demote ? FamilyRight::kMember : FamilyRight::kElder;
      app->player->serverForFamilyRight(
          rid, demote ? "kfamily_right_member" : "kfamily_right_founder",
          whileAlive([this, demote, name, rid, right](const Result<Json>& answer) {
            isBusy_ = false;
            if (!answer) return app->showNotic(answer.error());
            app->showNotic(name + (demote ? "成功降职为普通成员" : "成功升职为长老"));
            // Looks the member up by rid and writes the new right into the shared list, which
            // saves loading it again. The redraw then also clears the selection.
            for (FamilyMemberEntry& each : *FamilyState::current().personList) {
              if (each.rid == rid) each.right = right;
            }
            turnListPage(0);
          }));
    });
    showNewPage<MsgBox>(MsgBox::Options{
        .msg = "你是否确认将" + name + (demote ? "降职为普通成员么？" : "升职为长老？"),
        .listener = confirmed});
  }

  // Lets only plain members through to the confirmation page: a leader is refused, and an elder
  // has to be demoted first.
  void TFamilyMember() {
    FamilyMemberEntry* member = selectedMember();
    if (!member) return app->showNotic("请先选择一位家族成员");
    if (!member->rid || !member->right) return;
    if (member->right == FamilyRight::kLeader) return app->showNotic("想T族长？不想活了吧！");
    if (member->right == FamilyRight::kElder) return app->showNotic("先降级为普通成员再T吧");
    const std::string rid = *member->rid;
    // Runs once the confirmation page has had a success from the server, and removes the member
    // from the local list by rid.
    const auto expelled = whileAlive([this, rid] {
      if (changed_) changed_();
      auto& list = *FamilyState::current().personList;
      std::erase_if(list, [&](const FamilyMemberEntry& each) { return each.rid == rid; });
      // With 7 rows, removing the only member on page 3 leaves 14 members and 2 pages, so page_
      // becomes min(3, 2) = 2.
      turnListPage(0);
    });
    showNewPage<FamilyNoticeSettingPage>(FamilyConfirmMode::kExpel, expelled, *member);
  }

  // Opens the confirmation page for a hand-over if the player leads the family, otherwise for
  // quitting. A hand-over needs a selected member as the heir.
  void exitFamily() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    if (family->right == FamilyRight::kLeader) {
      FamilyMemberEntry* member = selectedMember();
      if (!member) return app->showNotic("请先选择一位家族成员");
      const auto handedOver = whileAlive([this] {
        // The caches are emptied before changed_ runs, so that the caller doesn't redraw from the
        // old family data.
        FamilyState::current().cleanCache();
        cleanRankCache();
        if (changed_) changed_();
        close();
      });
      showNewPage<FamilyNoticeSettingPage>(FamilyConfirmMode::kHandOver, handedOver, *member);
      return;
    }
    const auto left = whileAlive([this] {
      FamilyState::current().cleanCache();
      if (changed_) changed_();
      close();
    });
    showNewPage<FamilyNoticeSettingPage>(FamilyConfirmMode::kQuit, left);
  }

  Callback changed_;
  EditBox& cval_ = control<EditBox>("Input_Cval");
  Button& promote_ = control<Button>("Btn_Promote");
  Label& pageNum_ = control<Label>("Page_Num");
  Node& listPanel_ = control("Panel_Member_List");
  // Members are initialised in the order they are declared, so listPanel_ has to stay above this
  // one. The row count is the panel height divided by the row height, rounded down: a height of
  // 500 with rows of 90 gives 5.
  std::vector<FamilyPlayerListEachPage*> rows_ = fillWithRows<FamilyPlayerListEachPage>(
      listPanel_, static_cast<int>(listPanel_.size().height / FamilyPlayerListEachPage::HEIGHT),
      FamilyPlayerListEachPage::HEIGHT,
      [] { return std::make_unique<FamilyPlayerListEachPage>(); });
  int page_ = 1;
  // A row on the current page, not an index into the list; empty when nothing is selected.
  std::optional<int> selected_;
  // Empty until the friend list has been answered, which differs from an answered list without
  // friends.
  std::optional<std::vector<std::optional<std::string>>> friends_;
  bool isBusy_ = false;
};

}  // namespace

// The callback becomes changed_, so it runs after an expulsion, a quit or a hand-over, and not
// when the page is merely closed.
void routes::openFamilyMembers(Callback closed) { showNewPage<FamilyMinePage>(std::move(closed)); }

}  // namespace vaxo
