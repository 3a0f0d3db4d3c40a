/*
 * Puts the battle on screen and carries the controls around it. The battle logic drives it through
 * the BattleView methods, which the page passes on: fighters go to the battlefield, attacks and
 * skills to the animator, and text to the log board. The tab methods handle what depends on being
 * on show, such as the hunting controls and the finger hints. Between fights the title says that
 * an enemy is being sought, and the background follows the player's map.
 */
#include "app/config/config.h"
#include "app/controller/battle_logic.h"
#include "app/controller/battle_view.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/battle/battle_tags.h"
#include "app/pages/battle/fight_animator.h"
#include "app/pages/battle/fight_titles.h"
#include "app/pages/battle/finger_hint.h"
#include "app/pages/battle/hunt_controls.h"
#include "app/pages/battle/log_board.h"
#include "app/routes.h"
#include "app/ui/guide_mask.h"
#include "app/ui/net_loading.h"
#include "engine/core/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

/// What the page adds to its layout, from the bottom up. The layout puts the map information at
/// 3, so that the countdown doesn't hide it between every two fights.
enum Layer { kLogLayer = 1, kCountdownLayer = 2, kLightLayer = 4, kHintLayer = 5 };

constexpr auto kSearching = "寻找敌人中...";
constexpr int kSkippingVip = 4;
/// With no more boss gifts to come than this, the change-map button has no mark.
constexpr int kQuietBossGifts = 9;
constexpr float kChangeMapDialogueY = 40;

/// The battle screen. It lasts the whole session and is drawn on whatever tab is shown.
class BattlePage final : public TabPage, public BattleView {
 public:
  BattlePage() : TabPage("battle_page") {
    map_name.setText(kSearching);
    updateBackground();
    // The skip button comes back with a fight that can be skipped; this page doesn't show the
    // other two again.
    for (const int tag : {battle_tag::skipvip_btn, battle_tag::chat_btn, battle_tag::setup_btn}) {
      control(tag).setVisible(false);
    }

    onClick(changemap_btn, [this] { openWorldMap(); });
    onClick(quickf_btn, routes::openQuickFightMenu);
    onClick(control(battle_tag::battleinfo_btn), [this] {
      mapInfo_.showBattleInfo();
      // The hunting label stands still while the panel covers it.
      if (!mapInfo_.isOpen()) hunt_.restart();
    });
    onClick(skipvip_btn, [] {
      // The button is shown for the kind of fight and not for the VIP level, so the level is
      // tested on the tap. Below level 4 the tap does nothing.
      if (app->player->vip >= kSkippingVip) app->battle->jumpBattle100PorPk();
    });
    // Comes last, when the members and handlers are ready, because the logic may call the view
    // from here on. The page is handed over twice, as a tab page and as a battle view.
    app->battle->setPage(*this, *this);
  }

  void ShowPage(bool /*data*/) override {
    updateUI(false);
    hunt_.restart();

    if (app->showLast) {
      guideTo(GuideKind::kNewUser, changemap_btn.worldRect(), "bossBattle_findBoss",
              kChangeMapDialogueY);
    } else {
      guideTo(GuideKind::kNewUser, control(battle_tag::catchpet_btn).worldRect(), "start_hunting");
    }

    // The finger is held back while a guide is running, so that the two don't point at different
    // places.
    if (!app->guidType && isChangeMapHintDue(*app->player)) {
      hint_.creatFinger(changemap_btn, "ChangeMap.png");
      setMapSaveId(*app->player);
    }
  }

  void onHidden() override {
    // The view goes on receiving battle calls while another tab is open; only the hunting controls
    // and the finger stop.
    hunt_.pause();
    hint_.deleteFinger();
  }

  void updateUI(bool /*afterFight*/) override {
    updateBackground();
    // The background is brought up to date even when the data version hasn't changed, but the rest
    // of the redraw is then skipped.
    if (!isNewVersion(app->game_logic->data_version())) return;

    const Player& player = *app->player;
    field_.dressRole(player);
    control(battle_tag::reminderquickfight).setVisible(player.fastfight > 0);
    // Marks the button only when the player is exactly one map behind and more than nine gifts
    // remain: with map 5 of 6 and 10 gifts it shows, with map 4 or with 9 gifts it doesn't.
    control(battle_tag::reminderchangemap)
        .setVisible(player.bossgift > kQuietBossGifts && player.getMaxMapId() - player.map == 1);
    updateBattleInfo();
  }

 private:
  void updateBattleInfo() override {
    mapInfo_.update(*app->player);
    hunt_.restart();
  }

  // Shows the seconds left on an overlay and in the log. At zero the overlay is hidden, but the
  // log line is still rewritten.
  void updateCountDown(int sec, FightType nextfight) override {
    if (sec > 0) {
      loadingNode().setTitleString(countdownTitle(sec, nextfight));
      // The function creates the overlay if needed, while the branch below tests the pointer, so
      // that a count of zero doesn't build an overlay only to hide it.
      loadingNode().show();
    } else if (loadingNode_) {
      loadingNode_->hide();
    }
    chat_board.rewriteNewest(countdownLine(sec, nextfight));
  }

