// The family's guardian fairy, which the leader may switch for family funds.

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/fairy_pictures.h"
#include "app/pages/family/family_notice_setting_page.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// Compared and subtracted by send(); the confirmation text spells out the same 10000, so the two
// must change together.
constexpr std::int64_t kFairyPrice = 10000;

// Whatever is not dark turns into dark, so applying it twice to one of the two fairies gives that
// fairy back.
FamilyFairy otherThan(FamilyFairy fairy) {
  return fairy == FamilyFairy::kDark ? FamilyFairy::kBright : FamilyFairy::kDark;
}

// Borrows the founding page's layout and changes its texts and places. A leader's click runs
// through serverForChangeFairy_(), the message box and send(), and only a successful answer alters
// the shared family record.
class FamilyChangeFairyPage final : public CCSNode {
 public:
  explicit FamilyChangeFairyPage(Callback changed)
      : CCSNode("family_creat_page", kDimmed), changed_(std::move(changed)) {
    closeButton("Btn_Back");
    control<Label>("Title_Name").setText("家族精灵");
    // The pictures and their tip take the place of the founding's inputs.
    Node& inputs = control("Panel_Inputs");
    Node& fairy = control("Panel_Fairy");
    inputs.setVisible(false);
    const Rect from = inputs.boundingBox();
    // Lines the panel up with the top of the hidden inputs while keeping its own x: a top of 500
    // and a height of 200 put it at y 300.
    fairy.setPosition({fairy.position().x, from.top() - fairy.size().height});
    // The two pictures only show which fairy is current, as there is nothing to choose between
    // here.
    for (Button* button : {&bright_, &dark_}) button->setTouchEnabled(false);
    control<Sprite>("Count_Icon").setImage(ROOT_DIRECTORY + "family/funds.png");
    onClick(button_, [this] { serverForChangeFairy_(); });
  }

  // Draws everything from the shared record, so the record has to be changed before this is
  // called. Without a family the page stays as it is.
  void updateUI_() override {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    const FamilyFairy current = family->fairy;
    const bool isBright = current == FamilyFairy::kBright;
    bright_.setAllImages(isBright ? FAIRYIMAGE::of(current) : FAIRYIMAGE::gray);
    dark_.setAllImages(isBright ? FAIRYIMAGE::gray : FAIRYIMAGE::of(current));
    control<Label>("Count_Value").setText(std::to_string(family->money.value_or(0)));
    const bool leads = family->right == FamilyRight::kLeader;
    control<Label>("Tip_Code")
        .setText(fmt::format("您当前的家族守护精灵是{}", FAIRYIMAGE::name(current)));
    tip_.setText(
        leads ? fmt::format("修改后你的家族守护精灵是{}", FAIRYIMAGE::name(otherThan(current)))
              : "守护精灵守护家族一切");
    button_.setTitle(leads ? "修改精灵" : "确定");
  }

  // Ignored while a request is under way; the answer clears isBusy_, whether it succeeded or
  // failed.
  void close() override {
    if (!isBusy_) CCSNode::close();
  }

 private:
  // Anyone but the leader sees a plain confirming title on this button, and for them it just
  // closes the page.
  void serverForChangeFairy_() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    if (family->right != FamilyRight::kLeader) return close();
    const auto confirmed = whileAlive([this](MsgBox::Choice choice) {
      if (choice == MsgBox::Choice::kConfirm) send();
    });
    showNewPage<MsgBox>(MsgBox::Options{
        .msg = fmt::format("你是否确认花费10000家族资金用来修改家族精灵？\n(当前还剩于家族资金{})",
                           family->money.value_or(0)),
        .listener = confirmed});
  }

  // Looks the record up again, since the funds and the fairy may have changed while the box was
  // open. With 9999 in the funds it asks for donations instead, with exactly 10000 it goes on.
  void send() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    if (family->money.value_or(0) < kFairyPrice) return askForDonations();
    if (app->player->busy()) return;
    // Fixed before the request goes out, so the handler stores the fairy that was asked for and
    // doesn't work it out from a record that may have changed.
    const FamilyFairy next = otherThan(family->fairy);
    isBusy_ = true;
    app->player->serverForFamilyFairy(
        std::string(FAIRYIMAGE::value(next)), whileAlive([this, next](const Result<Json>& answer) {
          isBusy_ = false;
          if (!answer) return app->showNotic(answer.error());
          app->showNotic("修改家族精灵成功");
          // The record is fetched anew because a pointer taken before the request may no longer
          // hold. The answer's contents are not read: funds of 15000 are simply lowered to 5000
          // here.
          if (FamilyInfoRecord* family = FamilyState::current().ownFamily()) {
            family->money = family->money.value_or(0) - kFairyPrice;
            family->fairy = next;
          }
          updateUI_();
          if (changed_) changed_();
        }));
  }

  Callback changed_;
  Button& bright_ = control<Button>("Btn_Bright");
  Button& dark_ = control<Button>("Btn_Dark");
  Button& button_ = control<Button>("Btn_Create");
  Label& tip_ = control<Label>("Tip_Fairy");
  bool isBusy_ = false;
};

}  // namespace

// Outside the unnamed namespace, unlike the page, so it has external linkage. Confirming opens the
// family notice with an empty callback.
void askForDonations() {
  showNewPage<MsgBox>(MsgBox::Options{.msg = "你的家族资金不足，是否号召更多族员来家族贡献？",
                                      .listener = [](MsgBox::Choice choice) {
                                        if (choice == MsgBox::Choice::kConfirm)
                                          routes::openFamilyNotice({});
                                      }});
}

void routes::openFamilyFairy(Callback changed) {
  showNewPage<FamilyChangeFairyPage>(std::move(changed));
}

}  // namespace vaxo
