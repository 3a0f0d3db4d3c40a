// The guardian fairy's privileges as the role enjoys them, its standing as a member, and the daily
// donation of diamonds by which both grow.

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_state.h"
#include "app/pages/family/family_texts.h"
#include "app/routes.h"
#include "app/ui/ccs_con_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr std::string_view kExplain =
    "家族升级时，家族守护等级也会提升！\n守护等级越高，效果越好！\n族员等级也会影响家族守护效果！\n"
    "（若族员等级为2级，家族等级为5级，则此族员只能享受2级守护的效果）";

// Taken in diamonds and credited in the same number of shop points. The button, the box and the
// notice spell out 100 themselves.
constexpr std::int64_t kDonation = 100;
// Also written out as x500 on the button and as 500 in the question.
constexpr std::int64_t kRefreshPrice = 500;
// From this VIP level on, the reserve below is not asked for.
constexpr int kFreeDonorVip = 4;
// Below that VIP level a balance of 1499 is refused and 1500 goes through, although the donation
// itself takes only 100.
constexpr std::int64_t kDonorReserve = 1500;
/// The family shop's currency, which each donation earns.
constexpr int kMemberPoints = 30210;
// The layout's controls for these rows end in 01 and 02, so a higher count needs new controls
// there.
constexpr int kPrivilegeRows = 2;

