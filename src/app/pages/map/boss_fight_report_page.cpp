/*
 * Tells the player how a boss fight ended, with a cartoon and a sentence drawn at random. The
 * constructor does all the work: one number picks both the picture and the saying, and the result
 * picks the set they come from. The button closes the page and leads on to the world map after a
 * win, or to `BattleReport` after a loss, passing the quick-fight callback along.
 */
#include <array>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/map/battle_report.h"
#include "app/routes.h"
#include "app/ui/figures.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// Each saying has a picture of its own.
constexpr int kSayings = 4;
// Entry n - 1 belongs to picture n here and in the losing set, so reordering the texts parts them
// from their cartoons.
constexpr std::array<const char*, kSayings> kWinSayings{
    "地图守护兽被你打的落荒而逃！",
    "地图守护兽被你打的满地找牙！",
    "地图守护兽被你打的不要不要的！",
    "地图守护兽被你一脚踹飞到天上！",
};
constexpr std::array<const char*, kSayings> kLossSayings{
    "地图守护兽一脚给踹飞了！",
    "地图守护兽打的生活不能自理！",
    "地图守护兽完全碾压！",
    "地图守护兽爆炸秒杀了！",
};

/// `saying` counts from 1.
std::string reportText(bool won, bool overLimit, int saying) {
  const std::string map = "[" + app->player->getMapName() + "]";
  // A win is settled first, so `overLimit` matters only for a loss. It then replaces the random
  // saying, though the cartoon still follows the number.
  if (won) return "恭喜你！" + map + kWinSayings[saying - 1];
  if (overLimit) return "战斗回合达到上限，" + map + "地图守护兽表示你太弱了...";
  return "你被" + map + kLossSayings[saying - 1];
}

/// How a map boss fight ended. It leads on to the world map, or after a loss to the advice.
class BossFightReportPage : public CCSNode {
 public:
  BossFightReportPage(bool won, bool overLimit, Callback adviseQuickFight)
      : CCSNode("boss_fight_report_page", kDimmed) {
    const int saying = Random::current().between(1, kSayings);
    winimg.setVisible(won);
    loseimg.setVisible(!won);
    // The cartoons show the player's own look.
    const int look = knownLook(app->player->getRoleLook().roleImageId);
    for (int picture = 1; picture <= kSayings; ++picture) {
      auto& cartoon =
          controlIn<Sprite>(won ? winimg : loseimg, fmt::format("IMG_Boss_{:02}", picture));
      cartoon.setVisible(picture == saying);
      // A loss with picture 2 and look 1 uses node "IMG_Boss_02" and the file
      // "map/boss_lost_2_1.png".
      cartoon.setImage(fmt::format("{}map/boss_{}_{}_{}.png", ROOT_DIRECTORY, won ? "won" : "lost",
                                   picture, look));
    }
    reportinfo.setText(reportText(won, overLimit, saying));

    btnfightfinsh.setTitle(won ? "继续冒险" : "战斗报告");
    onClick(btnfightfinsh, [this, won, advise = std::move(adviseQuickFight)] {
      close();
      if (won) return routes::openWorldMap();
      showNewPage<BattleReport>(advise);
    });
  }

 private:
  Label& reportinfo = control<Label>("TX_Boss_Fight_Report_zebtxwd");
  Button& btnfightfinsh = control<Button>("Btn_Fight_Finsh");
  Node& winimg = control("IMG_Boss_Fight_Win");
  Node& loseimg = control("IMG_Boss_Fight_Lose");
};

}  // namespace

void routes::openBossFightReport(const std::optional<Rewards>& rewards, bool overLimit,
                                 Callback adviseQuickFight) {
  // The presence of rewards is what marks a win; their contents are not shown here.
  showNewPage<BossFightReportPage>(rewards.has_value(), overLimit, std::move(adviseQuickFight));
}

}  // namespace vaxo