  void setPkMode(bool isPk) override { field_.setPkMode(isPk); }

  void updateBattleImage(FightType fightType) override {
    const FightTitle title = fightTitle(fightType, *app->player);
    // The two special frames exclude each other, and a fight with any other frame hides both.
    pkImage.setVisible(title.frame == FightFrame::kPk);
    bossImage.setVisible(title.frame == FightFrame::kBoss);
    title_bg.setImage(title.picture());
    map_name.setText(title.name);
    skipvip_btn.setVisible(isSkippable(fightType));
  }

  void popInfo(const LogLines& lines) override { chat_board.popInfo(lines); }

  void updateObjUI(const FighterRecord& fighter) override {
    FighterSlot* slot = field_.at(fighter.place);
    // A place without a slot is logged and skipped. updateObjUIallTimes passes over the same case
    // silently.
    if (!slot) return log::info("ui does not exist");
    slot->fill(fighter);
  }

  void updateObjUIallTimes(const FighterRecord& fighter) override {
    if (FighterSlot* slot = field_.at(fighter.place)) slot->showHp(fighter);
  }

  void playAAttack(const FightEvent& event, Callback hit) override {
    animator_.playAAttack(event, std::move(hit));
  }
  void playFollowAtt(FightStep events, Callback hit) override {
    animator_.playFollowAtt(events, std::move(hit));
  }
  void playMutilAtt(FightStep events, Callback hit) override {
    animator_.playMutilAtt(events, std::move(hit));
  }
  void playSkill(FightStep events) override { animator_.playSkill(events); }
  void playACure(const FighterRecord& fighter, double amount) override {
    animator_.playACure(fighter, amount);
  }
  void hideSkillBuf(int round) override { animator_.hideSkillBuf(round); }

  // Empties the field and returns the title to the search text. The skip button goes too, as there
  // is no fight left to skip.
  void battleFinish() override {
    field_.clear();
    map_name.setText(kSearching);
    skipvip_btn.setVisible(false);
  }

  void showReport(const std::optional<Rewards>& rewards, bool overLimit) override {
    routes::openBossFightReport(rewards, overLimit, whileAlive([this] { cbReport(); }));
  }

  void cbReport() {
    // The page works while other tabs are shown, so the finger appears only if the quick-fight
    // button can be seen.
    if (visible()) hint_.creatFinger(quickf_btn, "MSG_Level_Remind.png");
  }

  void openWorldMap() {
    hint_.deleteFinger();
    routes::openWorldMap();
    guideTo(GuideKind::kNewUser, std::nullopt, "bossBattle_newUserEnd");
  }

  void updateBackground() {
    const MapRow* map = app->qz.getMapConfig(app->player->map);
    // The picture stays the same during a fight, even if the player's map has changed; an update
    // after the fight brings the new one. A map without a table row leaves the old picture.
    if (map && !app->battle->isFighting()) battle_bg.setImage(ROOT_DIRECTORY + map->MAPISLANDICON);
  }

  NetLoading& loadingNode() {
    // Built on the first countdown and kept from then on. The root node owns it, and the pointer
    // only remembers it.
    if (!loadingNode_) {
      loadingNode_ = &rootNode().addChild(std::make_unique<NetLoading>(), kCountdownLayer);
      loadingNode_->rootNode().setPosition(control("Countdown_Place").boundingBox().center());
    }
    return *loadingNode_;
  }

  Sprite& battle_bg = control<Sprite>(battle_tag::battle_bg);
  Sprite& title_bg = control<Sprite>(battle_tag::title_bg);
  Label& map_name = control<Label>(battle_tag::map_name);
  Node& pkImage = control("Map_Fence_Special_bg_01");
  Node& bossImage = control("Map_Fence_Special_bg_02");
  Node& changemap_btn = control(battle_tag::changemap_btn);
  Node& quickf_btn = control(battle_tag::quickf_btn);
  Node& skipvip_btn = control(battle_tag::skipvip_btn);

  // The order of these members matters, because they are built from top to bottom: the animator
  // takes the field, and the hunting controls take the map panel.
  Battlefield field_{*this, *app->player};
  FightAnimator animator_{*this, field_};
  MapInfoPanel mapInfo_{*this};
  HuntControls hunt_{*this, mapInfo_, kLightLayer};
  LogBoard& chat_board = rootNode().addChild(
      std::make_unique<LogBoard>(control(battle_tag::up_node), control(battle_tag::down_node)),
      kLogLayer);
  FingerHint& hint_ = rootNode().addChild(std::make_unique<FingerHint>(), kHintLayer);
  NetLoading* loadingNode_ = nullptr;
};

}  // namespace

std::unique_ptr<TabPage> routes::makeBattlePage() { return std::make_unique<BattlePage>(); }

}  // namespace vaxo
