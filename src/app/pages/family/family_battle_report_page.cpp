/*
 * Shows a finished family fight as two lists of members, and fetches a report only when the
 * session does not hold it yet. openKeptReport looks in the chosen cache, or sends the request and
 * stores the answer, and both ways end in openFamilyBattleReport. The page then draws each side
 * with the same code.
 */
#include "app/pages/family/family_battle_report_page.h"

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/pages/family/family_info.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

/// One member's line of a side.
class FamilyBattleReportListEachPage final : public CCSConNode {
 public:
  FamilyBattleReportListEachPage(const FamilyMemberResult& member, std::int64_t total)
      : CCSConNode("family_battlereport_listeach") {
    updateUI(member, total);
  }

  void updateUI(const FamilyMemberResult& member, std::int64_t total) {
    control<Label>("Member_Name").setText(member.name);
    control<Label>("Member_Kill").setText(std::to_string(member.kill));
    control<Label>("Member_Damage").setText(std::to_string(member.damge));
    control<Label>("Member_Share").setText(damageShare(member.damge, total));
  }
};

class FamilyBattleReportPage final : public CCSNode {
 public:
  // Takes the report by value because drawSide hands its sides to sortByKills as mutable data; the
  // cached report is left as it was.
  explicit FamilyBattleReportPage(FamilyFightReport report)
      : CCSNode("family_battlereport", kDimmed) {
    closeButton("Btn_Back");
    drawSide(report.win, "Win");
    drawSide(report.lost, "Lost");
  }

 private:
  // `which` is the prefix of the layout's control names, so "Win" leads to "Win_Name", "Win_List"
  // and so on. The total covers this side alone, so a member's share is relative to their own
  // side.
  void drawSide(FamilyFightSide& side, const std::string& which) {
    control<Label>(which + "_Name").setText(side.name);
    control<Sprite>(which + "_Level").setImage(FAMILYSHOWINFO_RES::levelimage(side.lv));
    sortByKills(side.memberdata);
    const std::int64_t total = totalDamage(side.memberdata);
    control<Label>(which + "_Total").setText(std::to_string(total));

    auto& list = control<ListView>(which + "_List");
    for (const FamilyMemberResult& member : side.memberdata) {
      list.addItem(std::make_unique<FamilyBattleReportListEachPage>(member, total));
    }
    list.reload();
  }
};

}  // namespace

void openFamilyBattleReport(FamilyFightReport report) {
  showNewPage<FamilyBattleReportPage>(std::move(report));
}

// `cache` selects one of the maps in FamilyReportCaches and `fetch` the matching request of
// Player, so the two must belong together, as must the kind of key.
void openKeptReport(std::map<std::string, FamilyFightReport> FamilyReportCaches::*cache,
                    const std::string& key,
                    void (Player::*fetch)(const std::string&, Reply<Json>)) {
  const auto& kept = app->game_logic->state<FamilyReportCaches>().*cache;
  if (const auto held = kept.find(key); held != kept.end()) {
    return openFamilyBattleReport(held->second);
  }
  // Captures the key by value and looks the cache up again when the answer comes, so it holds no
  // reference into the session's state. A failed request stores nothing, and the next call asks
  // again.
  const auto keep = [cache, key](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    auto& kept = app->game_logic->state<FamilyReportCaches>().*cache;
    openFamilyBattleReport(kept[key] = FamilyFightReport::read(*answer));
  };
  (app->player.get()->*fetch)(key, app->game_logic->whileAlive(keep));
}

}  // namespace vaxo
