// The pop-up of an item that is traded rather than used: each kind of item has its own form of
// panels and buttons, and its own way of checking, asking and trading.

#include <array>

#include <fmt/core.h>

#include "app/config/activity_tokens.h"
#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/bag_rules.h"
#include "app/pages/equipment/exchange_forms.h"
#include "app/pages/equipment/exchange_trade.h"
#include "app/pages/equipment/item_counts.h"
#include "app/routes.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// The page below stays fully visible.
constexpr std::uint8_t kClear = 0;
// The layout numbers its panels from 1 to 6, while the code indexes them from 0.
constexpr int kPanelCount = 6;
// Counted as in the layout, so the array index is one less.
constexpr int kCentrePanel = 5;
// The question and the hint about statues spell this number out and must change with it.
constexpr int kStatuesPerPet = 10;
constexpr int kCoalPerEgg = 10;
constexpr int kWorkshopLevel = 30;
constexpr int kSmeltingLevel = 8;
constexpr auto kPickFirst = "请先选择你要兑换的物品";

std::string nameOf(int qzid) { return app->qz.getNameByQZ(qzid); }
std::int64_t held(int qzid) { return app->player->getProertyNumByQZID(qzid); }

// A reincarnated player passes whatever the level: level 5 after one reincarnation passes the test
// for 30.
bool reached(int level) { return app->player->level >= level || app->player->reincarnation > 0; }

void showTab(TabId tab) { app->game_logic->ShowPage(tab); }

/// The statue event lets its fights drop statues.
bool statueEventRuns() {
  // Both are needed, the mark in the bag and the event in the player's list; a player without a
  // list counts as having an empty one.
  return app->player->chkQzExist(item::kEdenMark) &&
         getStrIsInSplit(app->player->activity.value_or(""), "mmstatue");
}

// exchangeKind() sorts the item into a kind, and that kind drives the rest: fillForm() picks
// panels and buttons, and the taps pick a flow. Each flow checks the holdings and hands a Trade to
// run(), except for expired items, which are sold by sellExpiredItem(). Both ways end in
// afterTrade(), which closes the pop-up or renews its counts.
class ItemInfoExchangePage : public CCSNode {
 public:
  ItemInfoExchangePage(int qzid, Callback closeCb)
      : CCSNode("itemintro_new", kClear), propQzid(qzid), closeCb_(std::move(closeCb)) {
    closeButton("Btn_Back");
    for (int index = 0; index < kPanelCount; ++index) {
      Node& panel = control(fmt::format("panel_{}", index + 1));
      BagGridCell& cell = panel.add<BagGridCell>();
      cell.setPosition({(panel.size().width - BagGridCell::DesignWidth) / 2,
                        (panel.size().height - BagGridCell::DesignHeight) / 2});
      exchangeTable[index] = {&panel, &controlIn(panel, "Image_light"), &cell};
      // All panels start hidden, and fillForm() shows those that the kind needs.
      panel.setVisible(false);
      exchangeTable[index].light->setVisible(false);
      onClick(panel, [this, index] { select(index); });
    }
    onClick(x1_, [this] { tapOnce(); });
    onClick(x10_, [this] { tapTen(); });
  }

  void updateUI_() override {
    if (isClosed()) return;
    // The kind has to be known before the intro and the form are filled, as both depend on it.
    kind_ = exchangeKind(*app->player, propQzid);
    name_.setText(nameOf(propQzid));
    control<Sprite>("Item_Picture").setImage(app->qz.getImageByQZ(propQzid));
    control<Label>("Item_Intro").setText(exchangeIntro(kind_, propQzid));
    refreshCounts();
    fillForm();
  }

  void close() override {
    if (isClosed()) return;
    // The callback is taken out before it is called, so it runs at most once even if it leads back
    // to close().
    if (Callback closed = std::exchange(closeCb_, {})) closed();
    CCSNode::close();
  }

 private:
  // Plain pointers to nodes in the page's own tree; the slot owns none of them.
  struct Slot {
    Node* panel = nullptr;
    Node* light = nullptr;
    BagGridCell* cell = nullptr;
  };

