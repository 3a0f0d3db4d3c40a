/*
 * Runs a session: it sets up the player model, the main scene and the battle loop, switches the
 * tab pages and spreads changes of the data. A fetched role record goes through `updatePlayerData`
 * into the current model or a new one, and `refreshCurrentPage` then tells the page on show, the
 * tab bar and the listeners of `dataChanged`. Pages are made on first use and stay in the main
 * scene, hidden while another is on show. The model and the battle loop are reached through `app`,
 * so `release` has to clear them there.
 */
#include "app/controller/game_logic.h"

#include <utility>

#include "app/config/z_order.h"
#include "app/controller/battle_logic.h"
#include "app/controller/daily_prompt.h"
#include "app/controller/role_report.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/ui/guide_mask.h"
#include "engine/core/log.h"
#include "engine/platform.h"

namespace vaxo {
namespace {

constexpr double kGainsDelay = 1;

// A tab without a case gives null, which `ensurePage` passes on, and `ShowPage` then leaves the
// current page as it is.
std::unique_ptr<TabPage> makePage(TabId tab) {
  // clang-format off
  switch (tab) {
    case TabId::main_page:           return routes::makeMainPage();
    case TabId::battle_page:         return routes::makeBattlePage();
    case TabId::equipment_page:      return routes::makeEquipmentPage();
    case TabId::equipment_bag_page:  return routes::makeEquipmentBagPage();
    case TabId::pet_bag_page:        return routes::makePetBagPage();
    case TabId::pet_ability_page:    return routes::makePetAbilityPage();
    case TabId::challenge_100p_page: return routes::makeChallenge100pPage();
    case TabId::Pet_FuseSplit_Page:  return routes::makePetFuseSplitPage();
    case TabId::Family_Main_Page:    return routes::makeFamilyMainPage();
    case TabId::pvp_page:            return routes::makePvPPage();
    case TabId::handbook_page:       return routes::makePetHandBookPage();
    case TabId::lucky_page:          return routes::makeLuckyPage();
    case TabId::shop_page:           return routes::makeShopPage();
    case TabId::Transmigration_page: return routes::makeTransmigrationPage();
  }
  // clang-format on
  return nullptr;
}

/// The gains box would get in a tutorial's way.
bool tutorialRunsOrIsDue() {
  return app->guidType || getIsBeginLuckCardTeach(*app->player) || getIsBeginPKTeach(*app->player);
}

}  // namespace

void GameLogic::init(const Json& roleRecord) {
  // A main scene that is still running ends its own session as it is left.
  if (app->game_logic) Stage::current().replaceScene(std::make_unique<Scene>(""));
  // Published before `start` runs, so that what `start` builds can already reach the session
  // through `app`.
  app->game_logic = std::make_shared<GameLogic>();
  app->game_logic->start(roleRecord);
}

void GameLogic::release() {
  // Clearing the pointer first makes a repeated call return at once, while the local copy keeps
  // the session alive until the end of this function.
  const auto session = std::exchange(app->game_logic, nullptr);
  if (!session) return;
  // Callbacks go first, so that none of them can run against the battle and the player dismantled
  // below.
  session->dropCallbacks();
  if (BattleLogic* battle = std::exchange(app->battle, nullptr)) battle->releaseAll();
  GuideMask::releaseSelf();
  app->player.reset();
  app->hideMsgStr = false;
  app->showLast = false;
  app->im.destory();
}

void GameLogic::start(const Json& roleRecord) {
  app->hideMsgStr = false;
  GuideMask::releaseSelf();
  app->im.load(roleRecord["urid"].text(), roleRecord["name"].text(),
               Settings::current().getString("SCID"));
  const auto& [username, token] = app->server.getUserAndToken();
  ChatPlugin::current().signIn(username, token);
  // A borrowed pointer: the session's state owns the battle logic, which is why `release` clears
  // this while it still holds the session.
  app->battle = &state<BattleLogic>();
  replacePlayer(roleRecord);
  // No page or scene exists yet, so this merely raises the data version and emits `dataChanged`.
  refreshCurrentPage();

  auto scene = routes::makeMainScene();
  // Taken before ownership moves to the app. `ensurePage` adds its pages to this scene, so no page
  // can be made earlier.
  mainScene_ = scene.get();
  app->enterScene(std::move(scene));

  // The battle loop draws on its screen from the start, whatever page is shown.
  ensurePage(TabId::battle_page);
  ShowPage(TabId::main_page);

  Platform::current().APP_ENTER_BACKGROUND_EVENT.connect(*this, [this] { leave_(); });
  Platform::current().APP_ENTER_FOREGROUND_EVENT.connect(*this, [this] { back_(); });
  if (app->SHOWSTORY || app->guidType) {
    app->battle->start();
  } else {
    // The fights wait for the answer about the gains, but a failed answer starts them too.
    getLeaveGain([] { app->battle->start(); });
  }
}

TabPage* GameLogic::page(TabId tab) const {
  const auto found = pages_.find(tab);
  return found == pages_.end() ? nullptr : found->second;
}

TabPage* GameLogic::ensurePage(TabId tab) {
  if (TabPage* existing = page(tab)) return existing;
  auto made = makePage(tab);
  if (!made) return nullptr;
  // Hidden before it joins the scene, so that a page made in advance, like the battle page in
  // `start`, doesn't cover the one on show.
  made->setVisible(false);
  return pages_[tab] = &mainScene_->addChild(std::move(made), PAGE_ZORDER);
}

void GameLogic::ShowPage(TabId tab, bool data) {
  // Asking for the tab already on show does nothing, and `data` isn't delivered either.
  if (tab == lastPage_) return;
  TabPage* next = ensurePage(tab);
  if (!next) return;

  if (app->ReviewMode()) mainScene_->setVisibleTxtNotice(tab == TabId::main_page);
  mainScene_->setVisibleForeverLayer(tab != TabId::battle_page && tab != TabId::main_page);
  mainScene_->setVisibleHorse(tab != TabId::battle_page);

  if (lastPage_) {
    page(*lastPage_)->setVisible(false);
    page(*lastPage_)->onHidden();
  }
  // Set before the page's own `ShowPage` runs, so that a refresh raised in there reaches the new
  // page and not the hidden one.
  lastPage_ = tab;
  next->setVisible(true);
  mainScene_->placeChatHandle(next->chatHandlePlace());
  next->ShowPage(data);
  playMusicOf(tab);
}

void GameLogic::playMusicOf(TabId tab) const {
  if (tab == TabId::battle_page) {
    app->playBgMusic(fightMusic(app->battle->curfight()));
  } else if (tab == TabId::main_page) {
    // A map without a config row leaves the current music playing.
    app->playBgMusic("main_page_music");
  } else if (const MapRow* map = app->qz.getMapConfig(app->player->map)) {
    app->playBgMusic(map->MAPISLANDICON);
  }
}

void GameLogic::refreshCurrentPage(bool afterFight) {
  // Raised before anyone is told, so that pages and listeners which compare versions already see
  // the new number.
  ++dataVersion_;
  if (lastPage_) page(*lastPage_)->updateUI(afterFight);
  if (mainScene_) mainScene_->updataUI();
  dataChanged.emit();
}

void GameLogic::refreshRoleData(Reply<> done, bool afterFight) {
  const auto onRecord = [this, done = std::move(done), afterFight](Result<Json> record) {
    // A page that fails to refresh must not keep the battle loop waiting for `done`.
    if (record) runGuarded([&] { updatePlayerData(*record, afterFight); });
    // A caller with `done` hears of success and failure alike, without the record itself. A
    // failure is logged when there is no such caller.
    if (done) return done(record.map([](const Json&) {}));
    if (!record) log::warn("the role could not be fetched: {}", record.error());
  };
  app->server.requestRoleRecord({}, "role", whileAlive(onRecord));
}

void GameLogic::updatePlayerData(const Json& roleRecord, bool afterFight) {
  // Must precede the update below, after which the old level is lost. With level 12 in the model
  // and 13 in the record, the role is reported.
  if (app->player && app->player->level != roleRecord["level"].toInt()) reportRole(roleRecord);

  if (!app->player || app->player->busy()) {
    // The request under way patches its own model when it is answered, though this record may
    // already hold what it patches.
    replacePlayer(roleRecord);
  } else {
    app->player->takeRecord(roleRecord);
  }
  // Changes that the model announces by itself raise the data version but not this one.
  ++recordVersion_;
  refreshCurrentPage(afterFight);
}

void GameLogic::replacePlayer(const Json& roleRecord) {
  // Has to come before the new connection, since it would cut that one as well. Code that still
  // holds the old model, as a pending lock request does, keeps it alive but unheard.
  modelListener_.dropCallbacks();
  app->player = std::make_shared<Player>(roleRecord, app->server, *this);
  app->player->EVENT_DATA_UPDATE.connect(modelListener_, [this] { refreshCurrentPage(); });
}

void GameLogic::getLeaveGain(Callback done) {
  const auto onGains = [this, done = std::move(done)](Result<Json> gains) {
    if (!gains) {
      app->showNotic(gains.error());
    } else if (!tutorialRunsOrIsDue()) {
      // An absence too short to pay is answered with an empty record, and a box of zeros would
      // only be in the way. What its confirm does follows all the same: the role is fetched
      // anew, and the prompt reads the role as it was.
      const bool nothingEarned = gains->isObject() && gains->size() == 0;
      // An exception in here must not skip `done`, on which the start of the battle loop depends.
      runGuarded([&] {
        if (!nothingEarned) return routes::openOfflineGains(*gains, whileAlive(showDailyPrompt));
        refreshRoleData();
        showDailyPrompt();
      });
    }
    if (done) done();
  };
  after(kGainsDelay, [this, onGains] { app->server.requestAPI("back", whileAlive(onGains)); });
}

void GameLogic::leave_() const { log::info("the game went to the background"); }

void GameLogic::back_() {
  // Passes no `done`, because the battle loop was already started, or is about to be, by `start`.
  if (app->server.isLogin()) getLeaveGain({});
}

void GameLogic::showNotic(const std::string& text) { app->showNotic(text); }

void GameLogic::showArrNotic(const std::vector<NoticeLine>& lines) { app->showArrNotic(lines); }

}  // namespace vaxo
