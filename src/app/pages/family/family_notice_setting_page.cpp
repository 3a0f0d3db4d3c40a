/*
 * Shows the family notice for reading and rewriting, or, when given a mode, asks for a typed
 * phrase or code before a quit, an expulsion or a hand-over. The confirm button leads to one
 * handler per case, which checks the player's right and the input, asks once more in a message box
 * and then sends the request. After a success the handler runs the caller's callback, and in the
 * confirmation modes it closes the page as well. The handlers share the busy mark, which blocks
 * closing while a request is out, and read the family record afresh from FamilyState.
 */
#include "app/pages/family/family_notice_setting_page.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_state.h"
#include "app/pages/family/family_texts.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

// Compared with charlen(), not with the byte size, and inclusive: 30 passes and 31 is refused. The
// refusal text repeats the number.
constexpr int kLongestNotice = 30;
// Taken from the family's funds, not the player's. The question in handOver() spells the amount
// out, so both have to change together.
constexpr std::int64_t kHandOverPrice = 5000;

struct ModeTexts {
  FamilyConfirmMode mode;
  const char* tip;
  const char* title;
  const char* instruction;
  const char* hint;
};

// Rows are found by their mode, so their order doesn't matter.
constexpr std::array<ModeTexts, 3> kModes{{
    {FamilyConfirmMode::kQuit, "退出家族，还需三思！", "退出家族", "请输入“我要退出”",
     "请输入我要退出"},
    {FamilyConfirmMode::kExpel, "踢除成员，很伤感情的哦！", "家族踢人", "请输入“我要踢人”",
     "请输入我要踢人"},
    {FamilyConfirmMode::kHandOver, "家族继承者：", "家族转让", "请输入保护码", "请输入家族保护码"},
}};

// The search result is used without a test for "not found", so every FamilyConfirmMode needs its
// row in kModes.
const ModeTexts& textsOf(FamilyConfirmMode mode) {
  return *std::ranges::find(kModes, mode, &ModeTexts::mode);
}

bool isLeader(const FamilyInfoRecord& family) { return family.right == FamilyRight::kLeader; }

}  // namespace

FamilyNoticeSettingPage::FamilyNoticeSettingPage(std::optional<FamilyConfirmMode> mode,
                                                 Callback done,
                                                 std::optional<FamilyMemberEntry> member)
    : CCSNode("family_notice_settingpage", kDimmed),
      mode_(mode),
      done_(std::move(done)),
      member_(std::move(member)),
      input_(control<EditBox>("Input_Text")),
      notice_(control<Label>("Notice_Text")) {
  closeButton("Btn_Back");
  closeButton("Btn_Cancel");
  onClick(control("Btn_Confirm"), [this] { confirmBtnClick(); });
}

// Without a mode, fills in the notice and leaves the input to the leader. With one, hides the
// notice and turns the page into a confirmation form with the texts of that mode.
void FamilyNoticeSettingPage::updateUI_() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!family) return;
  Label& tip = control<Label>("Notice_Tip");
  Node& input = control("Panel_Input");
  if (mode_) {
    const ModeTexts& texts = textsOf(*mode_);
    const std::string heir = member_ ? member_->name.value_or("未知") : "";
    // A hand-over appends the heir's name to its tip, or shows no tip if there is no heir. The
    // other modes use their tip as it is.
    tip.setText(*mode_ == FamilyConfirmMode::kHandOver
                    ? (member_ ? texts.tip + heir : std::string())
                    : std::string(texts.tip));
    control<Label>("Title_Name").setText(texts.title);
    control<Button>("Btn_Confirm").setTitle(texts.title);
    control<Label>("Input_Tip").setText(texts.instruction);
    input_.setPlaceholder(texts.hint);
    // The protection code is a secret and is hidden while typed; the phrases of the other modes
    // stay readable.
    input_.setMasked(*mode_ == FamilyConfirmMode::kHandOver);
    // What is to be typed takes the place of the notice.
    Node& notice = control("Panel_Notice");
    // Moving the tip and the input by the same distance keeps the gap between them. With the
    // notice's top at 400 and the tip's at 250, both go up by 150.
    const float rise = notice.boundingBox().top() - tip.boundingBox().top();
    notice.setVisible(false);
    for (Node* moved : {static_cast<Node*>(&tip), &input}) {
      moved->setPosition({moved->position().x, moved->position().y + rise});
    }
    return;
  }
  // A record without a notice shows the invitation to write one.
  if (!family->anno) {
    notice_.setText("你的家族公告");
  } else {
    // A notice that exists but is empty is shown as "no notice yet", unlike a record that has
    // none.
    notice_.setText(family->anno->empty() ? "暂无公告" : *family->anno);
  }
  tip.setVisible(isLeader(*family));
  input.setVisible(isLeader(*family));
}