  // The form.

  void fillForm() {
    // The layout is adjusted from where the nodes stand now, so filling the form twice would shift
    // the centred panels and buttons again.
    switch (kind_) {
      case ExchangeKind::kGem:
        return showRows(exchangeRows(propQzid), false);
      case ExchangeKind::kExpired:
        showCentre(item::kActivityPoints, false);
        return singleButton("全部出售");
      case ExchangeKind::kPermitPieces:
        singleButton("碎片兑换");
        // The panels appear when the server's answer comes; until then rows_ is empty and a tap on
        // the button asks the player to pick something.
        return askPermitRows();
      case ExchangeKind::kFestival:
        singleButton("兑换");
        return showRows(exchangeRows(propQzid), true);
      case ExchangeKind::kSleepingEgg:
        showCentre(item::kCoal, true);
        return twoButtons("唤醒1次", "唤醒10次");
      case ExchangeKind::kStatue:
        showCentre(MMPETQZID, false);
        return singleButton("兑换");
      case ExchangeKind::kFlag:
        showCentre(item::kStar, true);
        return singleButton("合成");
      case ExchangeKind::kActivityPoints:
        singleButton("兑换");
        showRows(exchangeRows(propQzid), true);
        return arrangeSquare();
      case ExchangeKind::kPetPiece:
        showCentre(petPiece().outqzid, false);
        return singleButton("兑换");
      case ExchangeKind::kChestOrKey:
        // The pop-up may be opened from the chest or from the key; the centre shows the other half
        // of the pair with its count, because opening uses both.
        showCentre(chestPair(propQzid)->other, true);
        return twoButtons("打开1次", "打开10次");
      case ExchangeKind::kNone:
        return singleButton("确定");
    }
  }

  void showCell(int index, int qzid) {
    Slot& slot = exchangeTable.at(index);
    slot.panel->setVisible(true);
    slot.cell->setNormalImage(app->qz.getImageByQZ(qzid));
    slot.cell->getLabelUI().setText(nameOf(qzid));
  }

