#include "app/pages/equipment/exchange_trade.h"

#include <fmt/core.h>

#include "app/controller/fight_outcome.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"
#include "app/my_app.h"
#include "app/ui/msg_box.h"

namespace vaxo {
namespace {

std::vector<NoticeLine> gainLines(const std::string& header, const Rewards& gains) {
  std::vector<NoticeLine> lines{{header, NoticeColor::YELLOW}};
  for (const RewardEntry& gain : gains) {
    lines.push_back({fmt::format("你获得了 {} X {}!", app->qz.getNameByQZ(gain.QZID), gain.COUNT),
                     NoticeColor::YELLOW});
  }
  return lines;
}

/// The reply to a trade or a sale. A failure that may hide a change on the server, such as an
/// answer that could not be read, has the role fetched again all the same.
Reply<Rewards> told(std::string header, bool revealsSpecialPet, bool closes, AfterTrade after) {
  return app->game_logic->whileAlive([=](const Result<Rewards>& gains) {
    if (!gains) {
      app->showNotic(gains.error());
      if (gains.error() == kRequestFailed) app->game_logic->refreshRoleData();
      return;
    }
    app->showArrNotic(gainLines(header, *gains));
    if (revealsSpecialPet) revealSpecialPetAmong(*gains);
    app->game_logic->refreshRoleData([after, closes](const Result<>&) { after(closes); });
  });
}

}  // namespace

void runTrade(const Owner& asker, const Trade& trade, std::int64_t held, AfterTrade after) {
  const auto send = [trade, closes = held - trade.used < 1, after] {
    app->player->callExcByName(trade.exchange,
                               told(trade.header, trade.revealsSpecialPet, closes, after));
  };
  if (trade.question.empty()) return send();
  confirm(asker, trade.question, send);
}

void sellExpiredItem(int qzid, bool whole, AfterTrade after) {
  app->player->serverForSellExpiredProps(qzid, told("出售成功!!!", false, whole, std::move(after)));
}

}  // namespace vaxo