// Ignored while a request is out. Success handlers that close the page rely on isBusy_ being
// cleared before they run.
void FamilyNoticeSettingPage::close() {
  if (!isBusy_) CCSNode::close();
}

// The check for a family here covers the handlers below, which use the record at once without
// testing it again.
void FamilyNoticeSettingPage::confirmBtnClick() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!family) return close();
  const std::string text = input_.text();
  if (!mode_) return writeNotice(text);
  switch (*mode_) {
    case FamilyConfirmMode::kQuit:
      return quit(text);
    case FamilyConfirmMode::kExpel:
      return expel(text);
    case FamilyConfirmMode::kHandOver:
      return handOver(text);
  }
}

// Takes the notice from the leader only, and tests it for being empty, too long or containing a
// sensitive word before asking. Unlike the confirmation modes, a success leaves the page open with
// the new text showing.
void FamilyNoticeSettingPage::writeNotice(const std::string& text) {
  if (!isLeader(*FamilyState::current().ownFamily())) return close();
  if (text.empty()) return app->showNotic("请先输入新的家族公告");
  if (charlen(text) > kLongestNotice) return app->showNotic("家族公告不能超过30字");
  if (findSensitiveWord(text)) return app->showNotic("家族公告包含敏感词汇！");
  const auto confirmed = whileAlive([this, text](MsgBox::Choice choice) {
    if (choice != MsgBox::Choice::kConfirm) return;
    send([text](Reply<Json> reply) { app->player->serverForFamilyAnno(text, std::move(reply)); },
         [this, text] {
           app->showArrNotic({{"修改公告成功", NoticeColor::YELLOW}});
           // The shared record is updated too, so a later drawing of the page shows the new notice
           // without loading it. It is fetched again because time has passed since the check.
           if (FamilyInfoRecord* family = FamilyState::current().ownFamily()) family->anno = text;
           notice_.setText(text);
           if (done_) done_();
         });
  });
  showNewPage<MsgBox>(MsgBox::Options{.msg = "你是否确认修改家族公告？", .listener = confirmed});
}

// A leader can't quit and has to hand the family over, so for a leader the page just closes. The
// phrase must match exactly.
void FamilyNoticeSettingPage::quit(const std::string& text) {
  if (isLeader(*FamilyState::current().ownFamily())) return close();
  if (text != "我要退出") return app->showNotic("请先输入“我要退出”");
  const auto confirmed = whileAlive([this](MsgBox::Choice choice) {
    if (choice != MsgBox::Choice::kConfirm) return;
    send([](Reply<Json> reply) { app->player->serverForFamilyQuit(std::move(reply)); },
         [this] {
           app->showNotic("退出家族成功");
           // The player no longer belongs to the family's chat room, so its id is dropped before
           // the caller's callback runs.
           routes::setFamilyChatRoomId(std::nullopt);
           if (done_) done_();
           close();
         });
  });
  showNewPage<MsgBox>(MsgBox::Options{
      .msg = "你是否确认退出家族？（退出家族会丧失很多家族权益哦！）", .listener = confirmed});
}

