/*
 * Shows the day's timed gift, counts down to the next one and claims it plainly or doubled.
 * updateUI_() loads the gifts and notes each line in `tableInfo_`, from which a later claim is
 * announced. `isCon_` marks a request under way and keeps the page from closing until its answer
 * is in. After a claim the role is refreshed and the countdown started again from the player's new
 * time.
 */
#include "app/pages/activities/timed_gift_page.h"

#include <utility>

#include <fmt/core.h>

#include "app/config/gift_hours.h"
#include "app/config/text_helpers.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr int kCells = 3;
constexpr int kDoublePrice = 50;
constexpr std::uint8_t kOpaque = 255;

/// A line of what a claim brings. The boons carry no count but the fast fight.
struct ClaimLine {
  // Kept ready for the notice, so that a claim need not look the item up again.
  std::string name;
  std::optional<std::int64_t> count;
};

/// The day's timed gift: up to three items of the server's choice and three fixed boons, claimed
/// once in each window, plainly or doubled for diamonds.
class DailyTimeGiftPage : public CCSNode {
 public:
  DailyTimeGiftPage(bool start, Callback cb)
      : CCSNode("dailytimegift_page", start ? kDimmed : kOpaque), cb_(std::move(cb)) {
    onClick(control("Btn_Back"), "cancel", [this] {
      if (cb_) cb_();
      close();
    });
    onClick(control("Btn_Get"), [this] { claim(1); });
    onClick(control("Btn_Double"), [this] { askToDouble(); });
  }

  void updateUI_() override {
    // Everything is cleared before the request, so a failed or empty answer leaves no old gifts on
    // show and a second load doesn't double the lines.
    for (int i = 1; i <= kCells; ++i) cell(i).setVisible(false);
    for (Node* boon : boons()) boon->setVisible(false);
    time_.reset();
    tableInfo_.clear();
    isCon_ = true;
    app->player->getTimeGift(true, false, whileAlive([this](const Result<Json>& answer) {
                               isCon_ = false;
                               if (!answer) return app->showNotic(answer.error());
                               fill(*answer);
                             }));
  }

  void close() override {
    // An answer is still awaited; the reply clears the flag and closing works again.
    if (isCon_) return;
    countdown_.cancel();
    CCSNode::close();
  }

 private:
  Node& cell(int i) { return control(fmt::format("Panel_Gift_0{}", i)); }

  std::array<Node*, 3> boons() {
    return {&control("Panel_Gift_Day_Mission"), &control("Panel_Gift_FreeQucik"),
            &control("Panel_Gift_AllPet_Recover")};
  }

  void fill(const Json& answer) {
    const Rewards gifts = readRewards(answer["list"]);
    // No gifts means no boons, no notice lines for them and no countdown.
    if (gifts.empty()) return;
    // An entry keeps the cell of its place: one without an item leaves its cell empty, and what
    // lies beyond the last cell is neither shown nor announced.
    for (int i = 1; i <= kCells && std::cmp_less_equal(i, gifts.size()); ++i) {
      const RewardEntry& gift = gifts[i - 1];
      if (gift.QZID == 0) continue;
      const ItemTemplate* info = app->qz.getInfoByQZ(gift.QZID);
      // An item that the table lacks or leaves unnamed is still shown and announced, under this
      // placeholder.
      const std::string name = info && !info->NAME.empty() ? info->NAME : "unknow";
      cell(i).setVisible(true);
      control<Label>(fmt::format("tx_Gift_0{}_Name_zebtxwd", i)).setText(name);
      control<Sprite>(fmt::format("ICON_Item_Gift_0{}", i))
          .setImage(app->qz.getImageByQZ(gift.QZID));
      control<Label>(fmt::format("Item_Gift_0{}_Count", i)).setText(fmt::format("X{}", gift.COUNT));
      tableInfo_.push_back({name, gift.COUNT});
    }
    // The boons follow the items in the notice. Those with an empty count are announced without a
    // number.
    tableInfo_.push_back({"每日任务成功刷新", {}});
    tableInfo_.push_back({"快战次数", 1});
    tableInfo_.push_back({"全体战宠恢复", {}});
    for (Node* boon : boons()) boon->setVisible(true);
    // May be absent, in which case startCountdown() does nothing.
    time_ = answer["time"].integer();
    startCountdown();
  }

  void startCountdown() {
    // Also runs after a claim, when the former countdown may still be going.
    countdown_.cancel();
    if (!time_) return;
    remaining_ = getDisTime(*time_, app->player->timegift);
    countdown_ = every(1, [this] {
      // Moves the noted time along with the clock, because the restart after a claim measures from
      // it again. An hour after loading, it has grown by 3600.
      ++*time_;
      --remaining_;
      // `remaining_` goes on below zero, so the test is for more than 0 and the ready text stays.
      label_.setText(remaining_ > 0 ? timeFormatBySec(remaining_) : "可领取好康福利");
    });
  }

  void askToDouble() {
    // Checked before the question opens: with fewer than 50 diamonds none is asked.
    if (app->player->dcoin < kDoublePrice) return;
    confirmPayment(*this, "你确定花 50 钻石来双倍领取今日的好康福利么?", [this] { claim(2); });
  }

  /// A tap while a claim is under way is refused by the player model; only the first claim's own
  /// answer lets the page close again.
  void claim(int factor) {
    const bool doubled = factor == 2;
    if (isCon_) {
      // `isCon_` is left alone here, and the callback touches nothing of the page, so it needs no
      // tie to the page's life.
      return app->player->getTimeGift(false, doubled, [](const Result<Json>& answer) {
        if (!answer) app->showNotic(answer.error());
      });
    }
    isCon_ = true;
    app->player->getTimeGift(false, doubled, whileAlive([this, factor](const Result<Json>& answer) {
                               isCon_ = false;
                               if (!answer) return app->showNotic(answer.error());
                               if (factor == 2)
                                 AnalyseModule::onPurchase("k_DoubleGift", 1, kDoublePrice);
                               announce(factor);
                               // The new countdown depends on the player's `timegift`, so it waits
                               // for the refreshed role.
                               app->game_logic->refreshRoleData(
                                   whileAlive([this](const Result<>&) { startCountdown(); }));
                             }));
  }

  void announce(int factor) const {
    std::vector<NoticeLine> lines{{"领取成功", NoticeColor::YELLOW}};
    for (const ClaimLine& line : tableInfo_) {
      std::string text = "你获得" + line.name;
      // A doubled claim turns a gift of 3 into "X6" and the single fast fight into "X2"; lines
      // without a count read the same for both.
      if (line.count) text += fmt::format("X{}", *line.count * factor);
      lines.push_back({std::move(text), NoticeColor::YELLOW});
    }
    app->showArrNotic(lines);
  }

  Callback cb_;
  std::optional<std::int64_t> time_;
  int remaining_ = 0;
  std::vector<ClaimLine> tableInfo_;
  bool isCon_ = false;
  Timer countdown_;
  // Looked up once the base class has been constructed from the layout, and kept for the countdown
  // to write to each second.
  Label& label_ = control<Label>("tx_TimeRemaining");
};

}  // namespace

void openDailyTimeGift(bool start, Callback cb) {
  showNewPage<DailyTimeGiftPage>(start, std::move(cb));
}

void routes::promptTimedGift() { openDailyTimeGift(/*start=*/true); }

}  // namespace vaxo
