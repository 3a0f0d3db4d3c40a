#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/controller/fight_script.h"
#include "app/controller/fight_type.h"
#include "engine/core/signal.h"

namespace vaxo {

class BattleView;

/// The idle battle, `app->battle`. For the whole session, whatever page is shown, it counts down,
/// asks the server for one fight, plays the script back, shows the result, has the role fetched
/// again and counts down anew. The server decides every outcome; this only paces and narrates.
class BattleLogic {
 public:
  /// Starts the first countdown.
  void start();
  /// Stops the loop and forgets everything, answers that are still to come included.
  void releaseAll();

  /// Queues a special fight for the next round, in place of any other. While a special fight
  /// other than a hundred-opponent one is played, it shows why it can't and returns false.
  /// An argument that is left out keeps its value, so that a call without any is only the test.
  /// `target` is the rival's role id of a `PK` or the mail id of a `VENAGE`.
  bool setNextFight(std::optional<FightType> type = {}, std::optional<std::string> target = {},
                    std::optional<std::string> activity = {});
  /// Sets `nextfight` and, when given, `pkObject`, whatever is being played.
  void queueFight(FightType type, std::optional<std::string> target = {});
  /// Makes the next step of a skippable fight its last.
  void jumpBattle100PorPk();

  /// The fight being played, up to the start of the next countdown; `NORMAL` between fights.
  FightType curfight() const { return curfight_; }
  /// What the next request asks for.
  FightType nextfight() const { return nextfight_; }
  /// From a script's first event until its result is shown.
  bool isFighting() const { return isFighting_; }
  /// Everyone who stands in the fight being played.
  const std::vector<FighterRecord>& initdata() const { return initdata_; }

  /// A hundred-opponent run is on: every fight that would be a normal one is its next floor.
  bool isStart100P = false;
  /// The answer of an arena fight against the role with this id has come.
  Signal<std::string> rivalFought;

  /// The loop draws on `page` for as long as `owner` lives.
  void setPage(BattleView& page, const Owner& owner);
  /// Has the battle screen show the current map's information, after the role has moved.
  void updateBattleInfo();

 private:
  void startCountDown();
  void countDown(FightType ended);
  void getOneBattle();
  void onRefusal(const std::string& error);
  void beginFight(FightType type, FightAnswer answer);
  void nextEvent();
  void skipToLastEvent();
  void play(FightStep step);
  void playAttack(FightStep step);
  void endFight(const FightEvent& event);
  void showBattleResult();

  /// Calls the page, if there is one. Whatever goes wrong in there, the loop goes on.
  template <class Method, class... Args>
  void draw(Method method, Args&&... args);

  FightType curfight_ = FightType::NORMAL;
  FightType nextfight_ = FightType::NORMAL;
  bool queuedSinceRequest_ = false;
  std::optional<std::string> pkObject;
  std::optional<std::string> activityType;

  /// The countdown's seconds.
  int nxtsecond = -1;
  bool isFighting_ = false;
  std::optional<Rewards> fightResult;
  FightScript fightduring;
  /// The next event to play, counted from 0.
  std::size_t cur_event_idx = 0;
  /// The last fight ended at the round limit.
  bool fightOver = false;
  std::vector<FighterRecord> initdata_;

  BattleView* page_ = nullptr;
  Watch pageAlive_;
  Owner owner_;
  Timer countdownTimer;
  Timer castingTimer;
};

}  // namespace vaxo
