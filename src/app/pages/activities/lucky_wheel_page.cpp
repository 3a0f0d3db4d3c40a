/*
 * Runs the lucky wheel from loading its data to announcing what was won. The first opening asks
 * the server for the wheel and keeps the record in session state, from which later openings are
 * filled. A draw is decided by the server's answer; the turning pointer or the eight cells then
 * just play that answer back. While either animation runs, new draws and the back button are
 * refused. Answers to draws are tied to the game logic and hold the page weakly, so a prize is
 * still announced and the role refreshed after the page has gone.
 */
#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/lucky_store_page.h"
#include "app/pages/activities/lucky_wheel.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/action.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr double kSpinSeconds = 0.01;
constexpr double kRevealSeconds = 0.7;
// Longer than the step between two cells: with 0.7 seconds a step, up to three icons are fading in
// at the same time.
constexpr double kRevealFade = 1.5;
// At 0.01 seconds a tick the light changes over every 0.25 seconds.
constexpr int kLightFlipTicks = 25;
constexpr int kRevealCells = 8;
constexpr const char* kWait = "请等待本次抽奖结束";

struct TicketPack {
  int diamonds;
  int tickets;
  const char* exchange;
};

// The constructor builds the button names from `tickets`: Btn_Pack_1, Btn_Pack_8 and Btn_Pack_40.
// A changed amount therefore needs a control of that name in the layout, and a further pack a
// higher bound in that loop.
constexpr TicketPack kPacks[] = {
    {300, 1, "BUY_SLIVER_EGG_1"}, {2280, 8, "BUY_SLIVER_EGG_8"}, {10800, 40, "BUY_SLIVER_EGG_40"}};

void announceHarvest(const Rewards& gains) {
  std::vector<NoticeLine> lines;
  for (std::string& line : harvestLines(gains))
    lines.push_back({std::move(line), NoticeColor::YELLOW});
  app->showArrNotic(lines);
}

/// The lucky wheel: twelve prizes, a pointer that comes to rest on the one that the server drew,
/// eight draws at once, tickets for diamonds and the gold-egg shop.
class LuckyGiftPage : public CCSNode {
 public:
  LuckyGiftPage() : CCSNode("luckygift_page") {
    // Hidden until fill() has run, because their handlers name the ticket and the token, and those
    // names dereference the loaded record.
    for (const char* name : {"Btn_Draw_1", "Btn_Draw_8", "Btn_Buy", "Btn_Store"}) {
      control(name).setVisible(false);
    }
    onClick(control("Btn_Back"), "cancel", [this] {
      // The prize is announced when the pointer rests, or at Btn_Collect after eight draws.
      // Leaving halfway would drop that notice.
      if (busy()) return app->showNotic(kWait);
      close();
    });
    onClick(control("Btn_Draw_1"), [this] { drawOnce(); });
    onClick(control("Btn_Draw_8"), [this] { drawEight(); });
    onClick(control("Btn_Buy"), [this] {
      if (busy()) return app->showNotic(kWait);
      showBuyPanel();
    });
    // The shop is handed the count refresh as a callback, bound to this page's life.
    onClick(control("Btn_Store"), [this] { openLuckyStore(whileAlive([this] { updateNeed(); })); });
    // For an open page this is where the eight prizes are announced. revealNext() shows the button
    // after its last step, so `lastEight_` is complete by then.
    onClick(control("Btn_Collect"), [this] {
      showWheelView();
      announceHarvest(lastEight_);
    });
    control("Btn_Buy_Close").onTap([this] { showWheelView(); });
    for (int i = 0; i < 3; ++i) {
      onClick(control(fmt::format("Btn_Pack_{}", kPacks[i].tickets)), [this, i] { askToBuy(i); });
    }
    for (int i = 1; i <= kStoreGoods; ++i) {
      onClick(control(fmt::format("Btn_Store_{}", i)), [this, i] { showGoods(i); });
    }
    showWheelView();
  }

  void updateUI_() override {
    auto& cache = app->game_logic->state<LuckyWheelCache>().LuckyGiftShowInfo;
    if (cache) return fill();
    // Loading passes true as the second argument; both kinds of draw pass false. The reply is
    // bound to the page, as nobody else waits for it, while `cache` refers to the session's state.
    app->player->getLuckyGift(std::nullopt, true,
                              whileAlive([this, &cache](const Result<Json>& answer) {
                                if (!answer) return app->showNotic(answer.error());
                                LuckyWheelRecord record = readLuckyWheelRecord(*answer);
                                // Kept for the session, a wheel without prizes would stay empty
                                // until the next login; the next opening asks again.
                                if (record.reward.empty()) {
                                  return app->showNotic("请求数据失败,请稍候再试");
                                }
                                cache = std::move(record);
                                fill();
                              }));
  }