  /// One panel for each row, with its price when `priced`, as far as there are panels.
  void showRows(std::vector<ExchangeRow> rows, bool priced) {
    // Rows beyond the sixth are dropped. Row and panel share an index from here on, which
    // selectedRow() relies on.
    if (rows.size() > kPanelCount) rows.resize(kPanelCount);
    rows_ = std::move(rows);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
      showCell(static_cast<int>(index), rows_[index].qzid);
      if (priced) exchangeTable[index].cell->setCount(rows_[index].need);
    }
  }

  /// Panel 5 alone, between the two rows and out of reach of taps.
  void showCentre(int qzid, bool counted) {
    // Panel 5 keeps its x and moves to the height midway between itself and panel 3: with heights
    // of 100 and 300 it ends at 200.
    Slot& centre = exchangeTable[kCentrePanel - 1];
    const Vec2 below = centre.panel->position();
    const Vec2 above = exchangeTable[2].panel->position();
    centre.panel->setPosition({below.x, (below.y + above.y) / 2});
    centre.panel->setTouchEnabled(false);
    centreQzid_ = qzid;
    showCell(kCentrePanel - 1, qzid);
    // Without a stored id refreshCounts() leaves the cell's count alone, as suits a thing that is
    // gained and not spent.
    if (!counted) centreQzid_.reset();
    refreshCounts();
  }

  /// Panels 1 to 4 as a block of two by two in the middle.
  void arrangeSquare() {
    // Every coordinate is read before any panel moves. With the upper row at x 100, 200 and 300,
    // the columns land at 150 and 250, and the two heights stay those of panels 1 and 4.
    const auto x = [this](int index) { return exchangeTable[index].panel->position().x; };
    const float left = (x(0) + x(1)) / 2;
    const float right = (x(1) + x(2)) / 2;
    const float top = exchangeTable[0].panel->position().y;
    const float bottom = exchangeTable[3].panel->position().y;
    const std::array<Vec2, 4> places{{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
    for (std::size_t index = 0; index < places.size(); ++index) {
      exchangeTable[index].panel->setPosition(places[index]);
    }
  }

  void singleButton(const std::string& title) {
    // The remaining button goes to the midpoint of the two, so both positions must still be those
    // of the layout.
    const Vec2 once = x1_.position();
    const Vec2 ten = x10_.position();
    x1_.setPosition({(once.x + ten.x) / 2, (once.y + ten.y) / 2});
    x1_.setTitle(title);
    x10_.setVisible(false);
  }

  void twoButtons(const std::string& once, const std::string& ten) {
    x1_.setTitle(once);
    x10_.setTitle(ten);
  }

  void askPermitRows() {
    // The answer is tied to the page because it does nothing but fill its panels.
    app->player->getRidePieces(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      showRows(permitRows(*answer), true);
    }));
  }

  void refreshCounts() {
    count_.setText(countForm(held(propQzid)));
    // The centre count belongs to another item than the title's count, so a trade can change both.
    if (centreQzid_) exchangeTable[kCentrePanel - 1].cell->setCount(held(*centreQzid_));
  }

  void select(int index) {
    // The choice is stored as it is; whether a row stands behind the panel is tested in
    // selectedRow().
    exchangeCount = index;
    for (int other = 0; other < kPanelCount; ++other) {
      exchangeTable[other].light->setVisible(other == index);
    }
  }

  // The buttons.

  void tapOnce() {
    // Expiry is tested again at the tap, so an item that ran out while the pop-up was open is sold
    // and not traded. The test comes before the kind for that reason.
    if (isExpired(*app->player, propQzid)) return sellExpired();
    switch (kind_) {
      case ExchangeKind::kSleepingEgg:
        return wakeEggs(1);
      case ExchangeKind::kStatue:
        return tradeStatues();
      case ExchangeKind::kPetPiece:
        return tradePieces();
      case ExchangeKind::kFlag:
        return combineFlag();
      case ExchangeKind::kChestOrKey:
        return openChests(1);
      case ExchangeKind::kNone:
        return close();
      default:
        break;
    }
    // The kinds that are left offer several rows, so one has to be chosen first.
    const ExchangeRow* row = selectedRow();
    if (!row) return app->showNotic(kPickFirst);
    if (kind_ == ExchangeKind::kGem) return tradeGems(*row, 1);
    if (kind_ == ExchangeKind::kPermitPieces) return tradePermitPieces(*row);
    if (kind_ == ExchangeKind::kFestival || kind_ == ExchangeKind::kActivityPoints) {
      return tradeForPoints(*row);
    }
  }

  void tapTen() {
    if (kind_ == ExchangeKind::kSleepingEgg) return wakeEggs(10);
    if (kind_ == ExchangeKind::kChestOrKey) return openChests(10);
    // Of the kinds that get here, gems are the one with a trade of ten.
    const ExchangeRow* row = selectedRow();
    if (!row) return app->showNotic(kPickFirst);
    if (kind_ == ExchangeKind::kGem) tradeGems(*row, 10);
  }

  const ExchangeRow* selectedRow() const {
    // Covers both no choice yet and a panel without a row, as when the rows have not arrived.
    if (!exchangeCount || *exchangeCount >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[*exchangeCount];
  }

  const PetPieceRow& petPiece() const {
    // Valid for pet pieces alone: the lookup is dereferenced without a test, and both callers run
    // under that kind.
    return app->qz.petPieceTable().at(*app->qz.isInPetPieceTable(propQzid));
  }

  // The flows. Each checks what the player holds, then asks and trades.

  void offerShop(const std::string& text) {
    confirm(*this, text, [this] {
      // The pop-up goes first, so it does not stay above the tab that is opened.
      close();
      showTab(TabId::shop_page);
    });
  }

  void tradeGems(const ExchangeRow& row, int times) {
    const std::string name = nameOf(propQzid);
    if (held(propQzid) < times) return offerShop(name + "不够，速去商城购买吧?");
    // Gems trade one for one, and ten at once is an exchange of its own, not ten single ones. With
    // 10 held, trading ten leaves 0 and the pop-up closes; with 11 it stays.
    run({.question = fmt::format("{}个{}换取{}个{}?", times, name, times, nameOf(row.qzid)),
         .exchange = times == 1 ? row.exchange : row.exchangeTen,
         .used = times});
  }

  void tradePermitPieces(const ExchangeRow& row) {
    const std::string name = nameOf(propQzid);
    if (held(propQzid) < row.need) return offerShop(name + "不够啊,快去商城购买一番吧?");
    // `used` is the price in pieces, not the count received, because it is taken off the held
    // pieces to see whether the pop-up closes.
    run({.question = fmt::format("{}个{}换取{}个{}?", row.need, name, row.count, nameOf(row.qzid)),
         .exchange = row.exchange,
         .used = row.need});
  }

  void tradeForPoints(const ExchangeRow& row) {
    const std::string name = nameOf(propQzid);
    if (held(propQzid) < row.need) {
      if (kind_ == ExchangeKind::kFestival) return;
      // The box is only a hint about where more points come from, so confirming it does nothing.
      confirm(*this, fmt::format("{}不够,过期活动物品可兑换{},速去兑换吧！", name, name), [] {});
      return;
    }
    run({.question = fmt::format("你是否确认花费 {} x{}用于兑换 {} x{}?", name, row.need,
                                 nameOf(row.qzid), row.count),
         .exchange = row.exchange,
         .used = row.need});
  }

  void tradePieces() {
    const PetPieceRow& row = petPiece();
    const std::string name = nameOf(propQzid);
    if (held(propQzid) < row.needcount) return app->showNotic(fmt::format("您的{}不足!", name));
    run({.question = fmt::format("您是否确认花费【{}】x{} 来兑换 【{}】x1 ?", name, row.needcount,
                                 nameOf(row.outqzid)),
         .exchange = row.exc,
         .used = row.needcount});
  }

  void tradeStatues() {
    const std::string name = nameOf(propQzid);
    if (held(propQzid) < kStatuesPerPet) return offerStatueEvent(name);
    // The exchange is named after the ids of the statue and the pet, with a 2 between them.
    run({.question = fmt::format("你是否确认花费【{}】x10 来兑换 【玛蕾菲雅】x1 ?", name),
         .exchange = fmt::format("EXC_{}_2_{}", item::kLostStatue, MMPETQZID),
         .used = kStatuesPerPet});
  }

  void offerStatueEvent(const std::string& name) {
    // Read once, so that the text of the box and the effect of its button agree even if the event
    // ends meanwhile.
    const bool running = statueEventRuns();
    std::string text = fmt::format("10个{}才能兑换【玛蕾菲雅】!", name);
    if (running) text += fmt::format("“挑战黑娃王”活动开启中，快去参与获得【{}】吧！", name);
    confirm(*this, text, [this, running] {
      if (!running) return;
      close();
      routes::openActivityIntro();
    });
  }

  void combineFlag() {
    const std::string star = nameOf(item::kStar);
    // Only the star is checked, since the flag is the item the pop-up was opened for. `used` stays
    // at its default of 1 and counts flags.
    if (held(item::kStar) < 1) return offerShop(star + "不够啊,快去商城购买一番吧?");
    run({.question = fmt::format("您是否确认用【{}】x1配合【{}】x1来合成一个随机物品？\n"
                                 "(最高可随机开出评分1870装备或4S鲁比)",
                                 nameOf(propQzid), star),
         .exchange = "EXC_30315_30316",
         .header = "合成成功!!!"});
  }

  void wakeEggs(int times) {
    const std::string name = nameOf(propQzid);
    // One egg takes 10 coal and ten eggs take 100. Coal is checked before the eggs, so a player
    // short of both is told about coal first.
    const std::int64_t coal = kCoalPerEgg * times;
    if (held(item::kCoal) < coal) return offerCoal();
    if (held(propQzid) < times) {
      confirm(*this, name + "不够啊,快去30级以上地图战斗获得吧?", [this] {
        close();
        showTab(TabId::battle_page);
      }).setBtnStr("去战斗");
      return;
    }
    // `used` counts eggs and not coal, because the pop-up closes by what is left of its own item.
    run({.question = fmt::format("用{}个{}唤醒{}?", coal, nameOf(item::kCoal), name),
         .exchange = times == 1 ? "SLEEP_EGG_EXC" : "SLEEP_EGG_EXC_10",
         .header = "唤醒成功!!!",
         .used = times});
  }

  void offerCoal() {
    const auto split = [this] {
      // The pop-up closes even if the level then turns out too low, whereas the smelting choice
      // leaves it to its own check without touching the page.
      close();
      if (!reached(kWorkshopLevel)) return app->showNotic("等级太低,30级以后才能进入宠物工坊!");
      showTab(TabId::Pet_FuseSplit_Page);
    };
    const auto smelt = [] {
      if (!reached(kSmeltingLevel)) return app->showNotic("等级太低,8级后才能熔炼装备");
      routes::openSmelting();
    };
    confirm(*this, nameOf(item::kCoal) + "不够啊,快去熔炼或者去分解宠物获取一番吧?", split)
        .setBtnStr("去分解")
        .setHideBtnCb("去熔炼", smelt);
  }

  void openChests(int times) {
    // Valid for chests and keys alone, where the pair is known to exist.
    const ChestPair pair = *chestPair(propQzid);
    for (const int member : {pair.other, pair.self}) {
      if (held(member) < times) return app->showNotic(fmt::format("{}不足", nameOf(member)));
    }
    // Opening has no question, so it is sent at once. The number of openings is appended to the
    // stem: 1 or 10.
    run({.exchange = pair.stem + std::to_string(times), .used = times});
  }

  void sellExpired() {
    const std::int64_t count = held(propQzid);
    // The sale may cover part of the stack or not be possible at all, in which case nothing is
    // asked.
    const auto sale = expiredSale(propQzid, count);
    if (!sale) return app->showNotic("20个红旗才能兑换积分！");
    const auto question =
        fmt::format("你是否确认出售【{}】x{} 来兑换 【{}】x{} ?", nameOf(propQzid), sale->sold,
                    nameOf(item::kActivityPoints), sale->points);
    // If everything held is sold, nothing is left to show; the comparison uses the count read
    // before the question.
    confirm(*this, question, [this, whole = sale->sold == count] {
      sellExpiredItem(propQzid, whole, afterTrade());
    });
  }

  void run(Trade trade) {
    trade.revealsSpecialPet = kind_ == ExchangeKind::kStatue;
    // The count is read before the trade is sent, as Trade::used is taken off the earlier amount.
    runTrade(*this, trade, held(propQzid), afterTrade());
  }

  /// Once the role is current again, the pop-up closes or shows the new counts.
  AfterTrade afterTrade() {
    return whileAlive([this](bool closes) {
      // The page object can outlive its closing for a while, so being alive is not enough here.
      if (isClosed()) return;
      if (closes) return close();
      refreshCounts();
    });
  }

  int propQzid;
  Callback closeCb_;
  ExchangeKind kind_ = ExchangeKind::kNone;
  std::array<Slot, kPanelCount> exchangeTable{};
  // Index of the lit panel, from 0; empty until the first tap.
  std::optional<int> exchangeCount;
  /// The rows of the panels: a client table's, or the permit rows that the server sent.
  std::vector<ExchangeRow> rows_;
  /// The thing whose count the centre panel shows, if any.
  std::optional<int> centreQzid_;

  Label& name_ = control<Label>("Item_Title_zebtxwd");
  Label& count_ = control<Label>("Item_Count");
  Button& x1_ = control<Button>("Btn_X1");
  Button& x10_ = control<Button>("Btn_X10");
};

}  // namespace

void routes::openItemExchange(int qzid) { openItemExchange(qzid, {}); }

void routes::openItemExchange(int qzid, Callback closed) {
  showNewPage<ItemInfoExchangePage>(qzid, std::move(closed));
}

}  // namespace vaxo
