// The dialog that refreshes the forge's offer by itself until it is good enough.

#include "app/pages/equipment/forge_auto_refresh.h"

#include <limits>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// Five of these ticks put about one second between an answer and the next request.
constexpr double kTickSeconds = 0.2;
/// The next request goes this many ticks after an answer.
constexpr int kTicksBetweenRequests = 5;

// The fraction is cut off before comparing, so an offer of 1999.9 counts as 1999 and misses a
// target of 2000.
std::int64_t baseScore(const Equipment& piece) {
  return static_cast<std::int64_t>(piece.combateffectiveness);
}

// A repeating timer drives the dialog: tick() sends a request, and answered() stores the offer and
// decides whether to go on. Reaching the target or a failed request cancels the timer but leaves
// the dialog open, so the player still leaves through the stop button and finish().
class ForgeEquipAutoRefreshPage : public CCSNode {
 public:
  ForgeEquipAutoRefreshPage(std::int64_t score, std::function<void(std::optional<Equipment>)> cb)
      : CCSNode("forgeequip_autorefresh_page", kDimmed), score_(score), cb_(std::move(cb)) {
    onClick(stop_, [this] { tapStop(); });
  }

  void updateUI_() override {
    showCoins();
    count_.setText("0");
    status_.setText("正在努力刷新中。。。");
    control<Label>("Last_Score").setText("");
    serverTimer = every(kTickSeconds, [this] { tick(); });
  }

  void close() override {
    // While a request is out the dialog refuses to close, so its answer can still be recorded and
    // handed back. That is why answered() clears isCon_ before it may call finish().
    if (isCon_ || isClosed()) return;
    serverTimer.cancel();
    CCSNode::close();
  }

 private:
  void showCoins() { coins_.setText(fmt::format("{}", app->player->scoin)); }
  bool reached() const { return equipment && baseScore(*equipment) >= score_; }

  void tick() {
    // Ticks are counted even while an answer is awaited, but a successful one sets the count back
    // to 0, so the pause is measured from the answer and not from the request.
    ++addTimes;
    if (addTimes < kTicksBetweenRequests || isCon_) return;
    isCon_ = true;
    const Weak<ForgeEquipAutoRefreshPage> page(*this);
    app->player->refreshForgeEquipment(
        false, app->game_logic->whileAlive([page](Result<ForgeRefresh> refresh) {
          // The error is told outside the page test, so it shows even if the page has gone.
          if (!refresh) app->showNotic(refresh.error());
          if (ForgeEquipAutoRefreshPage* open = page.get()) open->answered(refresh);
        }));
  }

  void answered(const Result<ForgeRefresh>& refresh) {
    isCon_ = false;
    if (!refresh) {
      // The last good offer is kept, and finish() can still hand it back.
      serverTimer.cancel();
    } else {
      addTimes = 0;
      ++refreshTimes;
      equipment = refresh->offer;
      control<Label>("Last_Score")
          .setText(fmt::format("上次刷新装备分数：{}", baseScore(*equipment)));
      count_.setText(fmt::format("{}", refreshTimes));
      showCoins();
      AnalyseModule::onUse("kForge_Stone_Refresh");
      if (reached()) {
        const std::int64_t score = baseScore(*equipment);
        app->showNotic(fmt::format("刷新到评分{}的装备啦!", score), APP_NOTIC_YELLO);
        stop_.setTitle("查看装备");
        status_.setText(fmt::format("恭喜你刷到评分{}的装备啦", score));
        serverTimer.cancel();
      }
    }
    // A stop that was confirmed while this answer was on its way takes effect now.
    if (stopping_) finish();
  }

  void tapStop() {
    // Reaching the target has already cancelled the timer, so nothing is under way and no question
    // is needed.
    if (reached()) return finish();
    MsgBox::Options box{
        .msg = fmt::format("你还没刷到评分达到{}的装备哦！\n是否确认终止刷新？", score_),
        .listener = whileAlive([this](MsgBox::Choice) {
          serverTimer.cancel();
          if (isCon_) {
            stopping_ = true;
          } else {
            finish();
          }
        }),
        .boxtype = true};
    showNewPage<MsgBox>(std::move(box));
  }

  /// Hands back the last offer, once, and closes.
  void finish() {
    stopping_ = false;
    // The callback is moved out before it runs, so a second finish() cannot report twice.
    if (auto done = std::exchange(cb_, {})) done(equipment);
    close();
  }

  std::int64_t score_;
  std::function<void(std::optional<Equipment>)> cb_;
  int refreshTimes = 0;
  /// Ticks since the last answer; the first request goes at the first tick.
  int addTimes = kTicksBetweenRequests - 1;
  bool isCon_ = false;
  bool stopping_ = false;
  // Empty until the first successful answer; reached() is false until then.
  std::optional<Equipment> equipment;
  Timer serverTimer;

  Button& stop_ = control<Button>("Btn_Stop");
  Label& count_ = control<Label>("Refresh_Count");
  Label& coins_ = control<Label>("Refresh_Coins");
  Label& status_ = control<Label>("Refresh_Status");
};

}  // namespace

std::optional<std::int64_t> parseScore(std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::int64_t score = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') return std::nullopt;
    const int value = digit - '0';
    // The test runs before multiplying, so the sum cannot overflow. With 922337203685477580 so
    // far, a 7 still fits exactly, while an 8 gives the largest value. Once there, the score stays
    // there, yet later characters are still checked for being digits.
    score = score > (kLargest - value) / 10 ? kLargest : score * 10 + value;
  }
  return score;
}

void openForgeAutoRefresh(std::int64_t score, std::function<void(std::optional<Equipment>)> done) {
  showNewPage<ForgeEquipAutoRefreshPage>(score, std::move(done));
}

}  // namespace vaxo