  // Both timers call back into this page's nodes, so they are stopped before the base class closes
  // it.
  void close() override {
    spinTimer_.cancel();
    revealTimer_.cancel();
    CCSNode::close();
  }

 private:
  // Null until the wheel has been loaded. ticketName(), tokenName() and fill() dereference it
  // unchecked, so they may be called only after that.
  const LuckyWheelRecord* data() const {
    const auto& cache = app->game_logic->state<LuckyWheelCache>().LuckyGiftShowInfo;
    return cache ? &*cache : nullptr;
  }

  // spin() and reveal() raise these flags once the answer is there, and the last step of each
  // timer lowers them.
  bool busy() const { return spinning_ || revealing_; }

  std::string ticketName() const { return app->qz.getNameByQZ(data()->cast); }
  std::string tokenName() const { return app->qz.getNameByQZ(data()->token); }

  void fill() {
    const LuckyWheelRecord& record = *data();
    // Sector i shows entry i - 1. With ten prizes, sectors 1 to 10 are filled and 11 and 12
    // hidden.
    for (int i = 1; i <= kWheelSectors; ++i) {
      const bool has = static_cast<std::size_t>(i) <= record.reward.size();
      control(fmt::format("Panel_Sector_{}", i)).setVisible(has);
      if (!has) continue;
      const WheelPrize& prize = record.reward[i - 1];
      control<Sprite>(fmt::format("ICON_Sector_{}", i)).setImage(app->qz.getImageByQZ(prize.qzid));
      control<Label>(fmt::format("tx_Sector_{}", i)).setText(sectorAmount(prize.count));
    }
    for (int i = 1; i <= kStoreGoods; ++i) {
      const bool has = static_cast<std::size_t>(i) <= record.store.size();
      auto& button = control<Button>(fmt::format("Btn_Store_{}", i));
      button.setVisible(has);
      if (!has) continue;
      const std::string icon = app->qz.getImageByQZ(record.store[i - 1].qzid);
      // The goods' icon is the button's whole picture, so it is set for all three states;
      // otherwise a press would show the layout's own image.
      for (const ButtonState state :
           {ButtonState::kNormal, ButtonState::kPressed, ButtonState::kDisabled}) {
        button.setImage(state, icon);
      }
    }
    control<Label>("tx_Banner")
        .setText(fmt::format("幸运大抽奖开始了(每次抽奖都会赠送1个{})", tokenName()));
    control<Label>("tx_Title").setText("幸运大抽奖");
    for (const char* name : {"IMG_Ticket_1", "IMG_Ticket_8", "IMG_Ticket_Count"}) {
      control<Sprite>(name).setImage(app->qz.getImageByQZ(record.cast));
    }
    control<Sprite>("IMG_Token_Count").setImage(app->qz.getImageByQZ(record.token));
    control<Button>("Btn_Draw_1").setTitle(ticketName() + "抽1次");
    control<Button>("Btn_Buy").setTitle("购买" + ticketName());
    control<Button>("Btn_Store").setTitle(tokenName() + "兑换");
    for (const char* name : {"Btn_Draw_1", "Btn_Draw_8", "Btn_Buy", "Btn_Store"}) {
      control(name).setVisible(true);
    }
    updateNeed();
  }

  void updateNeed() {
    // Reached from late callbacks too, such as a role refresh or the shop's, so the page may be
    // closed by then.
    if (isClosed() || !data()) return;
    const Player& player = *app->player;
    control<Label>("tx_Ticket_Count")
        .setText(fmt::format("x{}", player.getProertyNumByQZID(data()->cast)));
    control<Label>("tx_Token_Count")
        .setText(fmt::format("x{}", player.getProertyNumByQZID(data()->token)));
  }

  void showWheelView() {
    control("Panel_Wheel").setVisible(true);
    control("Panel_Buy").setVisible(false);
    control("Panel_Eight").setVisible(false);
  }

  // Leaves the wheel panel as it is; showWheelView() takes the purchase panel away again.
  void showBuyPanel() {
    control("Panel_Buy").setVisible(true);
    control<Label>("tx_Buy_Title").setText("购买" + ticketName());
  }

  void offerTickets() {
    confirmPayment(*this, fmt::format("你的{}不足以满足此次消费,是否前往购买", ticketName()),
                   [this] { showBuyPanel(); });
  }

