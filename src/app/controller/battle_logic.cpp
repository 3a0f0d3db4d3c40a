/*
 * Drives the fight loop with two timers and two server calls. startCountDown ticks down to
 * getOneBattle; its answer goes to beginFight, which plays a step per tick through nextEvent until
 * showBattleResult fetches the role and starts the next countdown. A refusal goes straight back to
 * the countdown. `nextfight_` holds what is queued and `curfight_` what is played, while
 * `nxtsecond` is filled during a fight for the countdown after it. Callbacks hang on `owner_`, so
 * releaseAll can cut the loop at any point.
 */
#include "app/controller/battle_logic.h"

#include <algorithm>
#include <utility>

#include "app/controller/battle_view.h"
#include "app/controller/fight_outcome.h"
#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "engine/core/diagnostics.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

using enum FightType;

constexpr int kUsualCountdown = 5;
/// A special fight doesn't wait longer than this behind a normal one.
constexpr int kHurriedCountdown = 3;
constexpr double kStepSeconds = 1.65;

constexpr std::string_view kHundredRefused = "0x445";
constexpr std::string_view kGainsPending = "0x441";

struct FightRequest {
  std::string_view key = "battle";
  Form fields = {};
};

// Without a target, PK and VENAGE send the same request as a normal fight.
FightRequest requestFor(FightType type, const std::optional<std::string>& target,
                        const std::optional<std::string>& activity) {
  // clang-format off
  switch (type) {
    case NORMAL:       break;
    case TRANSBOSS:    return {"battle", {{"king", "true"}}};
    case NORMALBOSS:   return {"battle", {{"boss", "true"}}};
    case k100P:        return {"nextfight100P"};
    case PK:           return target ? FightRequest{"pk", {{"target", target}}} : FightRequest{};
    case VENAGE:       return target ? FightRequest{"venage", {{"msgid", target}}} : FightRequest{};
    case DARKBOSS:
    case FROGBOSS:
    case JIBIBOSS:
    case BRIGHTSHADOW: return {"battle", {{"activity", activity}}};
  }
  // clang-format on
  return {};
}

/// Why no fight can be queued while this one is played.
std::optional<std::string> refusalDuring(FightType type) {
  // clang-format off
  switch (type) {
    case NORMAL:
    // These two give no refusal, so another fight can be queued while they are played.
    case k100P:        break;
    case TRANSBOSS:    return "请等待精灵王挑战结束！";
    case NORMALBOSS:   return "请等待关卡首领挑战结束！";
    case PK:           return "正在竞技场PK，请稍候！";
    case VENAGE:       return "请等待竞技场复仇结束！";
    case DARKBOSS:     return "请等待挑战黑暗魔宠结束！";
    case FROGBOSS:     return "请等待挑战黑蛙王结束！";
    case JIBIBOSS:     return "请等待挑战鲁比结束！";
    case BRIGHTSHADOW: return "请等待光明之影挑战结束！";
  }
  // clang-format on
  return std::nullopt;
}

bool battlePageShown() { return app->game_logic->getLastPage() == TabId::battle_page; }

}  // namespace

template <class Method, class... Args>
void BattleLogic::draw(Method method, Args&&... args) {
  // `page_` isn't cleared when the page goes away, so the watch has to be asked before the pointer
  // is used.
  if (pageAlive_.expired()) return;
  runGuarded([&] { (page_->*method)(std::forward<Args>(args)...); });
}

void BattleLogic::setPage(BattleView& page, const Owner& owner) {
  page_ = &page;
  pageAlive_ = owner.watch();
}

void BattleLogic::updateBattleInfo() { draw(&BattleView::updateBattleInfo); }

void BattleLogic::start() {
  nxtsecond = kUsualCountdown;
  startCountDown();
}

void BattleLogic::releaseAll() {
  // Comes first, so that no pending tick or answer works on the state that is reset below. The
  // page stays set, and a later start() can go on drawing on it.
  owner_.dropCallbacks();
  fightduring.clear();
  fightResult.reset();
  initdata_.clear();
  pkObject.reset();
  activityType.reset();
  cur_event_idx = 0;
  isFighting_ = isStart100P = false;
  curfight_ = nextfight_ = NORMAL;
  nxtsecond = -1;
}

bool BattleLogic::setNextFight(std::optional<FightType> type, std::optional<std::string> target,
                               std::optional<std::string> activity) {
  // Tests the fight being played, not the queued one. During a countdown `curfight_` is NORMAL, so
  // a queued fight can still be replaced.
  if (const auto refusal = refusalDuring(curfight_)) {
    app->showNotic(*refusal);
    return false;
  }
  if (type) queueFight(*type);
  if (target) pkObject = std::move(target);
  if (activity) activityType = std::move(activity);
  return true;
}

