/*
 * Runs the Christmas event: drawing gifts, exchanging tokens for offers and buying draw tokens
 * with diamonds. openChristmas fetches the event's data once, keeps it in ChristmasCache and gives
 * each page a copy. draw, exchange and buy share one path: a question, a check of what the player
 * holds once it is confirmed, then spend. spend sends the request, announces the gains, refreshes
 * the role and at last redraws the token count.
 */
#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/christmas_info.h"
#include "app/pages/activities/gain_notices.h"
#include "app/routes.h"
#include "app/ui/blink.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/random.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

struct TokenPurchase {
  const char* button;
  int tokens;
  std::int64_t diamonds;
  const char* exchange;
};

/// `Btn_40` sells 20.
constexpr TokenPurchase kPurchases[] = {
    {"Btn_1", 1, 300, "EXC_REWARD_LOW"},
    {"Btn_8", 8, 2160, "EXC_REWARD_NORMAL"},
    {"Btn_40", 20, 5100, "EXC_REWARD_HIGH"},
};

/// Shown at half the size of an icon, which their boxes have.
constexpr int kDecorations[] = {30312, 30262, 30311, 30261, 30323, 30318};
constexpr double kStarSeconds = 0.7;

/// The event's data, loaded once in a session.
struct ChristmasCache {
  // Empty until a usable answer has come; a failed request leaves it so, and the next opening asks
  // again.
  std::optional<ChristmasInfoRecord> christmasInfo;
};

std::string nameOf(int qzid) { return app->qz.getNameByQZ(qzid); }
std::int64_t held(int qzid) { return app->player->getProertyNumByQZID(qzid); }

/// Stockings draw gifts, hats buy fixed offers, and diamonds buy stockings.
class ChristmasPage : public CCSNode {
 public:
  explicit ChristmasPage(ChristmasInfoRecord info)
      : CCSNode("christmas_page", kDimmed), info_(std::move(info)) {
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    control<Label>("tx_Title").setText("圣诞大狂欢");
    control<Button>("Btn_Draw").setTitle("抽取礼品");
    onClick(control("Btn_Draw"), [this] { draw(); });

    for (std::size_t n = 0; n < std::size(kDecorations); ++n) {
      auto& deco = control<Sprite>(fmt::format("IMG_Deco_{}", n + 1));
      deco.setImage(app->qz.getImageByQZ(kDecorations[n]));
      // Each decoration gets its own period of 1.5 to 3 seconds, so they drift out of step.
      blink(deco, Random::current().between(15, 30) / 10.0);
    }
    blink(control("IMG_Star"), kStarSeconds);
    // The layout has these parts, but the page gives them no content.
    for (const char* part : {"IMG_Currency_2", "Panel_Currency_2", "Btn_Buy_2"}) {
      control(part).setVisible(false);
    }

    for (const TokenPurchase& purchase : kPurchases) {
      control<Button>(purchase.button).setTitle(fmt::format("购买{}个", purchase.tokens));
      control<Label>(std::string(purchase.button) + "_Price")
          .setText(fmt::format("x{}", purchase.diamonds));
      control(purchase.button).onTap([this, &purchase] { buy(purchase); });
    }
    onClick(control("Btn_Buy_Close"), "cancel", [this] { buyPanel_.setVisible(false); });
    // Works as a switch: a second tap hides the panel again.
    onClick(control("Btn_Buy_Token"), [this] { buyPanel_.setVisible(!buyPanel_.visible()); });
    for (int position = 1; position <= kChristmasOffers; ++position) {
      onClick(control(fmt::format("Btn_Exchange_{}", position)),
              [this, position] { exchange(position); });
    }
  }

  void updateUI_() override {
    const std::string draw = nameOf(info_.rewardqzid);
    const std::string trade = nameOf(info_.exchangeqzid);
    auto& token = control<Sprite>("IMG_Token");
    token.setImage(app->qz.getImageByQZ(info_.rewardqzid));
    // The count is kept in a function of its own because spend repeats just that part after a
    // purchase or a draw.
    refreshUI();
    control<Label>("tx_Intro")
        .setText(fmt::format(
            "{}可用于随机抽取礼物\n{}可用于兑换大量道具\n每消耗一个{}都会额外赠送一个{}", draw,
            trade, draw, trade));
    for (const char* icon : {"IMG_Buy_Token_1", "IMG_Buy_Token_2"}) {
      control<Sprite>(icon).setImage(app->qz.getImageByQZ(info_.rewardqzid));
    }
    control<Label>("tx_Buy_Tip").setText("购买" + draw);

    for (int position = 1; position <= kChristmasOffers; ++position) {
      const auto& offer = info_.exchange[position - 1];
      Node& panel = control(fmt::format("panel_{}", position));
      // A position without an offer hides its whole panel, and the skip below keeps the empty
      // optional from being read.
      panel.setVisible(offer.has_value());
      if (!offer) continue;
      control<Sprite>(fmt::format("IMG_Offer_{}", position))
          .setImage(app->qz.getImageByQZ(offer->QZID));
      control<Label>(fmt::format("tx_Offer_Count_{}", position)).setText(offerCount(offer->COUNT));
      control<Button>(fmt::format("Btn_Exchange_{}", position))
          .setTitle(fmt::format("{}x{}", trade, offer->NEED));
    }
  }

