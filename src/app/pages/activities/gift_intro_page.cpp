/*
 * Opens the reward calendars and lets the player claim from them. showGiftIntroPage takes a
 * calendar's configuration from the session's cache or requests it, one load at a time, then
 * builds GiftIntroPage with it. The constructor wires the buttons by kind, and updateUI_ picks the
 * drawing method, which combines the configuration with the role's counters. A claim goes through
 * the same request function with true instead of false, announces the gains and refetches the
 * role, after which the page redraws itself.
 */
#include "app/pages/activities/gift_intro_page.h"

#include <map>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/calendar_sheet.h"
#include "app/pages/activities/gain_notices.h"
#include "app/pages/activities/new_server_days.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr int kQuestionZOrder = INFO_ZORDER + 9999999;
constexpr const char* kEndTipText = "今天的奖励已经领取，明天再来吧！";

/// The arena's and the hundred-opponent challenge's calendars, which reward the day's rank.
struct RankCalendar {
  /// The first of the five markers that stand for the role's claim fields.
  int firstMarker;
  const char* tip;
  const char* settlement;
  const char* useReport;

  // Maps a marker to an index from 0 to 4 into the role's five claim fields. For the arena 90062
  // gives 0 and 90066 gives 4, while 90067 gives nothing, as the tower's range begins there.
  std::optional<int> tierOf(int marker) const {
    if (marker < firstMarker || marker >= firstMarker + 5) return std::nullopt;
    return marker - firstMarker;
  }
};

constexpr RankCalendar kArenaRanks{90062, "新服每天打竞技场即可领取奖励！\n当天竞技场排名前",
                                   "竞技场每天晚上21点结算,请一会再来吧", "kSerpvp"};
constexpr RankCalendar kTowerRanks{90067, "新服每天打百人道场即可领取奖励！\n当天百人道场排名前",
                                   "百人道场每天早上6点结算,请一会再来吧", "kSertower"};

/// Both go with the session, so a load that a lost session never answers locks nothing.
struct LoadedCalendars {
  /// Set while a calendar is being loaded.
  bool openLock = false;
  // Configurations stay here for the rest of the session; claims do not change them, since what
  // has been claimed is read from the role.
  std::map<GiftIntroType, Json> typeCache;
};

class GiftIntroPage : public CCSNode {
 public:
  // The backdrop depends on start. If cb is given, it runs when the player goes back, before the
  // page closes.
  GiftIntroPage(const CalendarKind& kind, Json config, Callback cb, bool start)
      : CCSNode("giftintro_page", start ? kDimmed : kOpaque),
        kind_(kind),
        config_(std::move(config)) {
    onClick(control("Btn_Back"), "cancel", [this, cb = std::move(cb)] {
      if (cb) cb();
      close();
    });
    control<Label>("tx_Title_zebtxwd").setText(kind_.title);
    // The sign-in uses the first two buttons to switch between its kinds and the third to claim;
    // for the others the main button claims.
    if (kind_.type == GiftIntroType::sign) {
      onClick(mainButton_, [this] { selectKind(SignType::kSign); });
      onClick(secondButton_, [this] { selectKind(SignType::kRich); });
      onClick(functionButton_, [this] { askToSignIn(); });
    } else if (const RankCalendar* ranks = rankCalendarOf(kind_.type)) {
      offerClaimAndRanks(*ranks);
    } else {
      offerClaimButtonOnly();
    }
  }

  // Runs again after a kind switch and after a claim's refetch, so the drawing methods set
  // visibility both ways instead of relying on an earlier state.
  void updateUI_() override {
    switch (kind_.type) {
      case GiftIntroType::sign:
        return signUpdateUI_();
      case GiftIntroType::remain:
        return remainUpdateUI_();
      case GiftIntroType::serstart:
        return serstartUpdateUI_();
      case GiftIntroType::sercharge:
        return serchargeUpdateUI_();
      case GiftIntroType::serpvp:
        return rankUpdateUI_(kArenaRanks, app->player->startpvp, app->player->startpvpf);
      case GiftIntroType::sertower:
        return rankUpdateUI_(kTowerRanks, app->player->startower, app->player->startowerf);
      case GiftIntroType::fivestart:
        return fivestartUpdateUI_();
      default:
        return sheet_.show({});
    }
  }

 private:
  void signUpdateUI_() {
    const Player& player = *app->player;
    const bool due = player.cansign > 0;
    const bool rich = signType_ == SignType::kRich;
    for (Button* button : {&mainButton_, &secondButton_, &functionButton_}) button->setVisible(due);
    normalMarker_.setVisible(due && !rich);
    richMarker_.setVisible(due && rich);
    endTip_.setVisible(!due);
    functionButton_.setTitle(rich ? "豪华签到" : "普通签到");

    bottomTip_.setText(
        "每天登陆都可以签到一次！\n"
        "普通签到：不充值也能签到领取奖励\n"
        "豪华签到：每天充值任意金额即可豪华签到，双倍领取奖励");
    sheet_.show(
        signInDays(readSignInConfig(config_).of(signType_), player.signtime, player.cansign));
  }

