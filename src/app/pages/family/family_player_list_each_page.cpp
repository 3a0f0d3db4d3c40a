/*
 * Fills one member row from an entry and keeps a copy of that entry, so that a later tap on the
 * friend button knows whom to ask. A row therefore needs updateUI before its button can send a
 * request.
 */
#include "app/pages/family/family_player_list_each_page.h"

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/ui/controls.h"
#include "engine/scene/label.h"

namespace vaxo {

FamilyPlayerListEachPage::FamilyPlayerListEachPage() : CCSConNode("family_player_eachpage") {
  onClick(control("Btn_AddFriend"), [this] {
    // Before the first updateUI, or for an entry without a rid, there is nobody to address, so the
    // tap ends in a notice and sends nothing.
    if (!entry_ || !entry_->rid) return app->showNotic("玩家信息有误！");
    app->player->sendFriendReq(*entry_->rid, whileAlive([](const Result<Json>& answer) {
      app->showNotic(answer ? "发送好友请求成功,请等待该玩家确认" : answer.error());
    }));
  });
}

void FamilyPlayerListEachPage::updateUI(const FamilyMemberEntry& entry) {
  entry_ = entry;
  control<Label>("Member_Name").setText(entry.name.value_or("未知"));
  control<Label>("Member_Right")
      .setText(std::string(FAMILYSHOWINFO_RES::pos(entry.right.value_or(FamilyRight::kMember))));
  control<Label>("Member_Level").setText(std::to_string(entry.familylv));
  control<Label>("Member_Donate").setText(std::to_string(entry.donate));
}

void FamilyPlayerListEachPage::setLightShow(bool highlight, bool button) {
  control("Member_Light").setVisible(highlight);
  control("Btn_AddFriend").setVisible(button);
}

}  // namespace vaxo
