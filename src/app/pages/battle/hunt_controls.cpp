/*
 * Runs the hunt button, its countdown and the light around it. restart() reads the cooldown and
 * either shows that a hunt is ready or starts a timer, whose tick() redraws the time until the
 * cooldown is over. pause() stops timer and light, and only another restart() brings them back.
 */
#include "app/pages/battle/hunt_controls.h"

#include <algorithm>

#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/battle/battle_tags.h"
#include "app/pages/battle/hunt_rules.h"
#include "app/pages/battle/hunting_page.h"
#include "app/ui/msg_box.h"
#include "app/ui/running_light.h"
#include "engine/scene/label.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

constexpr double kTickSeconds = 0.1;

}  // namespace

HuntControls::HuntControls(const CCSConNode& page, const MapInfoPanel& mapInfo, int lightZOrder)
    : page_(page),
      mapInfo_(mapInfo),
      catchpet_btn(page.control(battle_tag::catchpet_btn)),
      remindercatchpet(page.control(battle_tag::remindercatchpet)),
      hunt_name(page.control<Label>(battle_tag::hunt_name)),
      petCdTime(page.control<Label>(battle_tag::petCdTime)),
      time_bar(page.control<LoadingBar>(battle_tag::time_bar)),
      sp(page.rootNode().addChild(std::make_unique<RunningLight>(), lightZOrder)) {
  sp.setVisible(false);
  onClick(catchpet_btn, [this] { doHunting(); });
}

void HuntControls::doHunting() {
  if (huntCooldownLeft(*app->player) > 0) return app->showNotic("还未到捕猎时间,请安心等待!!!!");

  // While guidType is set, the real state of the bags is not looked up, so it can't raise a
  // question.
  const FullBags full = app->guidType ? FullBags{} : fullBagsOf(*app->player);
  const std::string question = freeHuntQuestion(full);
  if (question.empty()) return hunt();
  // With a full pet bag, agreeing leads to that bag instead of starting the hunt.
  confirm(page_, question, [this, full] { full.pets ? sendToPetBag() : hunt(); });
}

void HuntControls::hunt() {
  app->player->doHunt(false, page_.whileAlive([](Result<HuntResult> result) {
    if (result) return showHuntResult(std::move(*result));
    app->showNotic(result.error());
    guideToPetTab();
  }));
}

void HuntControls::restart() {
  // Cancelled first, because the ready branch and a hidden page set no new timer that would
  // replace it.
  timer.cancel();
  const std::int64_t left = huntCooldownLeft(*app->player);
  if (left <= 0) return showReady();

  hideCatchPetSp();
  // The seconds already waited: with an interval of 300 and 120 left it is 180, so the bar starts
  // at 60 percent. More time left than the interval counts as 0.
  addTime = static_cast<double>(std::max<std::int64_t>(0, app->player->huntinterval - left));
  showTimeLeft(left);
  if (page_.isShown()) timer = page_.every(kTickSeconds, [this] { tick(); });
}

void HuntControls::pause() {
  timer.cancel();
  hideCatchPetSp();
}

void HuntControls::tick() {
  const std::int64_t left = huntCooldownLeft(*app->player);
  if (left < 0) {
    timer.cancel();
    return showReady();
  }
  // The time left comes in whole seconds, so the bar runs on this sum instead and moves on a
  // little with each tick.
  addTime += kTickSeconds;
  showTimeLeft(left);
}

void HuntControls::showTimeLeft(std::int64_t seconds) {
  writeHuntName("捕猎倒计时:" + minutesAndSeconds(seconds));
  petCdTime.setText(minutesAndSeconds(seconds));
  time_bar.setPercent(addTime / static_cast<double>(app->player->huntinterval) * 100);
}

void HuntControls::showReady() {
  writeHuntName("开始捕猎吧");
  petCdTime.setText("00:00");
  time_bar.setPercent(100);
  showCatchPetSp();
}

void HuntControls::writeHuntName(std::string text) {
  // While the map info is open this label is left alone; petCdTime and the bar go on changing.
  if (!mapInfo_.isOpen()) hunt_name.setText(std::move(text));
}

void HuntControls::showCatchPetSp() {
  remindercatchpet.setVisible(true);
  // The reminder shows in any case. The light is left out during the guide and on a hidden page,
  // and one that is already running isn't started again.
  if (app->guidType || sp.visible() || !page_.isShown()) return;
  const Rect button = catchpet_btn.worldRect();
  sp.setVisible(true);
  // The light hangs under the page's root, so the button's place is converted to its parent's
  // coordinates.
  sp.runAround(Rect::around(sp.parent()->worldToLocal(button.center()), button.size()));
}

void HuntControls::hideCatchPetSp() {
  remindercatchpet.setVisible(false);
  sp.stopAllActions();
  sp.setVisible(false);
}

}  // namespace vaxo