  void remainUpdateUI_() {
    const Player& player = *app->player;
    const bool due = player.day7reward > 0;
    mainButton_.setVisible(due);
    endTip_.setVisible(!due);

    bottomTip_.setText("新手每日登陆都可以领取一次！\n（每天一定要记得来领啊！）");
    sheet_.show(newcomerDays(readRemainConfig(config_), player.day7count, player.day7reward));
  }

  void serstartUpdateUI_() {
    const Player& player = *app->player;
    const bool taken = player.day15start > 0;
    bottomTip_.setText("新开服务器每天登陆都可以领取一次！\n（每天一定要记得来领啊！）");
    mainButton_.setVisible(!taken);
    endTip_.setVisible(taken);
    const auto gift = [](const Json& day, bool) { return readRewards(day["OUT"]); };
    sheet_.show(
        newServerDays(readNewServerDays(config_), Clock::current().now(), gift, taken, !taken));
  }

  /// Two rewards a day, for recharge totals that the day names.
  void serchargeUpdateUI_() {
    const Player& player = *app->player;
    const auto days = readNewServerDays(config_);
    const std::int64_t now = Clock::current().now();
    const std::optional<int> today = todayOf(days, now);
    const bool first = player.startrecharge1 > 0;
    const bool both = first && player.startrecharge2 > 0;
    mainButton_.setVisible(false);
    endTip_.setVisible(false);
    // The day counts from 1, hence the index today - 1. With no current day both the button and
    // the tip stay hidden.
    if (today) {
      const Json& day = days[*today - 1].record;
      const std::int64_t lv1 = day["LV1_RECHARGE"].integer().value_or(0);
      const std::int64_t lv2 = day["LV2_RECHARGE"].integer().value_or(0);
      endTip_.setVisible(both);
      // Shown while a reward is both unclaimed and paid for. With thresholds 10 and 50 and a
      // recharge of 30, the button shows until the first is claimed, hides, and returns at 50. A
      // threshold missing from the record reads as 0.
      mainButton_.setVisible(!both && ((!first && player.recharge >= lv1) ||
                                       (player.startrecharge2 < 1 && player.recharge >= lv2)));
    }
    // Each day tells what recharge totals its two rewards ask for.
    sheet_.onSelect([this, days](int number) {
      const Json& day = days[number - 1].record;
      bottomTip_.setText(
          fmt::format("总累计充值 {}元时 当天第1次奖励\n总累计充值 {}元时 "
                      "当天第2次奖励\n（截至目前您的总充值为 {}元）",
                      day["LV1_RECHARGE"].integer().value_or(0),
                      day["LV2_RECHARGE"].integer().value_or(0), app->player->recharge));
    });
    const auto reward = [first](const Json& day, bool isToday) {
      // Once the first reward is claimed, today's entry shows the second; other days keep showing
      // the first.
      return readRewards(day[isToday && first ? "LV2" : "LV1"]);
    };
    sheet_.show(newServerDays(days, now, reward, both, !both));
  }

  /// One list of rewards, for a five-star rating of the game.
  void fivestartUpdateUI_() {
    const Player& player = *app->player;
    bottomTip_.setText(
        "iOS的玩家给我们五星好评，即可领取丰厚礼包！\n"
        "打开游戏图标，点击五星好评图标，去评价吧！");
    const bool due = player.fsused < 1 && player.fsmark > 0;
    mainButton_.setVisible(due);
    endTip_.setVisible(!due);
    sheet_.showRewardsOnly(readRewards(config_));
  }

  /// A reward a day for the day's rank, once the day's ranking is settled.
  void rankUpdateUI_(const RankCalendar& kind, const std::array<int, 5>& claims, int done) {
    mainButton_.setVisible(false);
    functionButton_.setVisible(false);
    endTip_.setVisible(false);
    const auto days = readNewServerDays(config_);
    const std::int64_t now = Clock::current().now();
    const std::optional<int> today = todayOf(days, now);
    if (!today) return;
    const Json& day = days[*today - 1].record;
    bool claimable = true;
    // A marker outside the kind's range, or one whose claim field is below 1, ends the loop and
    // makes the day unclaimable. For the arena, a single marker 90063 gives tier 1, so claims[1] =
    // 1 shows both buttons.
    for (const Json& marker : day["OUT"].items()) {
      const std::optional<int> tier = kind.tierOf(marker["QZID"].toInt().value_or(0));
      if (!tier || claims[*tier] < 1) {
        claimable = false;
        break;
      }
      mainButton_.setVisible(true);
      functionButton_.setVisible(true);
    }
    // Here kind refers to one of the two namespace constants and can be kept by reference; days is
    // local and must be copied.
    sheet_.onSelect([this, days, &kind](int number) {
      const int before = days[number - 1].record["BEFORE"].toInt().value_or(0);
      bottomTip_.setText(fmt::format("{}{}名可领取奖励!\n", kind.tip, before));
    });
    // The same node as endTip_, fetched as a Label because its text varies here.
    auto& endTip = control<Label>("tx_End_Tip");
    if (!claimable) {
      // A positive done means the reward was already taken; otherwise the text names the hour of
      // settlement.
      endTip.setText(done > 0 ? kEndTipText : kind.settlement);
      endTip.setVisible(true);
    }
    const auto reward = [](const Json& each, bool) { return readRewards(each["REWARDS"]); };
    sheet_.show(newServerDays(days, now, reward, !claimable && done > 0, claimable));
  }

