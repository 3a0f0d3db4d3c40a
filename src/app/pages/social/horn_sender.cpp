/*
 * Sends the text of the chat input as a horn and settles its cost. A free horn is used first, then
 * one from the bag once the player agrees; with neither, a pack is offered for diamonds. The horn
 * is spent and the input cleared only after the sending has succeeded, so a failure costs nothing
 * and keeps the text.
 */
#include "app/pages/social/horn_sender.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/social/chat_rules.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

// The messages below spell out 200 and 10 themselves, so a new price or size has to be changed
// there too.
constexpr int kPackPrice = 200;
constexpr int kPackSize = 10;

std::string hornName() { return app->qz.getNameByQZ(item::kHorn); }

}  // namespace

HornSender::HornSender(ChatInput& input, Button& button, Node& freeDot)
    : input_(input), button_(button), freeDot_(freeDot) {}

void HornSender::refreshFreeDot() { freeDot_.setVisible(app->player->laba >= 1); }

void HornSender::shout() {
  const std::string text = input_.text();
  if (const auto allowed = checkHorn(text, Clock::current().now() - sendHornTime_); !allowed) {
    return app->showNotic(allowed.error());
  }
  if (app->player->laba >= 1) {
    return send(text, [this] {
      app->player->laba = 0;
      refreshFreeDot();
    });
  }

  const std::int64_t held = app->player->getProertyNumByQZID(item::kHorn);
  if (held == 0) return offerHorns();
  // The text is copied, so the horn carries what was checked above even if the input changes
  // before the player answers.
  confirm(*this, fmt::format("发送会消耗1个 [{0}]\n(你当前还有{1}个{0})", hornName(), held),
          [this, text] { send(text, [] { app->player->addProertyNum(item::kHorn, -1); }); });
}

void HornSender::send(const std::string& text, Callback spend) {
  app->player->shout(text, whileAlive([this, spend](const Result<Json>& sent) {
                       if (!sent) return app->showNotic(sent.error());
                       // Counted from a success, so a failed sending starts no new wait.
                       sendHornTime_ = Clock::current().now();
                       spend();
                       input_.clear();
                     }));
}

void HornSender::offerHorns() {
  const auto onAnswer = [this](const Result<Rewards>& bought) {
    if (!bought) return app->showNotic(bought.error());
    onBought();
  };
  confirm(*this, fmt::format("您当前 [{0}] 数量不足,是否消耗200钻石购买10个 [{0}] ?", hornName()),
          [this, onAnswer] {
            if (app->player->dcoin < kPackPrice) return;
            app->player->callExcByName("LABA_EXC_10", whileAlive(onAnswer), Gains::kOptional);
          });
}

void HornSender::onBought() {
  app->showArrNotic({{"你消耗了200钻石!", NoticeColor::YELLOW},
                     {fmt::format("你获得了10个 [{}]", hornName()), NoticeColor::ORANGE}});
  GameLogic& session = *app->game_logic;
  // If the bag's count can be raised, the price is taken off here as well. If not, neither number
  // is touched and both are left to the refresh of the role's data.
  if (app->player->addProertyNum(item::kHorn, kPackSize)) {
    app->player->dcoin -= kPackPrice;
    return session.refreshCurrentPage(session.getLastPage() == TabId::pet_bag_page);
  }
  // Until the bag has its new entry, another tap would offer the purchase again.
  button_.setEnabled(false);
  // The button comes back whether or not the refresh succeeded, so a failure can't leave it
  // switched off.
  session.refreshRoleData(whileAlive([this](const Result<>&) { button_.setEnabled(true); }));
}

}  // namespace vaxo