  void drawOnce() {
    if (busy()) return app->showNotic(kWait);
    // The purchase panel or the last eight prizes may still be open, and reveal() hides the wheel,
    // so the pointer is brought back into view before a draw.
    showWheelView();
    const int hour = localTime(Clock::current().now()).tm_hour;
    // A free draw skips the question, the ticket count and the usage report. The hour is the local
    // one, read at the tap.
    if (isFreeDraw(app->player->lukrou, hour)) return sendOnce();
    confirm(*this, fmt::format("花费1个{}来一次抽奖？", ticketName()), [this] {
      // Tickets are counted when the player confirms, not when the question opens, so the number
      // held at that moment decides.
      if (app->player->getProertyNumByQZID(data()->cast) < 1) return offerTickets();
      AnalyseModule::onUse("kLotterydraw");
      sendOnce();
    });
  }

  // Eight draws have no free case: the question is put each time, and eight tickets must be in
  // hand when it is confirmed.
  void drawEight() {
    if (busy()) return app->showNotic(kWait);
    showWheelView();
    confirm(*this, fmt::format("花费8个{}来一次抽奖？", ticketName()), [this] {
      if (app->player->getProertyNumByQZID(data()->cast) < 8) return offerTickets();
      AnalyseModule::onUse("kLotterydraw8");
      sendEight();
    });
  }

  /// A prize is announced and the role fetched also when it can't be shown turning: for a closed
  /// page, or for a prize that no sector holds.
  void sendOnce() {
    // The answer can arrive after the page has been destroyed, so the callback holds it weakly and
    // tests it before use.
    Weak<LuckyGiftPage> page(*this);
    app->player->getLuckyGift(std::nullopt, false,
                              app->game_logic->whileAlive([page](const Result<Json>& answer) {
                                if (!answer) return app->showNotic(answer.error());
                                const Rewards prizes = readRewards(*answer);
                                // Once spin() returns true, it has taken over both the notice and
                                // the role refresh. Going on here would announce the prize twice,
                                // the first time before the pointer rests.
                                if (page && !page->isClosed() && page->spin(prizes)) return;
                                announceHarvest(prizes);
                                app->game_logic->refreshRoleData(whileOpen(page));
                              }));
  }

  /// Refreshes the counts of the page, if it is still open.
  static Reply<> whileOpen(Weak<LuckyGiftPage> page) {
    // The weak pointer guards against a destroyed page; updateNeed() itself turns away one that is
    // merely closed.
    return [page](const Result<>&) {
      if (page) page->updateNeed();
    };
  }