void BattleLogic::queueFight(FightType type, std::optional<std::string> target) {
  nextfight_ = type;
  // Tells beginFight that this choice is newer than the request under way and must survive its
  // answer.
  queuedSinceRequest_ = true;
  if (target) pkObject = std::move(target);
}

void BattleLogic::jumpBattle100PorPk() {
  if (isSkippable(curfight_)) skipToLastEvent();
}

void BattleLogic::startCountDown() {
  // Only an empty queue is filled with the next floor; a fight the player has queued goes first,
  // and the run goes on after it.
  if (nextfight_ == NORMAL && isStart100P) nextfight_ = k100P;
  // From here on setNextFight refuses nothing. The type that has just ended is kept for the hurry
  // test, here and in each tick.
  const FightType ended = std::exchange(curfight_, NORMAL);
  if (isSpecial(nextfight_) && ended == NORMAL) nxtsecond = std::min(nxtsecond, kHurriedCountdown);
  countdownTimer = owner_.every(1, [this, ended] { countDown(ended); });
}

void BattleLogic::countDown(FightType ended) {
  // Counts down before the test, so 5 shows 4, 3, 2, 1 and 0, and the tick after that sends the
  // request.
  if (--nxtsecond < 0) {
    countdownTimer.cancel();
    return getOneBattle();
  }
  // Repeated in each tick because a special fight may be queued while the countdown runs. With 8
  // seconds left it drops to 3; with 2 left it stays at 2.
  if (isSpecial(nextfight_) && ended == NORMAL) nxtsecond = std::min(nxtsecond, kHurriedCountdown);
  draw(&BattleView::updateCountDown, nxtsecond, nextfight_);
}

void BattleLogic::getOneBattle() {
  const FightType type = nextfight_;
  // Taken out, so that the target serves one request and doesn't leak into a later fight.
  const auto target = std::exchange(pkObject, std::nullopt);
  queuedSinceRequest_ = false;
  // This holds after an error, and after a script that names no cool-down.
  nxtsecond = kUsualCountdown;

  const auto onAnswer = [this, type, target](const Result<Json>& answer) {
    // An answer that holds no readable script goes the way of a refusal, so the loop keeps
    // running.
    auto fight = answer ? readFightAnswer(*answer) : std::nullopt;
    if (!fight) return onRefusal(answer ? "the answer holds no script" : answer.error());
    beginFight(type, std::move(*fight));
    if (type == PK && target) rivalFought.emit(*target);
  };
  const FightRequest request = requestFor(type, target, activityType);
  app->server.requestAPI(request.fields, request.key, owner_.whileAlive(onAnswer));
}

void BattleLogic::onRefusal(const std::string& error) {
  log::warn("no fight: {}", error);
  // While gains are pending the queued type is kept for the next request; any other refusal falls
  // back to a normal fight.
  if (error != kGainsPending) nextfight_ = NORMAL;
  // Must come before startCountDown, which would otherwise turn the normal fight into the next
  // floor again.
  if (error == kHundredRefused) isStart100P = false;
  startCountDown();

  if (error == kHundredRefused) app->showArrNotic({{"百人征战失败", NoticeColor::YELLOW}});
  if (error == kGainsPending) app->showArrNotic({{"正在计算离线挂机收益", NoticeColor::YELLOW}});
}

void BattleLogic::beginFight(FightType type, FightAnswer answer) {
  fightResult = std::move(answer.fr);
  fightduring = std::move(answer.fd);
  cur_event_idx = 0;
  curfight_ = type;
  // A fight queued while the answer was on its way stays queued; otherwise the type just used up
  // is cleared.
  if (!queuedSinceRequest_) nextfight_ = NORMAL;
  castingTimer = owner_.every(kStepSeconds, [this] { nextEvent(); });

  draw(&BattleView::setPkMode, answer.ft);
  draw(&BattleView::updateBattleImage, type);
  if (battlePageShown()) app->playBgMusic(fightMusic(type));
}

void BattleLogic::nextEvent() {
  // Steps that don't take the tick are played together with the one behind them, up to the first
  // that does. When no step is left, the result is shown.
  while (cur_event_idx < fightduring.size()) {
    // A waiting special fight cuts a normal one short at its last event.
    if (curfight_ == NORMAL && isSpecial(nextfight_)) skipToLastEvent();
    const FightStep step = stepAt(fightduring, cur_event_idx);
    cur_event_idx += step.size();
    play(step);
    if (takesTheTick(step)) return;
  }
  showBattleResult();
}