// Checks the right of the player, which must be elder or leader. The right of the member to be
// expelled isn't looked at here; the member page tests it before opening this one.
void FamilyNoticeSettingPage::expel(const std::string& text) {
  if (FamilyState::current().ownFamily()->right == FamilyRight::kMember) return close();
  if (text != "我要踢人") return app->showNotic("请先输入“我要踢人”");
  if (!member_) {
    app->showNotic("数据有误");
    return close();
  }
  const std::string name = member_->name.value_or("未知");
  const auto confirmed = whileAlive([this, name](MsgBox::Choice choice) {
    if (choice != MsgBox::Choice::kConfirm) return;
    const std::string rid = member_->rid.value_or("");
    send([rid](Reply<Json> reply) { app->player->serverForFamilyT(rid, std::move(reply)); },
         [this, name] {
           app->showNotic(name + "被成功T掉");
           if (done_) done_();
           close();
         });
  });
  showNewPage<MsgBox>(MsgBox::Options{.msg = "你是否确认T掉" + name + "？", .listener = confirmed});
}

// Tests the code's form here, before the question, and leaves it to the server to say whether it
// is the right one.
void FamilyNoticeSettingPage::handOver(const std::string& pin) {
  const FamilyInfoRecord& family = *FamilyState::current().ownFamily();
  if (!isLeader(family)) return close();
  if (pin.empty()) return app->showNotic("请先输入家族保护码");
  // Counts bytes, which equals characters for the letters and digits allowed. Two Chinese
  // characters also make 6 bytes in UTF-8 and are left to the next test.
  if (pin.size() != 6) return app->showNotic("家族保护码长度为6");
  if (!isLettersAndDigits(pin)) return app->showNotic("家族保护码只能是数字或字母");
  if (!member_) {
    app->showNotic("数据有误");
    return close();
  }
  const auto confirmed = whileAlive([this, pin](MsgBox::Choice choice) {
    if (choice != MsgBox::Choice::kConfirm) return;
    // The funds are read again on confirming, since they may have changed while the box was open.
    // A missing amount counts as 0, and exactly 5000 is enough.
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family || family->money.value_or(0) < kHandOverPrice) {
      return app->showNotic("家族资金不足");
    }
    const std::string rid = member_->rid.value_or("");
    // This request tells its busy text rather than keeping quiet, so the mark always clears.
    isBusy_ = true;
    app->player->familyChangeLeader(pin, rid, whileAlive([this](const Result<Json>& answer) {
                                      // Must come before close(), which does nothing while the
                                      // mark is set.
                                      isBusy_ = false;
                                      if (!answer) return app->showNotic(answer.error());
                                      app->showNotic("转让成功");
                                      if (done_) done_();
                                      close();
                                    }));
  });
  showNewPage<MsgBox>(MsgBox::Options{
      .msg = fmt::format("你是否确认花费5000家族资金将家族转让给{}？\n(当前剩余家族资金:{})",
                         member_->name.value_or("未知"), family.money.value_or(0)),
      .listener = confirmed});
}

// Common path for the notice, quitting and expelling. If the player object is already busy it
// returns without setting the mark, since no answer would come to clear it; the page stays open
// and can be confirmed again.
void FamilyNoticeSettingPage::send(const std::function<void(Reply<Json>)>& request,
                                   std::function<void()> succeeded) {
  if (app->player->busy()) return;
  isBusy_ = true;
  request(whileAlive([this, succeeded = std::move(succeeded)](const Result<Json>& answer) {
    // Cleared before either outcome is handled: after an error the page must be closable, and
    // succeeded() may itself call close().
    isBusy_ = false;
    if (!answer) return app->showNotic(answer.error());
    succeeded();
  }));
}

// Passing no mode opens the page as the notice. The callback runs after the notice has been
// rewritten, not on closing.
void routes::openFamilyNotice(Callback changed) {
  showNewPage<FamilyNoticeSettingPage>(std::nullopt, std::move(changed));
}

}  // namespace vaxo
