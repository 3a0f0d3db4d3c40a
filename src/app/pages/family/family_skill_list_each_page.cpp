/*
 * Draws one family skill and lets the leader raise it. updateUI keeps a copy of the entry, and
 * drawLevel and drawEffect draw from that copy. A tap on the raise button passes through checks
 * and a confirming box before the request goes out. A successful answer takes the cost off the
 * held family record and is merged into both the row's copy and the shared skill cache, so that a
 * later draw from the cache agrees with the row.
 */
#include "app/pages/family/family_skill_list_each_page.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_notice_setting_page.h"
#include "app/pages/family/family_state.h"
#include "app/pages/family/family_texts.h"
#include "app/ui/controls.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kHighestLevel = 10;

std::string levelText(std::optional<int> level) { return level ? std::to_string(*level) : "未知"; }

}  // namespace

FamilySkillListEachPage::FamilySkillListEachPage() : CCSConNode("family_skill_listeach") {
  onClick(control("Btn_Upgrade"), [this] { raise(); });
  control("Btn_LevelTips").onTap([this] { showLevelTips(); });
}

void FamilySkillListEachPage::updateUI(const FamilySkillEntry& info) {
  info_ = info;
  // An entry without an image leaves the icon as it was.
  if (!info.row.image.empty())
    control<Sprite>("Skill_Icon").setImage(ROOT_DIRECTORY + info.row.image);
  control<Label>("Skill_Name").setText(info.row.name);
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  const bool leads = family && family->right == FamilyRight::kLeader;
  // This changes just the look of the button. Other members can still tap it, and raise() tells
  // them that it takes the leader.
  control<Button>("Btn_Upgrade")
      .setAllImages(ROOT_DIRECTORY + (leads ? "public_047_up.png" : "public_048_over.png"));
  drawLevel();
  drawEffect();
}

void FamilySkillListEachPage::updateServerUI(const Json& info) {
  if (!info.isObject()) return;
  // Merged before anything is drawn, since the two draw methods read info_.
  info_.merge(info);
  app->showArrNotic(
      {{info_.row.name + "成功升到" + levelText(info["lv"].toInt()) + "级!", NoticeColor::YELLOW}});
  drawLevel();
  drawEffect();
  // The cache holds its own copies of the entries, so the raise has to be applied there too.
  // Without it the panel would draw the old level when it next uses the cache.
  for (FamilySkillEntry& cached : FamilyState::current().familySkillInfo[info_.type]) {
    if (cached.row.skill == info_.row.skill) cached.merge(info);
  }
}

void FamilySkillListEachPage::drawLevel() {
  control<Label>("Skill_Level").setText(levelText(info_.lv) + "级");
  control<Label>("Skill_Cost").setText(info_.next ? std::to_string(*info_.next) : "未知");
  // An unknown level counts as 0, so the cost and the button stay visible. From level 10 on there
  // is nothing left to buy, and all four nodes go.
  const bool full = info_.lv.value_or(0) >= kHighestLevel;
  for (const char* node : {"Funds_Bg", "Btn_Upgrade", "Funds_Icon", "Skill_Cost"}) {
    control(node).setVisible(!full);
  }
}

void FamilySkillListEachPage::drawEffect() {
  const double my = info_.my.value_or(0);
  std::string text = withEffect(info_.row.info, my);
  // The role enjoys less than the skill gives. With my = 2 and cur = 5 the text shows 2%, followed
  // by the level that this effect belongs to, and the tips button appears; with both at 5 neither
  // is added.
  const bool limited = my < info_.cur.value_or(0);
  if (limited) text += fmt::format("({}级效果)", levelText(info_.effectlv));
  control<Label>("Skill_Info").setText(text);
  control("Btn_LevelTips").setVisible(limited);
}

void FamilySkillListEachPage::raise() {
  FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!family) return;
  if (family->right != FamilyRight::kLeader) return app->showNotic("族长才能升级技能哦！");
  if (info_.row.skill == 0) return app->showNotic("数据出错");
  if (info_.lv.value_or(0) >= kHighestLevel) return app->showNotic("技能已满级啦");
  const std::int64_t money = family->money.value_or(0);
  const std::int64_t next = info_.next.value_or(0);
  // The cost is captured, so the amount taken off later is the one used for the question, even if
  // info_ changes meanwhile.
  const auto confirmed = whileAlive([this, next](MsgBox::Choice choice) {
    if (choice != MsgBox::Choice::kConfirm) return;
    // Looked up again because the record may have been replaced or forgotten while the box was
    // open.
    FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    // The funds are compared at this point, after the confirmation, with what the record holds
    // now. Funds equal to the cost are enough.
    if (family->money.value_or(0) < next) return askForDonations();
    app->player->serverForFamilySkillUp(
        info_.row.skill, whileAlive([this, next](const Result<Json>& answer) {
          if (!answer) return app->showNotic(answer.error());
          // The record may be gone by the time the answer comes. The row is updated even then, and
          // just the deduction is left out.
          if (FamilyInfoRecord* family = FamilyState::current().ownFamily()) {
            family->money = family->money.value_or(0) - next;
          }
          updateServerUI(*answer);
        }));
  });
  showNewPage<MsgBox>(MsgBox::Options{
      .msg = fmt::format("你是否确认消耗{}家族资金来升级【{}】?\n(当前剩余家族资金：{})",
                         info_.next ? std::to_string(next) : "未知", info_.row.name, money),
      .listener = confirmed});
}

void FamilySkillListEachPage::showLevelTips() const {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  // Takes the member level from the family record, else the level whose effect the role has, else
  // 1.
  const int memberLevel =
      family && family->memberlv ? *family->memberlv : info_.effectlv.value_or(1);
  showNewPage<MsgBox>(MsgBox::Options{
      .msg = fmt::format(
          "当前家族技能：{}级\n你的族员等级：{}级\n每日贡献家族，提升族员等级即可享受最高的效果"
          "\n（若此族员等级为2级，技能等级为5级，则此族员只能享受2级技能效果）",
          levelText(info_.lv), memberLevel)});
}

}  // namespace vaxo
