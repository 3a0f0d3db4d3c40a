/*
 * Shows the role's claimable rewards as rows in tabs, with a box for gift codes. The entry
 * function loads the day's task chains into session state once and then shows the page, which
 * builds its first tab. A build turns the player's current fields into rows with a status and
 * callbacks, sorts them, drops the finished ones and fills the tab's list. Rows are snapshots of
 * the role, so a claim announces its gains, fetches the role again and only then rebuilds the
 * current tab. Work that must outlast the page is guarded by the game logic, and work that touches
 * the page by the page itself.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "app/config/page_info.h"
#include "app/controller/daily_prompt.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/activityintro_item.h"
#include "app/pages/activities/calendars.h"
#include "app/pages/activities/gain_notices.h"
#include "app/pages/activities/gift_intro_page.h"
#include "app/pages/activities/timed_gift_page.h"
#include "app/pages/activities/welfare_rows.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

// The values match the tab numbers that openGiftPage accepts from its callers.
enum class GiftTab { welfare = 1, adventure = 2, vip = 4 };

/// The day's task chains, loaded by the first opening of a session. A new session, which may be
/// another account's or another server's, loads its own.
struct LoadedTasks {
  // Empty until a load succeeds, so an opening that failed leaves the next one to ask again.
  std::optional<DailyTaskList> taskCache;
};

/// A one-time task of growth: its done mark (the claim mark is the next id) and where it is done.
struct GrowthTask {
  // The table's ids go up in twos to leave room for the claim mark: 60001 is paired with 60002,
  // and the next task starts at 60003.
  int done;
  const char* exchange;
  const char* btntxt;
  const char* info;
  Callback go;
};

/// Opens a dialog of the level gate's, or tells the player how far there is to go.
Callback gated(int level, const char* notice, Callback open) {
  // The level is read when the button is pressed, not when the row is built, so a level gained
  // meanwhile counts. One reincarnation passes any gate: level 3 with reincarnation 1 opens the
  // dialog, while level 3 with none gets the notice.
  return [level, notice, open = std::move(open)] {
    const Player& player = *app->player;
    if (player.level < level && player.reincarnation < 1) {
      return app->showNotic(notice, APP_NOTIC_YELLO);
    }
    open();
  };
}

constexpr const char* kSmeltGate = "等级太低,8级后才能熔炼装备";
constexpr const char* kForgeGate = "等级太低,8级后才能锻造装备";
// Both notices above spell this level out in their text, so the three must change together.
constexpr int kSmithLevel = 8;

void announceCodeGains(const Rewards& gains) {
  constexpr int kDiamonds = 90019;
  std::vector<NoticeLine> lines;
  for (const RewardEntry& gain : gains) {
    const ItemTemplate* info = app->qz.getInfoByQZ(gain.QZID);
    // An item without a template has no name to show. It is logged and skipped, and the remaining
    // gains are still announced.
    if (!info) {
      log::warn("a gift code gave the unknown item {}", gain.QZID);
      continue;
    }
    lines.push_back({fmt::format("获得 {} x{}", info->NAME, gain.COUNT), NoticeColor::YELLOW});
    if (gain.QZID == kDiamonds) AnalyseModule::onRewardScoin(static_cast<double>(gain.COUNT));
  }
  app->showArrNotic(lines);
}

/// The welfare page: the role's standing rewards in tabs of rows, those that wait first, and the
/// gift code box.
class GiftPage : public CCSNode {
 public:
  explicit GiftPage(GiftTab first) : CCSNode("gift_page", kDimmed), first_(first) {
    closeButton("Btn_Back");
    helpButton(PAGE_INFO("giftpage"));
    for (const auto& [tab, button] : tabButtons()) {
      onClick(*button, [this, tab] { updateList_(tab); });
    }
    onClick(control("Btn_Exchange"), [this] { exchangePackageCode(); });
  }

  void updateUI_() override {
    const bool review = app->onReviewServer();
    title_.setText(review ? "每日福利多多，记得常来看看哦！"
                          : "每天6点开始可以领取今天的钻石福利哦!");
    // The parts of the code box are shown or hidden together.
    for (const char* name : {"TextField_CDK", "IMG_CDK_Bg", "IMG_CDK_Title", "Btn_Exchange"}) {
      control(name).setVisible(!review);
    }
    // Forced, so that a repeated call rebuilds the rows even when this tab is already on show. It
    // also returns to the tab the page was opened with, whichever one the player had moved to.
    updateList_(first_, /*force=*/true);
  }

  // A close that arrives while updateList_ is refilling a list is ignored, so the page isn't
  // closed under the loop that is using its controls. The flag is set and cleared within one call.
  void close() override {
    if (!isupdateIng_) CCSNode::close();
  }

 private:
  std::map<GiftTab, Button*> tabButtons() {
    return {{GiftTab::welfare, &control<Button>("Btn_Welfare")},
            {GiftTab::adventure, &control<Button>("Btn_Adventure")},
            {GiftTab::vip, &control<Button>("Btn_Vip")}};
  }

  ListView& listOf(GiftTab tab) {
    switch (tab) {
      case GiftTab::adventure:
        return control<ListView>("List_Adventure");
      case GiftTab::vip:
        return control<ListView>("List_Vip");
      default:
        return control<ListView>("List_Welfare");
    }
  }

  /// A tab's rows are worked out when it is first shown and when a change forces it; otherwise
  /// it shows them as they were.
  void updateList_(GiftTab tab, bool force = false) {
    // listIdx_ is empty before the first call, so that call gets past this test whatever the tab.
    if (tab == listIdx_ && !force) return;
    isupdateIng_ = true;
    listIdx_ = tab;
    ListView& list = listOf(tab);
    // A forced build covers only the tab being shown; the other lists keep the rows they already
    // hold.
    if (force || !built_.contains(tab)) {
      built_.insert(tab);
      std::vector<BenefitRow> rows = rowsOf(tab);
      // Claimable rows come first, then the level task, then the rest, and the stable sort keeps
      // the order of rowsOf within each group. If the boss and the level task are merely ready and
      // the third growth task is claimable, the keys are 2, 1 and 0, so the order becomes growth
      // task, level task, boss.
      std::ranges::stable_sort(rows, {}, [](const BenefitRow& row) {
        return row.status == BenefitStatus::kReward ? 0 : row.btntxt == kLevelTaskLabel ? 1 : 2;
      });
      list.removeAllItems();
      for (const BenefitRow& row : rows) {
        // Finished rows are dropped here, which lets the row builders return a row for every
        // reward whatever its state.
        if (row.status != BenefitStatus::kFinish)
          list.addItem(std::make_unique<ActivityintroItem>(row));
      }
      list.reload();
    }
    // This runs even when no rows were rebuilt, since the visible list and the highlighted button
    // change with each switch. All three button states get the same image, so a press doesn't
    // alter the tab's look.
    for (const auto& [other, button] : tabButtons()) {
      listOf(other).setVisible(other == tab);
      const char* image =
          other == tab ? "UI_RE/public_070_over_low.png" : "UI_RE/public_071_up_low.png";
      for (const ButtonState state :
           {ButtonState::kNormal, ButtonState::kPressed, ButtonState::kDisabled}) {
        button->setImage(state, image);
      }
    }
    isupdateIng_ = false;
  }

  /// Rebuilds the current tab, while the page is open.
  Callback relist() {
    // The tab is read when the callback runs, so a late answer rebuilds the tab the player is on
    // by then, not the one the claim was made from.
    return whileAlive([this] { updateList_(listIdx_.value_or(first_), true); });
  }

  std::vector<BenefitRow> rowsOf(GiftTab tab) {
    switch (tab) {
      case GiftTab::welfare:
        return welfareRows(*app->player);
      case GiftTab::adventure:
        return adventureRows(*app->player);
      default:
        return {};
    }
  }

  /// Sends a claim; its gains are announced, and the role fetched, even once the page has closed.
  template <class Send>
  Callback claiming(Send send) {
    // Two guards are at work: the answers are tied to the game logic, the rebuild to the page. A
    // failed claim shows its error and stops there. After a successful one the rebuild waits for
    // the role, because rows built earlier would still show the reward as claimable. The rebuild
    // runs even if that fetch fails.
    return [send, relist = relist()] {
      send(app->game_logic->whileAlive([relist](const Result<Rewards>& gains) {
        if (!gains) return app->showNotic(gains.error());
        announceGains(*gains);
        app->game_logic->refreshRoleData([relist](const Result<>&) { relist(); });
      }));
    };
  }

  Callback claimingExchange(std::string exchange) {
    return claiming([exchange](Reply<Rewards> reply) {
      app->player->callExcByName(exchange, std::move(reply), Gains::kOptional);
    });
  }

  /// The smithing dialogs open over this page and have its current tab rebuilt when they have
  /// changed the role.
  Callback smelting(bool god) {
    return gated(kSmithLevel, kSmeltGate,
                 [god, updated = relist()] { routes::openSmelting(god, updated); });
  }

  Callback forging() {
    return gated(kSmithLevel, kForgeGate, [updated = relist()] { routes::openForge(updated); });
  }

  /// Switches to a tab page, which this page leaves for.
  Callback switchingTo(TabId tab) {
    // Guarded because the callback is kept in a list row and uses the page when pressed.
    return whileAlive([this, tab] {
      app->game_logic->ShowPage(tab);
      close();
    });
  }

  std::vector<BenefitRow> welfareRows(const Player& player) {
    const auto rewardOrFinish = [](bool due) {
      return due ? BenefitStatus::kReward : BenefitStatus::kFinish;
    };
    // Once day7count reaches kNewcomerDays, the newcomer row is finished and so disappears. Until
    // then it is claimable while day7reward is above 0, and otherwise just opens the calendar. The
    // daily sign-in row has no finished state and stays in the list.
    const bool newcomer = player.day7count < kNewcomerDays;
    const bool timedGiftDue =
        isTimedGiftPromptDue(player.timegift, localTime(Clock::current().now()).tm_hour);
    // The first four rows are either claimable or finished, and finished rows are never listed, so
    // they need no ready_cb.
    std::vector<BenefitRow> rows{
        {.icon = "ICON_Login_Gift.png",
         .info = "每日登陆福利\n可获得钻石 x20",
         .status = rewardOrFinish(player.daygift > 0),
         .reward_cb = claimingExchange("DAY_GIFT")},
        {.icon = "ICON_MonthCard_Gift.png",
         .info = "每日月卡福利\n可获得钻石 x200",
         .status = rewardOrFinish(!app->onReviewServer() && player.cardreward > 0),
         .reward_cb = claimingExchange("CARD_REWARD")},
        {.icon = "ICON_Weekly_Gift.png",
         .info = "周日钻石福利\n可获得钻石 x100",
         .status = rewardOrFinish(player.weekgift > 0),
         .reward_cb = claimingExchange("WEEK_GIFT")},
        {.icon = "ICON_Welfare_Gift.png",
         .info = "好康福利送不停\n奖励请查看活动详情",
         .status = rewardOrFinish(timedGiftDue),
         .reward_cb =
             [relist = relist()] {
               // The timed gift is handled on its own page, so the claim doesn't go through
               // claiming(). Its callback repeats the same order: fetch the role, then rebuild.
               openDailyTimeGift(/*start=*/false, [relist] {
                 app->game_logic->refreshRoleData([relist](const Result<>&) { relist(); });
               });
             }},
        calendarRow(GiftIntroType::remain, "ICON_Retained_Gift.png",
                    "每日新手福利\n专为新手准备的神秘奖励",
                    !newcomer               ? BenefitStatus::kFinish
                    : player.day7reward > 0 ? BenefitStatus::kReward
                                            : BenefitStatus::kReady),
        calendarRow(GiftIntroType::sign, "ICON_Sign_Gift.png", "每日签到福利\n奖励请查看活动详情",
                    player.cansign > 0 ? BenefitStatus::kReward : BenefitStatus::kReady),
    };
    const DailyTaskList& tasks = taskList();
    // The chain number is what the claim later sends to getGiftReward, so it must agree with the
    // player fields and the task list passed beside it.
    rows.push_back(chainRow(1, {player.dt1t, player.dt1s, player.dt1c}, tasks.first_tasks,
                            "请领取每日对战任务奖励("));
    rows.push_back(chainRow(2, {player.dt2t, player.dt2s, player.dt2c}, tasks.second_tasks,
                            "请领取每日普通任务奖励("));
    return rows;
  }

  BenefitRow calendarRow(GiftIntroType type, std::string icon, std::string info,
                         BenefitStatus status) {
    // Only the claimable row hands over a callback, which rebuilds the tab when the calendar is
    // closed. Opening a calendar that is merely ready leaves the rows as they are.
    return {.icon = std::move(icon),
            .info = std::move(info),
            .status = status,
            .ready_cb = [type] { showGiftIntroPage(type); },
            .reward_cb = [type, relist = relist()] { showGiftIntroPage(type, relist); }};
  }

  BenefitRow chainRow(int chain, const ChainStanding& standing, const std::vector<DailyTask>& tasks,
                      const std::string& title) {
    Callback go;
    // The callback stays empty when no task is running or when the chain's kChainLength tasks are
    // done, so such a row leads nowhere.
    if (const DailyTask* task = runningTask(standing, tasks);
        task && standing.done < kChainLength) {
      go = daily_task_goto(task->task);
    }
    return {.icon = "ICON_TodayGift_Task.png",
            .info = chainText(standing, tasks, title),
            .status = chainStatus(standing),
            .btntxt = "做任务",
            .ready_cb = std::move(go),
            .reward_cb = claiming([chain](Reply<Rewards> reply) {
              app->player->getGiftReward(chain, std::move(reply));
            })};
  }

  /// Where each kind of daily task is done. A key it doesn't know leads nowhere.
  Callback daily_task_goto(const std::string& key) {
    // Built afresh on each call because the callbacks are bound to this page. A static map would
    // keep those of the first page, which do nothing once it has gone.
    const std::map<std::string, Callback> kinds{
        {"PVP_PK", switchingTo(TabId::pvp_page)},
        {"SELL_EQUIP", switchingTo(TabId::equipment_bag_page)},
        {"SELL_PET", switchingTo(TabId::pet_bag_page)},
        {"QUICK_BATTLE", switchingTo(TabId::battle_page)},
        {"TOWER_BATTLE", switchingTo(TabId::challenge_100p_page)},
        {"SMELT_EQUIP", smelting(/*god=*/false)},
        {"SMELT_GOD", smelting(/*god=*/true)},
        {"STR_EQUIP", switchingTo(TabId::equipment_page)},
        {"SHOP_BUY", switchingTo(TabId::shop_page)},
        {"SHOP_REF", switchingTo(TabId::shop_page)},
        {"FROG_EQUIP", forging()},
        {"FROG_REF", forging()},
        {"DO_HUNT", switchingTo(TabId::battle_page)},
        {"LUCK_PICK", switchingTo(TabId::lucky_page)},
    };
    const auto found = kinds.find(key);
    return found == kinds.end() ? Callback() : found->second;
  }

  std::vector<BenefitRow> adventureRows(const Player& player) {
    const bool bossMark = player.chkQzExist(kBossGiftMark);
    const int diamonds = bossGiftDiamonds(player.bossgift);
    // The boss mark picks the text as well as feeding the status. fmt::runtime is needed because
    // the format string is chosen at run time, so the compiler can't check it: each variant may
    // take just the one number, and a second placeholder would throw.
    std::vector<BenefitRow> rows{
        {.icon = "ICON_BOSS_Gift.png",
         .info = fmt::format(fmt::runtime(bossMark ? "恭喜你挑战地图首领成功可获得\n钻石 x{}"
                                                   : "挑战下一关地图首领可获得\n钻石 x{}"),
                             diamonds),
         .status = bossGiftStatus(player.bossgift, bossMark),
         .btntxt = "去地图",
         .ready_cb = whileAlive([this] {
           close();
           routes::openWorldMap();
         }),
         .reward_cb =
             claiming([](Reply<Rewards> reply) { app->player->getBossGift(std::move(reply)); })},
        {.icon = "ICON_LevelUp_Gift.png",
         .info = levelTaskText(player),
         .status = levelTaskStatus(player, Clock::current().now()),
         .btntxt = kLevelTaskLabel,
         .ready_cb = switchingTo(TabId::battle_page),
         .reward_cb = claiming([](Reply<Rewards> reply) {
           // This request answers with Json where claiming() expects Rewards, so the answer is
           // converted on the way: an error is passed on as it is, and a success goes through
           // readRewards.
           app->player->getLevelTask(true, [reply](const Result<Json>& answer) {
             if (!answer) return reply(failure(answer.error()));
             reply(readRewards(*answer));
           });
         })},
    };
    // The loop takes a mutable reference so that each callback can be moved out of the temporary
    // list. The status comes from two counts, for the first task those of 60001 and 60002.
    for (GrowthTask& task : growthTasks()) {
      rows.push_back({.icon = "ICON_PlayerGrowup_Gift.png",
                      .info = task.info,
                      .status = growthTaskStatus(player.chkQzExistCount(task.done),
                                                 player.chkQzExistCount(task.done + 1)),
                      .btntxt = task.btntxt,
                      .ready_cb = std::move(task.go),
                      .reward_cb = claimingExchange(task.exchange)});
    }
    return rows;
  }

  // The gate numbers are the lowest level allowed in: 20 passes the arena's gate and 19 doesn't,
  // while level 40 is still turned away from the gate of 41.
  std::vector<GrowthTask> growthTasks() {
    return {
        {60001, "TASK_BBBAG_EXC", "去兽栏", "成功拓展兽栏一次\n领取钻石奖励",
         switchingTo(TabId::pet_bag_page)},
        {60003, "TASK_EPBAG_EXC", "去背包", "成功拓展装备栏一次\n领取钻石奖励",
         switchingTo(TabId::equipment_bag_page)},
        {60005, "TASK_LUCKY_EXC", "去来吉卡", "成功抽来吉卡一次\n领取钻石奖励",
         switchingTo(TabId::lucky_page)},
        {60007, "TASK_SHOPR_EXC", "去商城", "成功刷新商城一次\n领取钻石奖励",
         switchingTo(TabId::shop_page)},
        {60009, "TASK_SMELT_EXC", "去熔炼", "成功熔炼装备一次\n领取钻石奖励",
         smelting(/*god=*/false)},
        {60011, "TASK_FORGE_EXC", "去锻造", "成功锻造装备一次\n领取钻石奖励", forging()},
        {60013, "TASK_JJCCH_EXC", "去竞技场", "成功完成一次竞技场挑战\n领取钻石奖励",
         gated(20, "等级太低,20级后才能参与竞技", switchingTo(TabId::pvp_page))},
        {60015, "TASK_STREP_EXC", "去装备", "成功强化一次装备\n领取钻石奖励",
         switchingTo(TabId::equipment_page)},
        {60017, "TASK_STRGP_EXC", "去装备", "成功完成一次神器升级\n领取钻石奖励",
         switchingTo(TabId::equipment_page)},
        {60019, "TASK_100PC_EXC", "去道场", "成功完成一次百人挑战\n领取钻石奖励",
         gated(41, "等级太低,40级以后才能进入百人道场!", switchingTo(TabId::challenge_100p_page))},
    };
  }

  // Falls back to a static empty list, so the caller always gets a valid reference and the rows
  // can be built without a null check.
  static const DailyTaskList& taskList() {
    static const DailyTaskList kNone;
    const auto& cache = app->game_logic->state<LoadedTasks>().taskCache;
    return cache ? *cache : kNone;
  }

  void exchangePackageCode() {
    // A code of the wrong length is refused here and never reaches the server.
    const std::string code = control<EditBox>("TextField_CDK").text();
    if (!isGiftCodeLength(code)) return app->showNotic("CDK长度不正确！");
    // The answer's handler uses nothing of the page, so the gains are announced even if the player
    // has closed it.
    app->server.cdkex(giftCodeToSend(code), app->player->id,
                      app->game_logic->whileAlive([](const Result<Rewards>& gains) {
                        if (!gains) return app->showNotic(gains.error());
                        announceCodeGains(*gains);
                      }));
  }

  static constexpr const char* kLevelTaskLabel = "去升级";
  static constexpr int kBossGiftMark = 45038;

  GiftTab first_;
  std::optional<GiftTab> listIdx_;
  std::set<GiftTab> built_;
  bool isupdateIng_ = false;
  // Set after the base class has loaded the layout, which must therefore contain this label.
  Label& title_ = control<Label>("tx_Gift_Mes_01");
};

}  // namespace

void routes::openGiftPage(int tab) {
  auto& loaded = app->game_logic->state<LoadedTasks>();
  // 2 and 4 pick their tabs; every other number, such as 0, 1 or 3, opens the welfare tab.
  const GiftTab first = tab == 2 ? GiftTab::adventure : tab == 4 ? GiftTab::vip : GiftTab::welfare;
  if (loaded.taskCache) return (void)showNewPage<GiftPage>(first);
  // The callback holds a reference into the game logic's state, so it is guarded by that same
  // object. The page appears only after a successful load; a failure shows the error and opens
  // nothing.
  app->player->getGiftTask(app->game_logic->whileAlive([&loaded, first](const Result<Json>& tasks) {
    if (!tasks) return app->showNotic(tasks.error());
    loaded.taskCache = readDailyTaskList(*tasks);
    showNewPage<GiftPage>(first);
  }));
}

}  // namespace vaxo