// Shows the shared family record and sends the donations that change it. After a donation the
// whole record is fetched again, while a refresh of the daily count only patches that count; both
// end in refreshGuard_().
class FamilyGuardPanel final : public CCSConNode {
 public:
  FamilyGuardPanel() : CCSConNode("family_guard_panel") {
    // The panel is one of several inside the main page, so going back means switching panels
    // there.
    onClick(control("Btn_Back"),
            [] { FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu); });
    onClick(control("Btn_Q"), [] { showMessage(std::string(kExplain)); });
    onClick(control("Btn_Fairy"), [] { routes::openFamilyFairy({}); });
    onClick(control("Btn_Donate"), [this] { donateOrRefresh(); });
    for (int row = 1; row <= kPrivilegeRows; ++row) {
      control(fmt::format("Btn_PrivilegeTips_0{}", row)).onTap([] { showPrivilegeTips(); });
    }
  }

  // Works from the shared record alone and has to be called after each change to it. Without a
  // family it leaves the panel untouched.
  void refreshGuard_() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    control<Button>("Btn_Fairy")
        .setTitle(family->right == FamilyRight::kLeader ? "更换守护精灵" : "查看守护精灵");
    // The same condition sends donateOrRefresh() to the refresh, so the button's title and its
    // action have to be changed together.
    const bool used = family->donatetime <= 0;
    control<Button>("Btn_Donate").setTitle(used ? "刷新贡献" : "家族贡献");
    control<Label>("Donate_Cost").setText(used ? "x500" : "x100");
    control<Label>("Donate_Tip")
        .setText(used ? "你今日的贡献次数用完了哦"
                      : fmt::format("今天还可以贡献{}次", family->donatetime));

    // memberexpnxt is 0 when the server sent none, and the lower bound of 1 keeps the division
    // valid. With 50 of 200 the bar stands at 25 percent.
    const double next = static_cast<double>(std::max<std::int64_t>(1, family->memberexpnxt));
    control<LoadingBar>("Bar_MemberExp").setPercent(100 * family->memberexp / next);
    control<Label>("Member_Level").setText(fmt::format("{}级", family->memberlv.value_or(1)));
    control<Label>("Member_Exp_zebtxwd")
        .setText(fmt::format("{}/{}", family->memberexp, family->memberexpnxt));
    drawPrivileges(*family);
  }

 private:
  // The family's fairy picks the table, and the table's order decides which privilege lands in
  // which row.
  void drawPrivileges(const FamilyInfoRecord& family) {
    const FamilyPrivilegeTable& table = app->qz.getFamilyPrivilegeList();
    const auto& privileges = family.fairy == FamilyFairy::kBright ? table.bright : table.dark;
    for (int row = 1; row <= kPrivilegeRows; ++row) {
      const std::string n = fmt::format("0{}", row);
      Node& panel = control("Panel_Privilege_" + n);
      // Keeps privileges[row - 1] in range when the table has fewer entries than there are rows.
      // ssize() is signed like row, which avoids a mixed comparison.
      if (row > std::ssize(privileges)) break;
      // An absent list hides the row, while an empty one shows it with an effect of 0.
      panel.setVisible(family.guardeffect.has_value());
      if (!family.guardeffect) continue;
      const FamilyPrivilegeRow& privilege = privileges[row - 1];
      double cur = 0;
      double my = 0;
      // Effects are matched by their guard number and not by position, so the server may send them
      // in any order. Without a match both values stay 0.
      for (const GuardEffect& effect : *family.guardeffect) {
        if (effect.guard == privilege.guard) {
          cur = effect.cur;
          my = effect.my;
          break;
        }
      }
      control<Label>("Privilege_Name_" + n)
          .setText(privilege.name.empty() ? "未知" : privilege.name);
      control<Label>("Privilege_Level_" + n).setText(fmt::format("{}级", family.familylv));
      std::string text = withEffect(privilege.info, my);
      // A cur above my means that the role enjoys only part of the effect. With 5 against 2 the
      // text names the member level that applies, and the tips button appears.
      if (cur > my) text += fmt::format("({}级效果)", family.memberlv.value_or(0));
      control<Label>("Privilege_Info_" + n).setText(text);
      control("Btn_PrivilegeTips_" + n).setVisible(cur > my);
      if (!privilege.image.empty()) {
        control<Sprite>("Privilege_Icon_" + n).setImage(ROOT_DIRECTORY + privilege.image);
      }
    }
  }

  static void showPrivilegeTips() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    showNewPage<MsgBox>(MsgBox::Options{
        .msg = fmt::format(
            "当前家族技能：{}级\n你的族员等级：{}级\n每日贡献家族，提升族员等级即可享受最高的效果"
            "\n（若此族员等级为2级，守护等级为5级，则此族员只能享受2级守护技能效果）",
            family->familylv, family->memberlv.value_or(0))});
  }

  // The button serves two purposes: with no donations left for today it offers the paid refresh,
  // otherwise it donates.
  void donateOrRefresh() {
    const FamilyInfoRecord* family = FamilyState::current().ownFamily();
    if (!family) return;
    if (family->donatetime <= 0) return askToRefresh();
    const Player& player = *app->player;
    if (player.vip < kFreeDonorVip && player.dcoin < kDonorReserve) {
      return app->showNotic("钻石数量大于1500才能向家族贡献！");
    }
    const auto confirmed = whileAlive([this](MsgBox::Choice choice) {
      // The balance is read again here because it may have changed while the box was open.
      if (choice != MsgBox::Choice::kConfirm || app->player->dcoin < kDonation) return;
      app->player->serverForFamilyMemberDonate(whileAlive([this](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        app->showArrNotic({{"恭喜你成功向家族贡献 100 钻石!", NoticeColor::YELLOW},
                           {"感谢你的贡献，家族商城积分增加 100 !", NoticeColor::GREEN}});
        // Diamonds and points are adjusted locally once the server has agreed. The family's
        // figures are not computed here; fetchRecord() asks for them.
        app->player->dcoin -= kDonation;
        app->player->addProertyNum(kMemberPoints, kDonation);
        fetchRecord();
      }));
    });
    showNewPage<MsgBox>(MsgBox::Options{
        .msg =
            fmt::format("你是否确认向家族贡献100钻石？\n（今日还可贡献{}次）", family->donatetime),
        .listener = confirmed,
        .money = true});
  }

  // Replaces the shared record and then redraws this panel and the main page from it. A failed
  // answer shows its error and keeps the old record, but the redrawing still takes place.
  void fetchRecord() {
    app->player->serverForFamilyInfo(whileAlive([this](const Result<Json>& answer) {
      FamilyState& state = FamilyState::current();
      if (!answer) {
        app->showNotic(answer.error());
      } else {
        state.SelfFamilyInfo = FamilyInfoRecord::read(*answer);
      }
      // Set after a failure too, so it tells when the last answer came and not how old the record
      // is.
      state.SelfFamilyInfoTime = Clock::current().now();
      FamilyMainPage& tab = FamilyMainPage::current();
      tab.updateFamilyPanels_(FamilyPanel::guard);
      refreshGuard_();
      tab.refreshHaveFamily_();
    }));
  }

  void askToRefresh() {
    const auto confirmed = whileAlive([this](MsgBox::Choice choice) {
      if (choice != MsgBox::Choice::kConfirm || app->player->dcoin < kRefreshPrice) return;
      app->player->serverForDonateRefresh(whileAlive([this](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        // An answer without the count reads as 0, which leaves the button offering a refresh.
        const int left = (*answer)["donate"].toInt().value_or(0);
        app->showArrNotic({{"恭喜你成功刷新家族贡献次数!", NoticeColor::YELLOW},
                           {fmt::format("你的家族贡献次数为{}次!", left), NoticeColor::GREEN}});
        app->player->dcoin -= kRefreshPrice;
        // Looked up when the answer arrives, since the record may have been replaced or be gone by
        // then. It has to be patched before refreshGuard_() reads it.
        if (FamilyInfoRecord* family = FamilyState::current().ownFamily()) {
          family->donatetime = left;
        }
        refreshGuard_();
      }));
    });
    showNewPage<MsgBox>(MsgBox::Options{.msg = "你是否确认消耗500钻石来刷新你今日的家族贡献次数？\n"
                                               "（贡献次数越多,你的成员等级和家族等级升级越快）",
                                        .listener = confirmed,
                                        .money = true});
  }
};

}  // namespace

// The constructor only wires the buttons, so the panel has to be filled explicitly each time it is
// opened.
void routes::openFamilyGuard() {
  FamilyMainPage& tab = FamilyMainPage::current();
  auto& panel = tab.panel<FamilyGuardPanel>(FamilyPanel::guard);
  tab.updateFamilyPanels_(FamilyPanel::guard);
  panel.refreshGuard_();
}

}  // namespace vaxo
