/*
 * Shows the family tab and keeps its header in step with the family record held in FamilyState.
 * Fetches go through fetchFamily, which stores the record before it runs the caller's follow-up;
 * the follow-up then redraws the header and, where needed, picks the panel. Which parts are
 * visible is decided in updateFamilyPanels_, and what the header says in refreshHaveFamily_, so a
 * change from no family to a family needs both. Buttons either open a route directly or go through
 * forMembers, which first looks for a family.
 */
#include "app/pages/family/family_main_page.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

/// The age in seconds beyond which showing the tab fetches the record, and from which a change of
/// the player's data does.
constexpr std::int64_t kFreshForShowing = 10;
constexpr std::int64_t kStaleForRefreshing = 3;

std::int64_t recordAge() {
  return Clock::current().now() - FamilyState::current().SelfFamilyInfoTime;
}

std::optional<std::string> heldFid() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  return family ? family->fid : std::nullopt;
}

std::string manorTitle(ManorKind manor) {
  // clang-format off
  switch (manor) {
    case ManorKind::kWind:  return "风之庄园家族";
    case ManorKind::kFire:  return "火之庄园家族";
    case ManorKind::kOcean: return "海之庄园家族";
    case ManorKind::kEarth: return "地之庄园家族";
    case ManorKind::kNone:  break;
  }
  // clang-format on
  return "尚未占领庄园";
}

// With the other panels, both the header and its counterpart for a role without a family are
// hidden.
bool leavesRoomForHeader(FamilyPanel tag) {
  return tag == FamilyPanel::menu || tag == FamilyPanel::guard || tag == FamilyPanel::map;
}

}  // namespace

FamilyMainPage::FamilyMainPage() : TabPage("family_page") {
  onClick(control("Btn_Join"), routes::openFamilyJoin);
  onClick(control("Btn_Create"),
          [this] { routes::openFamilyFounding(whileAlive([this] { showMenuAndHeader(); })); });
  onClick(control("Btn_Fairy"),
          [this] { routes::openFamilyFairy(whileAlive([this] { refreshHaveFamily_(); })); });
  forMembers("Btn_FamilyShop", routes::openFamilyShop);
  wireMenu();
}

void FamilyMainPage::wireMenu() {
  onClick(control("Btn_FamilyRank"), routes::openFamilyRanks);
  forMembers("Btn_Members",
             [this] { routes::openFamilyMembers(whileAlive([this] { updateUI_(); })); });
  forMembers("Btn_FamilyNotice",
             [this] { routes::openFamilyNotice(whileAlive([this] { refreshHaveFamily_(); })); });
  forMembers("Btn_Manor", routes::openFamilyManors);
  forMembers("Btn_FamilyFight", routes::openFamilyFights);
  forMembers("Btn_FamilySkill", routes::openFamilySkills);
  forMembers("Btn_Guard", routes::openFamilyGuard);
  forMembers("Btn_Warehouse", routes::openFamilyWarehouse);
  forMembers("Btn_WelfareMap", routes::openFamilyWelfareMaps);
}

void FamilyMainPage::forMembers(std::string_view button, Callback action) {
  // The family is looked up at each tap and not when wiring, so joining or leaving takes effect
  // without wiring the buttons again.
  onClick(control(button), [action = std::move(action)] {
    if (!FamilyState::current().ownFamily()) return app->showNotic("你还没有加入家族哦!");
    action();
  });
}

void FamilyMainPage::ShowPage(bool /*data*/) {
  // An age of exactly 10 seconds still counts as fresh; then only the panels are switched and the
  // header keeps its texts.
  if (FamilyState::current().SelfFamilyInfo && recordAge() <= kFreshForShowing) {
    return updateFamilyPanels_(FamilyPanel::menu);
  }
  fetchFamily([this](bool fetched) {
    FamilyState& state = FamilyState::current();
    if (fetched) routes::setOwnFamilyName(state.SelfFamilyInfo->name);
    // Stamped after a failed fetch too, so updateUI_ sends no request of its own at ages 0 to 2.
    state.SelfFamilyInfoTime = Clock::current().now();
    showMenuAndHeader();
  });
}

