// The rebirth tab: the share of talent points that a rebirth would keep, and the road to it.

#include <fmt/core.h>

#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/growth/rebirth_rules.h"
#include "app/pages/growth/transmigration_animation_page.h"
#include "app/pages/growth/transmigration_token_page.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "app/ui/tab_page.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

// Needed both for a rebirth and for the search for magatama.
constexpr int kRebirthLevel = 120;
constexpr int kMostRebirths = 5;
/// What `Player::getReinmarkLevel` answers once the stage's king is beaten.
constexpr int kKingBeaten = 5;

class TransmigrationPage : public TabPage {
 public:
  TransmigrationPage() : TabPage("trans_migration_page") {
    onClick(control("Btn_Start"), [this] { start(); });
    onClick(control("Btn_FindMagatama"), [this] { findMagatama(); });
    // The controls are numbered from 1 and the table from 0, so its first token fills
    // Image_Magatama1.
    for (std::size_t i = 0; i < kRebirthTokens.size(); ++i) {
      const int qzid = kRebirthTokens[i].qzid;
      control<Sprite>(fmt::format("Image_Magatama{}", i + 1)).setImage(app->qz.getImageByQZ(qzid));
      control<Label>(fmt::format("Label_MagatamaName{}", i + 1)).setText(app->qz.getNameByQZ(qzid));
    }
  }

  void updateUI(bool) override { updateUI_(); }

 private:
  void updateUI_() {
    const Player& player = *app->player;
    for (std::size_t i = 0; i < kRebirthTokens.size(); ++i) {
      const RebirthToken& token = kRebirthTokens[i];
      // The table holds member pointers: `count` is a method to call on the player, `spent` a
      // field to read. A new token needs a table row and its controls, but no new code here.
      const std::int64_t count = (player.*token.count)();
      const int spent = player.*token.spent;
      // Kept for start(), so the question names the same points as the labels. With 150 magatama
      // and 200 points spent this is 23.
      kept_[i] = keptPoints(count, spent);
      control<Label>(fmt::format("Label_Count{}", i + 1)).setText(fmt::format("x{}", count));
      control<Label>(fmt::format("Label_Rate{}", i + 1)).setText(keptShareText(count) + "%");
      control<Label>(fmt::format("Label_Spent_{}", token.attribute)).setText(std::to_string(spent));
      control<Label>(fmt::format("Label_Kept_{}", token.attribute))
          .setText(std::to_string(kept_[i]));
    }
  }

  // Looks the value up by attribute, so the order of the table doesn't affect the question's
  // lines.
  int keptOf(std::string_view attribute) const {
    for (std::size_t i = 0; i < kRebirthTokens.size(); ++i) {
      if (kRebirthTokens[i].attribute == attribute) return kept_[i];
    }
    return 0;
  }

  void start() {
    const Player& player = *app->player;
    // Tested before the level, because a role with all its rebirths should not be told to reach
    // level 120 first.
    if (player.reincarnation >= kMostRebirths) return app->showNotic("你已经5转了！！！");
    if (player.level < kRebirthLevel) return app->showNotic("请先升到120级后再来踏上转生之路!!!");

    // Settled when the question is put, and the answer to it follows this value.
    const bool kingBeaten = player.getReinmarkLevel() == kKingBeaten;
    const std::string question = fmt::format(
        "完成精灵王的挑战即可转生,转生后人物返回1级,且属性点得到继承，继承属性为:\n"
        "[体力继承]->{}\n[耐力继承]->{}\n[腕力继承]->{}\n[速度继承]->{}\n你确定你要转生吗？",
        keptOf("vit"), keptOf("sta"), keptOf("str"), keptOf("spd"));
    // A beaten king leads straight to the rebirth, without cut-scene or fight. This also serves a
    // role whose request failed after the fight.
    confirm(*this, question, [this, kingBeaten] { kingBeaten ? beReborn() : meetTheKing(); });
  }

  static void beReborn() {
    // Bound to the game logic and not to this tab, so the result is still told when the player has
    // moved on.
    app->player->goRein(app->game_logic->whileAlive([](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      app->showNotic("转生成功!", APP_NOTIC_YELLO);
      app->game_logic->refreshRoleData([](const Result<>& fetched) {
        if (!fetched) app->showNotic(fetched.error());
      });
    }));
  }

  static void meetTheKing() {
    // Stands before the task report and the cut-scene, so a second press during the fight starts
    // neither again.
    if (app->battle->curfight() == FightType::TRANSBOSS) {
      return app->showNotic("你正在挑战转生首领，请稍候！");
    }
    // Named after the coming rebirth: a role with 2 rebirths starts KingFight_3.
    AnalyseModule::startTask(fmt::format("KingFight_{}", app->player->reincarnation + 1));
    // The fight is queued at the end of the cut-scene, so it doesn't begin behind it. The queue is
    // set before the battle page is shown.
    playRebirthStart(app->game_logic->whileAlive([] {
      // Whatever special fight was queued gives way to the king's.
      app->battle->queueFight(FightType::TRANSBOSS);
      app->game_logic->ShowPage(TabId::battle_page);
    }));
  }

  void findMagatama() {
    if (app->player->level < kRebirthLevel) return app->showNotic("请先升到120级后再来寻找勾玉!!!");
    // The counts may have changed in the magatama page, so shares and kept points are worked out
    // anew. The callback uses this tab and is bound to its life.
    openMagatamaPage(whileAlive([this] { updateUI_(); }));
  }

  // Same order as kRebirthTokens, and all 0 until the first updateUI_().
  std::array<int, kRebirthTokens.size()> kept_{};
};

}  // namespace

std::unique_ptr<TabPage> routes::makeTransmigrationPage() {
  return std::make_unique<TransmigrationPage>();
}

}  // namespace vaxo
