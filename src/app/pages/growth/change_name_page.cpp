/*
 * Runs the rename dialog for the role or for one pet. One page class serves both, and whether it
 * holds a pet id picks the texts, the currency and the request. The confirm button asks for the
 * payment first; the name is checked after that, then the request goes out and the dialog closes.
 * The senders therefore take all they need as arguments and don't touch the page.
 */
#include "app/pages/growth/change_name_page.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/growth/reset_rules.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/edit_box.h"

namespace vaxo {
namespace {

// The question in kRoleTexts spells this amount out as well, so the two have to change together.
constexpr int kRoleNamePrice = 1000;
// The same amount as the 1W in the question of kPetTexts.
constexpr std::int64_t kPetNamePrice = 10000;

struct Texts {
  std::string_view title;
  std::string_view caption;
  std::string_view placeholder;
  std::string_view tip;
  std::string_view question;
};

constexpr Texts kRoleTexts{"更改昵称", "当前昵称：", "请输入重置的角色昵称",
                           "新的昵称不能超过6个文字", "是否消耗1000钻石更改游戏昵称？"};
constexpr Texts kPetTexts{"宠物改名", "当前名称：", "请输入新的宠物名称", "宠物名字不能超过6个文字",
                          "是否消耗1W石币更改宠物名字？"};

/// The answers come after the dialog has closed, so they are told for the session.
void sendRoleName(const std::string& name, const Callback& renamed) {
  // The lambda holds its own copy of `renamed`, because the page and its member may be gone when
  // the answer arrives.
  app->player->resetRoleName(name,
                             app->game_logic->whileAlive([renamed](const Result<Json>& answer) {
                               if (!answer) return app->showNotic("修改昵称失败");
                               // Counted after the error test, so a failed rename isn't reported
                               // as a purchase.
                               AnalyseModule::onPurchase("k_ChangeName", 1, kRoleNamePrice);
                               app->showArrNotic({{"恭喜你昵称修改成功", NoticeColor::YELLOW}});
                               if (renamed) renamed();
                             }));
}

void sendPetName(const Guid& pet, const std::string& name, const Callback& renamed) {
  // The model's rename is silent while another request is under way.
  if (app->player->busy()) return app->showNotic("正在连接网络请稍候...");
  // This callback gets plain JSON and not a Result, so it has no error branch like the role's.
  app->player->resetPetName(pet, name, app->game_logic->whileAlive([renamed](const Json&) {
    AnalyseModule::onUse("kChangePetName");
    app->showArrNotic({{"恭喜你昵称修改成功", NoticeColor::YELLOW}});
    if (renamed) renamed();
  }));
}

class ChangeNamePage : public CCSNode {
 public:
  ChangeNamePage(Guid pet, Callback renamed, Callback leave)
      : CCSNode("changename_page"),
        pet_(std::move(pet)),
        renamed_(std::move(renamed)),
        leave_(std::move(leave)) {
    closeButton("Btn_Close");
    closeButton("Btn_Cancel");
    onClick(control("Btn_Confirm"), [this] { askToPay(); });
  }

  void updateUI_() override {
    const Player& player = *app->player;
    const Texts& texts = forPet() ? kPetTexts : kRoleTexts;
    control<Label>("Label_Title").setText(std::string(texts.title));
    control<Label>("Label_Caption").setText(std::string(texts.caption));
    control<Label>("Label_Tip").setText(std::string(texts.tip));
    input_.setPlaceholder(std::string(texts.placeholder));
    control<Label>("Label_OldName").setText(oldName(player));
    control<Label>("Label_Currency").setText(balanceText(forPet() ? player.scoin : player.dcoin));
    control<Sprite>("Image_Currency")
        .setImage(app->qz.getImageByQZ(forPet() ? item::kStoneCoin : item::kDiamond));
  }

 private:
  // The choice between role and pet rests on this alone, so pet_ must not change while the dialog
  // is open.
  bool forPet() const { return !pet_.empty(); }

  std::string oldName(const Player& player) const {
    if (!forPet()) return player.name;
    // The pet may have left the list or have no name yet; both cases show the general wording.
    const Pet* pet = player.pets.find(pet_);
    return pet && !pet->name.empty() ? pet->name : "宠物名字";
  }

  void askToPay() {
    const std::string_view question = forPet() ? kPetTexts.question : kRoleTexts.question;
    // The choice between the two paths is made after the player agrees. Balance and name are read
    // then, not when the question is put.
    confirmPayment(*this, std::string(question), [this] { forPet() ? renamePet() : renameRole(); });
  }

  /// Shows why the typed name can't be sent, if it can't.
  bool refused(const std::string& name) const {
    const auto refusal = refusalOfNewName(name, forPet() ? NameOwner::kPet : NameOwner::kRole);
    if (refusal) app->showNotic(refusal->text, refusal->level);
    return refusal.has_value();
  }

  void renameRole() {
    const std::string name = input_.text();
    // A refusal returns before close(), so the dialog stays open and the player can correct the
    // name.
    if (refused(name)) return;
    sendRoleName(name, renamed_);
    close();
  }

  void renamePet() {
    // The balance comes before the name: a player short of coins is sent to the shop even if the
    // name is bad too. Exactly 10000 is enough, 9999 is not.
    if (app->player->scoin < kPetNamePrice) return offerShop();
    const std::string name = input_.text();
    if (refused(name)) return;
    sendPetName(pet_, name, renamed_);
    close();
  }

  void offerShop() {
    MsgBox::Options options{.msg = "你的石币不足以进行宠物改名,快去商城购买吧!"};
    // The listener uses `this`, so it is bound to the dialog's life.
    options.listener = whileAlive([this](MsgBox::Choice choice) {
      if (choice != MsgBox::Choice::kConfirm) return;
      // leave_ belongs to this page, so it is called before the page closes. The shop opens last,
      // after the caller has had its chance to step aside.
      if (leave_) leave_();
      close();
      app->game_logic->ShowPage(TabId::shop_page);
    });
    showNewPage<MsgBox>(std::move(options));
  }

  Guid pet_;
  Callback renamed_;
  Callback leave_;
  // The base class is constructed before its derived members, so control() can be used in this
  // initializer.
  EditBox& input_ = control<EditBox>("Input_Name");
};

}  // namespace

void openChangeName(const std::string& pet, Callback renamed, Callback leave) {
  showNewPage<ChangeNamePage>(pet, std::move(renamed), std::move(leave));
}

void routes::openPetRename(const std::string& pet, Callback changed, Callback leave) {
  openChangeName(pet, std::move(changed), std::move(leave));
}

}  // namespace vaxo