  void refreshUI() {
    // Reads the amount from the player each time, so it is only as fresh as the last role data.
    control<Label>("tx_Token_Count").setText(fmt::format("x{}", held(info_.rewardqzid)));
  }

 private:
  void draw() {
    // The purchase panel makes way for the question; it comes back below if the tokens do not
    // suffice.
    buyPanel_.setVisible(false);
    // Checked before asking, so the dereference in the confirmed action always finds a value.
    if (!info_.rewardapi) return app->showNotic("数据出错");
    const std::string token = nameOf(info_.rewardqzid);
    const std::string question =
        fmt::format("抽取礼品需花费{}个{}，是否确认抽取？\n(当前剩余 {}:{})", info_.rewardcount,
                    token, token, held(info_.rewardqzid));
    confirm(*this, question, [this, token] {
      // Checked on confirming and not on asking, as the amount may have changed while the box was
      // open.
      if (held(info_.rewardqzid) < info_.rewardcount) {
        app->showNotic(token + "不足");
        return buyPanel_.setVisible(true);
      }
      spend(*info_.rewardapi);
    }).setBtnStr("抽取礼品");
  }

  void exchange(int position) {
    // Two checks: the first catches data without any offers, the second a single position that is
    // missing.
    if (!info_.hasExchange) return app->showNotic("数据出错");
    const auto& offer = info_.exchange[position - 1];
    if (!offer) return app->showNotic("数据出错");
    const std::string trade = nameOf(info_.exchangeqzid);
    const std::string question = fmt::format(
        "您是否确认花费【{}】x{}来兑换【{}】x{}？\n(当前剩余 {}:{})", trade, offer->NEED,
        nameOf(offer->QZID), offer->COUNT, trade, held(info_.exchangeqzid));
    // The price and the request are copied into the callback, so it does not lean on the local
    // reference to the offer.
    confirm(*this, question, [this, trade, need = offer->NEED, api = offer->API] {
      if (held(info_.exchangeqzid) < need) return app->showNotic(trade + "不足");
      spend(api.value_or(""));
    }).setBtnStr("兑换");
  }

  void buy(const TokenPurchase& purchase) {
    const std::string question =
        fmt::format("你是否确认花费{}钻石购买 【{}】x{}", purchase.diamonds,
                    nameOf(info_.rewardqzid), purchase.tokens);
    confirmPayment(*this, question, [this, &purchase] {
      // The diamonds are compared only now, after the confirmation, and a player who has too few
      // sends no request.
      if (purchase.diamonds > app->player->dcoin) return app->showNotic("钻石不足");
      spend(purchase.exchange);
    }).setBtnStr("购买");
  }

  /// Gains are told even when the page has closed meanwhile; only the count waits for it.
  void spend(const ExchangeId& exchange) {
    // Two lifetimes meet here: redraw is tied to the page, whose labels it changes, and the reply
    // to game_logic. If the page closes first, the role is still refreshed and only the redraw
    // falls away.
    const auto redraw = whileAlive([this](const Result<>&) { refreshUI(); });
    app->player->callExcByName(
        exchange, app->game_logic->whileAlive([redraw](Result<Rewards> gains) {
          if (!gains) return app->showNotic(gains.error());
          announceNamedGains(*gains, NoticeColor::ORANGE, "你获得了 {} X{}!");
          app->game_logic->refreshRoleData(redraw);
        }));
  }

  ChristmasInfoRecord info_;
  Node& buyPanel_ = control("Panel_Buy");
};

}  // namespace

void routes::openChristmas() {
  // A reference into the state that game_logic holds. The reply below captures it, which is sound
  // because whileAlive ties that reply to the same game_logic.
  auto& loaded = app->game_logic->state<ChristmasCache>();
  if (loaded.christmasInfo) {
    showNewPage<ChristmasPage>(*loaded.christmasInfo);
    return;
  }
  app->player->getChristmasInfo(app->game_logic->whileAlive([&loaded](Result<Json> answer) {
    if (!answer) return app->showNotic(answer.error());
    // Anything but an object is refused before it reaches the cache, since what is stored there is
    // used for all later openings.
    if (!answer->isObject()) return app->showNotic("数据出错");
    loaded.christmasInfo = readChristmasInfo(*answer);
    showNewPage<ChristmasPage>(*loaded.christmasInfo);
  }));
}

}  // namespace vaxo