  /// The main button takes the middle of the row, and the look of the page's main action.
  void offerClaimButtonOnly() {
    secondButton_.setVisible(false);
    functionButton_.setVisible(false);
    mainButton_.setTitle("领取");
    mainButton_.setPosition({rootNode().size().center().x, mainButton_.position().y});
    for (const ButtonState state : {ButtonState::kNormal, ButtonState::kPressed}) {
      // The look comes from functionButton_, which is hidden but must still exist on the page.
      mainButton_.setImage(state, functionButton_.image(state));
    }
    onClick(mainButton_, [this] {
      // Of the kinds that come here only the five-star gift is reported as a use; for the others
      // claim skips the report.
      claim(kind_.type == GiftIntroType::fivestart ? std::optional<std::string>("kFivestart")
                                                   : std::nullopt);
    });
  }

  /// The claim beside the leaderboards, which open on the arena's ranking.
  void offerClaimAndRanks(const RankCalendar& ranks) {
    secondButton_.setVisible(false);
    mainButton_.setTitle("领取");
    functionButton_.setTitle("排行榜");
    onClick(mainButton_, [this, report = std::string(ranks.useReport)] { claim(report); });
    onClick(functionButton_, [] { routes::openRankList(); });
  }

  static const RankCalendar* rankCalendarOf(GiftIntroType type) {
    if (type == GiftIntroType::serpvp) return &kArenaRanks;
    if (type == GiftIntroType::sertower) return &kTowerRanks;
    return nullptr;
  }

  void selectKind(SignType kind) {
    signType_ = kind;
    updateUI_();
  }

  void askToSignIn() {
    // Repeats the condition that shows the button, as the role may have changed since the last
    // draw.
    if (app->player->cansign < 1) return;
    const auto question = signInQuestion(signType_, app->player->richsign);
    if (!question) return;
    confirm(*this, *question, [this] { claim("kSigninDaily"); }).setZOrder(kQuestionZOrder);
  }

  /// The gains are announced and fetched even when the page has been closed meanwhile.
  void claim(std::optional<std::string> useReport = {}) {
    // Handed to refreshRoleData rather than called at once, because the drawing methods read the
    // role, which does not reflect the claim until it is fetched again.
    const auto redraw = whileAlive([this](const Result<>&) { updateUI_(); });
    const auto onAnswer = [useReport, redraw](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      if (useReport) AnalyseModule::onUse(*useReport);
      announceGains(readRewards(*answer));
      app->game_logic->refreshRoleData(redraw);
    };
    std::invoke(kind_.request, *app->player, true, app->game_logic->whileAlive(onAnswer));
  }

  // Held by reference, so the CalendarKind found by getCacheFunc must outlive the page.
  const CalendarKind& kind_;
  Json config_;
  SignType signType_ = SignType::kSign;

  CalendarSheet sheet_{rootNode()};
  Label& bottomTip_ = control<Label>("tx_Bottom_Tip");
  Node& endTip_ = control("tx_End_Tip");
  Button& mainButton_ = control<Button>("Btn_Main");
  Button& secondButton_ = control<Button>("Btn_Second");
  Button& functionButton_ = control<Button>("Btn_Function");
  Node& normalMarker_ = control("IMG_Kind_Sign");
  Node& richMarker_ = control("IMG_Kind_Rich");
};

}  // namespace

void showGiftIntroPage(GiftIntroType type, Callback cb, bool start) {
  auto& loaded = app->game_logic->state<LoadedCalendars>();
  if (loaded.openLock) return app->showNotic("正在加载数据,请稍等");
  const CalendarKind* kind = getCacheFunc(type);
  if (!kind) return app->showNotic("该活动已结束");

  // Copies its captures, since the answer can arrive after this function has returned.
  const auto show = [=](const Json& config) {
    showNewPage<GiftIntroPage>(*kind, config, cb, start);
  };
  if (loaded.typeCache.contains(type)) return show(loaded.typeCache.at(type));

  const auto onAnswer = [&loaded, type, show](const Result<Json>& config) {
    // Released before the error check, so a failed load can be tried again; nothing is cached
    // then.
    loaded.openLock = false;
    if (!config) return app->showNotic(config.error());
    loaded.typeCache[type] = *config;
    show(*config);
  };
  // Set before the request: were it set afterwards, an answer delivered during the call would
  // clear the lock first and leave it on for the session.
  loaded.openLock = true;
  std::invoke(kind->request, *app->player, false, app->game_logic->whileAlive(onAnswer));
}

void routes::promptSignIn() { showGiftIntroPage(GiftIntroType::sign, {}, /*start=*/true); }

}  // namespace vaxo