void FamilyMainPage::updateUI_() {
  if (recordAge() < kStaleForRefreshing) return;
  // The old id is taken here, before the answer replaces the record it comes from.
  fetchFamily([this, before = heldFid()](bool fetched) {
    refreshHaveFamily_();
    // Leaving a family drops its record first, so the ids alone would not tell.
    const bool hasNoFamily = fetched && !heldFid();
    // An ordinary refresh leaves the open panel alone; the menu returns when the id has changed or
    // the new record shows no family.
    if (heldFid() != before || hasNoFamily) updateFamilyPanels_(FamilyPanel::menu);
  });
}

void FamilyMainPage::fetchFamily(std::function<void(bool fetched)> done) {
  app->player->serverForFamilyInfo(whileAlive([done](const Result<Json>& answer) {
    if (!answer) app->showNotic(answer.error());
    // Some servers write a record without fields as an empty list.
    const bool fetched = answer && (answer->isObject() || answer->isList());
    // After an error the held record stays as it was, and the chat room is left alone too.
    if (fetched) {
      const auto& held = FamilyState::current().SelfFamilyInfo = FamilyInfoRecord::read(*answer);
      routes::setFamilyChatRoomId(held->chatroom);
    }
    done(fetched);
  }));
}

void FamilyMainPage::showMenuAndHeader() {
  updateFamilyPanels_(FamilyPanel::menu);
  refreshHaveFamily_();
}

void FamilyMainPage::updateFamilyPanels_(FamilyPanel tag) {
  const bool hasFamily = FamilyState::current().ownFamily() != nullptr;
  const bool hasRoom = leavesRoomForHeader(tag);
  header_.setVisible(hasRoom && hasFamily);
  noFamily_.setVisible(hasRoom && !hasFamily);
  // Panels without room for the header leave this one as it was.
  if (hasRoom) expPanel_.setVisible(hasFamily);
  // A panel must be in panels_ before its tag is passed, which panel() sees to; for a tag not held
  // there, none would show.
  for (const auto& [each, panel] : panels_) panel->setVisible(each == tag);
}

FamilyMainPage& FamilyMainPage::current() {
  TabPage* tab = app->game_logic->page(TabId::Family_Main_Page);
  if (!tab) throw ProgrammingError("the family tab has not been made");
  return dynamic_cast<FamilyMainPage&>(*tab);
}

Node& FamilyMainPage::addPanel(std::unique_ptr<CCSConNode> panel) {
  // Panels are written for the whole tab, so that they can place themselves below the header.
  panel->centreOnScreen();
  panel->setVisible(false);
  // The node tree takes over the panel; panels_ keeps just a pointer to it.
  return addChild(std::move(panel));
}

void FamilyMainPage::refreshHaveFamily_() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  // Without a family the old texts stay; updateFamilyPanels_ is what hides them.
  if (!family) return;

  control<Sprite>("Family_Fairy").setImage(FAMILYSHOWINFO_RES::spriteimage(family->fairy));
  control<Button>("Btn_Fairy").setAllImages(FAMILYSHOWINFO_RES::textimage(family->fairy));
  control<Label>("Family_Name").setText(family->name.value_or(""));
  control<Label>("Family_Manor").setText(manorTitle(family->manor));
  const std::string anno = family->anno.value_or("");
  control<Label>("Family_Notice").setText(anno.empty() ? "暂无公告" : anno);

  control<Sprite>("Family_Level_Badge").setImage(FAMILYSHOWINFO_RES::levelimage(family->familylv));
  control<Label>("Family_Level").setText(fmt::format("{}级", family->familylv));
  control<Label>("Family_Exp_zebtxwd")
      .setText(fmt::format("{}/{}", family->familyexp, family->familyexpnxt));
  // Dividing as double keeps the fraction: 1 of 3 gives 33.3 percent, where whole numbers would
  // give 33.
  control<LoadingBar>("Bar_FamilyExp")
      .setPercent(100 * static_cast<double>(family->familyexp) /
                  static_cast<double>(family->familyexpnxt));
}

std::unique_ptr<TabPage> routes::makeFamilyMainPage() { return std::make_unique<FamilyMainPage>(); }

}  // namespace vaxo