  /// Whether the pointer turns to the prize.
  bool spin(const Rewards& answer) {
    if (answer.empty() || data()->reward.empty()) return false;
    const std::optional<int> target = targetSector(*data(), answer);
    if (!target) {
      app->showNotic("数据出错！！！");
      return false;
    }
    spinning_ = true;
    Node& pointer = control("IMG_Pointer");
    Node& light = control("IMG_Light");
    app->playASound("LotterySound");
    // Starts from the pointer's present angle, so a second draw carries on from where the last one
    // came to rest instead of jumping. The timer's callback shares ownership of the run and keeps
    // it alive between ticks.
    auto run = std::make_shared<WheelSpin>(*target, pointer.rotation());
    // `answer` is captured by value, since the caller's list is gone long before the last tick.
    spinTimer_ = every(kSpinSeconds, [this, run, &pointer, &light, answer] {
      const bool turning = run->tick();
      if (run->ticks() % kLightFlipTicks == 0) light.setVisible(!light.visible());
      // Set before the check below, so that the last tick still puts the pointer at its resting
      // angle.
      pointer.setRotation(static_cast<float>(run->angle()));
      if (turning) return;
      spinning_ = false;
      announceHarvest(answer);
      light.setVisible(false);
      spinTimer_.cancel();
      // The refresh waits for the pointer to rest, so it doesn't change the counts on the page
      // while the wheel is still turning.
      app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) { updateNeed(); }));
    });
    return true;
  }

  void sendEight() {
    Weak<LuckyGiftPage> page(*this);
    // A count of 8 is sent here, where a single draw sends none.
    app->player->getLuckyGift(8, false,
                              app->game_logic->whileAlive([page](const Result<Json>& answer) {
                                if (!answer) return app->showNotic(answer.error());
                                const Rewards prizes = readRewards(*answer);
                                // An open page leaves the notice to Btn_Collect; without one the
                                // prizes are announced at once. The role is refreshed in both
                                // cases, without waiting for the reveal.
                                if (page && !page->isClosed()) {
                                  page->reveal(prizes);
                                } else {
                                  announceHarvest(prizes);
                                }
                                app->game_logic->refreshRoleData(whileOpen(page));
                              }));
  }

  // Fills the cells while they are hidden and lets revealNext() uncover them one by one. Entries
  // beyond the eighth have no cell but stay in `lastEight_`, so Btn_Collect announces them as
  // well.
  void reveal(const Rewards& answer) {
    control("Panel_Wheel").setVisible(false);
    control("Panel_Buy").setVisible(false);
    control("Panel_Eight").setVisible(true);
    control("Btn_Collect").setVisible(false);
    revealing_ = true;
    app->playASound("LotterySound");
    revealTimer_.cancel();
    lastEight_ = answer;
    for (int i = 1; i <= kRevealCells; ++i) {
      control(fmt::format("Panel_Prize_{}", i)).setVisible(false);
      // The cell was hidden just above, so one without a prize shows nothing left from an earlier
      // reveal.
      if (static_cast<std::size_t>(i) > answer.size()) continue;
      const RewardEntry& prize = answer[i - 1];
      auto& icon = control<Sprite>(fmt::format("ICON_Prize_{}", i));
      icon.setImage(app->qz.getImageByQZ(prize.QZID));
      // The icon starts transparent because revealNext() shows the cell first and then fades the
      // icon in.
      icon.setOpacity(0);
      control<Label>(fmt::format("tx_Prize_Name_{}", i)).setText(app->qz.getNameByQZ(prize.QZID));
      control<Label>(fmt::format("tx_Prize_Count_{}", i)).setText(fmt::format("x{}", prize.COUNT));
    }
    revealed_ = 0;
    revealTimer_ = every(kRevealSeconds, [this] { revealNext(); });
  }

  void revealNext() {
    // The timer can outlast the player, for whom there is then nothing more to show.
    if (!app->player) return revealTimer_.cancel();
    const int i = ++revealed_;
    if (static_cast<std::size_t>(i) <= lastEight_.size()) {
      control(fmt::format("Panel_Prize_{}", i)).setVisible(true);
      control(fmt::format("ICON_Prize_{}", i)).runAction(act::fadeIn(kRevealFade));
    }
    // Counts cells, not prizes: with six prizes, steps 7 and 8 uncover nothing, and Btn_Collect
    // still appears after eight steps, 5.6 seconds in.
    if (i < kRevealCells) return;
    revealing_ = false;
    control("Btn_Collect").setVisible(true);
    revealTimer_.cancel();
  }

  void askToBuy(int pack) {
    const TicketPack& offer = kPacks[pack];
    confirmPayment(
        *this, fmt::format("花费{}钻石购买{}个{}么？", offer.diamonds, offer.tickets, ticketName()),
        [this, offer] {
          if (app->player->dcoin < offer.diamonds) return;
          buyPack(offer);
        });
  }

  void buyPack(const TicketPack& offer) {
    // Made while the page is surely alive, then handed to a reply that may outlive it. The gains
    // are announced either way, but the counts are updated only if the page still exists.
    const auto counts = whileAlive([this](const Result<>&) { updateNeed(); });
    app->player->callExcByName(
        offer.exchange, app->game_logic->whileAlive([offer, counts](const Result<Rewards>& gains) {
          if (!gains) return app->showNotic(gains.error());
          announceHarvest(*gains);
          AnalyseModule::onPurchase(offer.exchange, offer.tickets, offer.diamonds);
          app->game_logic->refreshRoleData(counts);
        }),
        Gains::kOptional);
  }

  void showGoods(int i) {
    // The goods buttons are hidden by fill(), not by the constructor, so a tap can come before the
    // record is there.
    if (!data() || static_cast<std::size_t>(i) > data()->store.size()) return;
    const WheelStoreGoods& goods = data()->store[i - 1];
    routes::openItemIntro(
        routes::ItemIntroInfo{.qzid = goods.qzid,
                              .intro = fmt::format("{}个{}可兑换", goods.cast, tokenName()),
                              .count = goods.count});
  }

  bool spinning_ = false;
  bool revealing_ = false;
  int revealed_ = 0;
  // The last eight-draw answer, shared by reveal(), revealNext() and Btn_Collect.
  Rewards lastEight_;
  Timer spinTimer_;
  Timer revealTimer_;
};

}  // namespace

void routes::openLuckyWheel() { showNewPage<LuckyGiftPage>(); }

}  // namespace vaxo