void BattleLogic::skipToLastEvent() {
  // Does nothing before the init event has been played, so the fighters are always set up first.
  // The last event is still played, and if it is a win or a loss, endFight runs as usual.
  if (isFighting_ && cur_event_idx < fightduring.size()) cur_event_idx = fightduring.size() - 1;
}

void BattleLogic::play(FightStep step) {
  const FightEvent& event = step.front();
  if (event.rou) draw(&BattleView::hideSkillBuf, *event.rou);
  // Attacks leave early because their log lines and hp wait for the blow to land; other events are
  // narrated at once.
  if (event.isAttack()) return playAttack(step);

  draw(&BattleView::popInfo, narrate(step, curfight_, app->qz));
  switch (event.fe) {
    case EventKind::init:
      isFighting_ = true;
      initdata_ = event.data;
      // The number of fighters serves as the cool-down until endFight puts in the one from the
      // script. With 6 fighters and no win or lost event, the rest is 6 seconds.
      nxtsecond = static_cast<int>(event.data.size());
      for (const FighterRecord& fighter : event.data) draw(&BattleView::updateObjUI, fighter);
      break;
    case EventKind::skill:
      draw(&BattleView::playSkill, step);
      break;
    case EventKind::cure:
      draw(&BattleView::updateObjUIallTimes, event.att);
      if (event.val) draw(&BattleView::playACure, event.att, *event.val);
      break;
    case EventKind::sw:
      // Keeps initdata() true to who stands in the fight: the newcomer takes over the record with
      // its place.
      for (FighterRecord& fighter : initdata_) {
        if (fighter.place == event.on.place) fighter = event.on;
      }
      draw(&BattleView::updateObjUI, event.on);
      break;
    case EventKind::win:
    case EventKind::lost:
      endFight(event);
      break;
    case EventKind::kUnknown:
      log::warn("unknown fight event \"{:.40}\"", event.name.value_or(""));
      break;
    default:
      break;
  }
}

void BattleLogic::playAttack(FightStep step) {
  std::vector<FighterRecord> defenders;
  for (const FightEvent& each : step) defenders.push_back(each.def);
  // The step is only lent and `hit` may run much later, so the defenders and the finished lines
  // are captured as copies.
  const Callback hit =
      owner_.whileAlive([this, defenders, lines = narrate(step, curfight_, app->qz)] {
        draw(&BattleView::popInfo, lines);
        for (const FighterRecord& each : defenders) draw(&BattleView::updateObjUIallTimes, each);
      });

  const FightEvent& event = step.front();
  if (event.follow) {
    draw(&BattleView::playFollowAtt, step, hit);
  } else if (event.mutil) {
    draw(&BattleView::playMutilAtt, step, hit);
  } else {
    draw(&BattleView::playAAttack, event, hit);
  }
}

void BattleLogic::endFight(const FightEvent& event) {
  fightOver = event.endsAtRoundLimit();
  draw(&BattleView::battleFinish);
  // A won floor leaves the run on, and startCountDown then asks for the next one.
  if (event.fe == EventKind::lost && curfight_ == k100P) isStart100P = false;
  initdata_.clear();
  nxtsecond = event.cd;
}

void BattleLogic::showBattleResult() {
  isFighting_ = false;
  castingTimer.cancel();

  // Guarded as a whole: if a notice or a report fails, the role must still be fetched below, since
  // that answer starts the next countdown.
  runGuarded([this] {
    draw(&BattleView::popInfo, announceOutcome(fightResult));
    draw(&BattleView::popInfo, LogLines{restingLine(nxtsecond)});
    if (curfight_ == TRANSBOSS && fightResult) celebrateRebirth();
    if (curfight_ != NORMALBOSS) return;
    if (battlePageShown()) draw(&BattleView::showReport, fightResult, fightOver);
    if (fightResult) revealSpecialPetAmong(*fightResult);
  });

  const auto onRole = [this](const Result<>& fetched) {
    // Runs whether or not the fetch worked; otherwise one failed request would end the loop. Until
    // then `curfight_` keeps its type.
    startCountDown();
    if (fetched) return;
    log::warn("the role could not be fetched after a fight: {}", fetched.error());
    app->showNotic(fetched.error());
  };
  app->game_logic->refreshRoleData(owner_.whileAlive(onRole), true);
}

}  // namespace vaxo
