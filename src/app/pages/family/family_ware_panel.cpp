// The warehouse panel: the leader buys batches of goods with the family's funds, and the other
// members take them for themselves a few times a day.

#include <array>

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_main_page.h"
#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "app/ui/ccs_con_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr std::string_view kExplain =
    "家族仓库可以给族员创造福利\n"
    "族长每天能使用家族资金购买商品，由族员自由选择要领取的商品\n"
    "族员等级越高，每日领取的次数越多\n"
    "族长不可以领取仓库商品";

/// The list is fetched again once it is older than this.
constexpr std::int64_t kListFreshFor = 10;
// The layout has the places Goods_01 to Goods_06. Goods past the sixth in the list are not shown.
constexpr std::size_t kCells = 6;

// Points into the cached list, so the pointer lasts only until that list is replaced or forgotten.
// The callbacks below therefore look the goods up again instead of keeping it. Null when there is
// no list or the place is past its end.
WarehouseGoods* goodsAt(std::size_t place) {
  auto& list = FamilyState::current().familyWareHouseList;
  return list && place < list->size() ? &(*list)[place] : nullptr;
}

void updateFamilyWare_(bool show);

bool isLeader(const FamilyInfoRecord& family) { return family.right == FamilyRight::kLeader; }

/// One of the goods, with the take button for members and the buy button for the leader.
class FamilyWareHouseListEachPage final : public CCSConNode {
 public:
  explicit FamilyWareHouseListEachPage(Callback changed);

  /// Draws the goods at that place of the cached list.
  void updateUI(std::size_t tag);

 private:
  void take();
  void buy();
  void drawStock(const WarehouseGoods& goods);
  std::string itemName(const WarehouseGoods& goods) const;

  Callback changed_;
  // The place in the cached list, counting from 0. This is not the goods' TAG, which the requests
  // send.
  std::size_t tag_ = 0;
  Sprite& discount_ = control<Sprite>("Goods_Discount");
  Label& amount_ = control<Label>("Goods_Count_zebtxwd");
  Label& name_ = control<Label>("Goods_Name");
  Label& stock_ = control<Label>("Goods_Stock");
  Button& take_ = control<Button>("Btn_Take");
  Button& buy_ = control<Button>("Btn_Buy");
  Sprite& icon_ = control<Sprite>("Goods_Icon");
  Node& fundsIcon_ = control("Goods_Funds");
};

FamilyWareHouseListEachPage::FamilyWareHouseListEachPage(Callback changed)
    : CCSConNode("family_warehouse_listeach"), changed_(std::move(changed)) {
  // Which button applies depends on the role's rank, so both stay hidden until updateUI knows it.
  take_.setVisible(false);
  buy_.setVisible(false);
  fundsIcon_.setVisible(false);
  onClick(take_, [this] { take(); });
  onClick(buy_, [this] { buy(); });
}

std::string FamilyWareHouseListEachPage::itemName(const WarehouseGoods& goods) const {
  return goods.QZID ? app->qz.getNameByQZ(*goods.QZID) : "";
}

void FamilyWareHouseListEachPage::updateUI(std::size_t tag) {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!family) return;
  const bool leader = isLeader(*family);
  buy_.setVisible(leader);
  fundsIcon_.setVisible(leader);
  take_.setVisible(!leader);
  // The discount concerns buying, so a member gets no badge. A leader gets one if the family's
  // level has a badge image.
  const auto badge = leader ? warehouseDiscountBadge(family->familylv) : std::nullopt;
  discount_.setVisible(badge.has_value());
  if (badge) discount_.setImage(*badge);

  const WarehouseGoods* goods = goodsAt(tag);
  if (!goods) return;
  // Taken over after the check, so that the cell goes on pointing at the last goods it could draw.
  tag_ = tag;
  if (goods->QZID) {
    name_.setText(app->qz.getNameByQZ(*goods->QZID));
    icon_.setImage(app->qz.getImageByQZ(*goods->QZID));
  }
  // The amount is shown from 2 up; a single item has no "x1".
  amount_.setVisible(goods->COUNT > 1);
  amount_.setText(fmt::format("x{}", goods->COUNT));
  drawStock(*goods);
  buy_.setTitle(goods->PRICE ? std::to_string(*goods->PRICE) : "未知");
}

void FamilyWareHouseListEachPage::drawStock(const WarehouseGoods& goods) {
  stock_.setText(fmt::format("家族库存{}", goods.LEFTCOUNT));
}

void FamilyWareHouseListEachPage::take() {
  const WarehouseGoods* goods = goodsAt(tag_);
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!goods || !family) return;
  // Refused before the question is asked, since no takes are left for today.
  if (family->storeget <= 0) return app->showNotic("你今日可领取次数不足！");

  const std::string name = itemName(*goods);
  const auto question = fmt::format("你是否确认领取{}?\n(当前还可领取{})", name, family->storeget);
  // The name and TAG are copied into the callback because the list may be fetched anew while the
  // question is open, which would leave the goods pointer dangling.
  confirm(*this, question, [this, name, tag = goods->TAG] {
    app->player->serverForFamilyWareHouseGet(
        tag, whileAlive([this, name](const Result<Json>& done) {
          if (!done) return app->showNotic(done.error());
          // Both are looked up again after the wait. If either is gone, there is nothing left to
          // adjust.
          WarehouseGoods* goods = goodsAt(tag_);
          FamilyInfoRecord* family = FamilyState::current().ownFamily();
          if (!goods || !family) return;
          app->showArrNotic(
              {{fmt::format("成功领取[{}]{}个", name, goods->COUNT), NoticeColor::YELLOW}});
          // The role receives the whole batch while the stock falls by one, as LEFTCOUNT counts
          // batches. With COUNT 5 and LEFTCOUNT 3, the role gains 5 items and the stock shows 2.
          if (goods->QZID) app->player->addProertyNum(*goods->QZID, goods->COUNT);
          --family->storeget;
          --goods->LEFTCOUNT;
          drawStock(*goods);
          // Makes the panel redraw its tip, which shows the takes that are left.
          changed_();
        }));
  });
}

void FamilyWareHouseListEachPage::buy() {
  const WarehouseGoods* goods = goodsAt(tag_);
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!goods || !family) return;

  const std::string name = itemName(*goods);
  const std::int64_t price = goods->PRICE.value_or(0);
  const std::int64_t money = family->money.value_or(0);
  const auto question =
      fmt::format("你是否确认花费{}家族资金({})用来购买【{}】x{}？\n(当前剩余家族资金{})", price,
                  warehouseDiscount(family->familylv), name, goods->COUNT, money);
  // The price and the funds are captured as the question showed them, so the check and the later
  // deduction use the same figures that the leader agreed to.
  confirm(*this, question, [this, name, price, money, tag = goods->TAG] {
    // Too little money leads to a second question instead of a request. With a price of 500 and
    // funds of 300 the leader is asked whether to call for donations; with funds of exactly 500
    // the purchase goes on.
    if (money < price) {
      confirm(*this, "你的家族资金不足，是否号召更多族员来家族贡献？", [] {
        FamilyMainPage& tab = FamilyMainPage::current();
        // The notice page may outlast the tab. whileAlive keeps the callback from touching the
        // captured reference once the tab is gone.
        routes::openFamilyNotice(tab.whileAlive([&tab] { tab.refreshHaveFamily_(); }));
      });
      return;
    }
    app->player->serverForFamilyWareHouseBuy(
        tag, whileAlive([this, name, price](const Result<Json>& done) {
          if (!done) return app->showNotic(done.error());
          WarehouseGoods* goods = goodsAt(tag_);
          FamilyInfoRecord* family = FamilyState::current().ownFamily();
          if (!goods || !family) return;
          app->showArrNotic({{fmt::format("你为家族成功购买【{}】{}个", name, goods->COUNT),
                              NoticeColor::YELLOW}});
          // One purchase adds one batch, whatever its COUNT, just as one take removes one.
          ++goods->LEFTCOUNT;
          family->money = family->money.value_or(0) - price;
          drawStock(*goods);
          // The funds have changed, and the panel draws them, not the cell.
          changed_();
        }));
  });
}

class FamilyWarePanel final : public CCSConNode {
 public:
  FamilyWarePanel();

  /// Draws the funds and the line about discounts or takes.
  void refreshWareHouse();
  void refreshFamilyWareHouseItems_();

 private:
  FamilyWareHouseListEachPage& addCell(std::size_t number);

  std::array<FamilyWareHouseListEachPage*, kCells> cells_{};
};

FamilyWarePanel::FamilyWarePanel() : CCSConNode("family_ware_panel") {
  onClick(control("Btn_Back"),
          [] { FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu); });
  onClick(control("Btn_Q"), [] { showMessage(std::string(kExplain)); });
  // Places count from 0 and the layout's nodes from 1, so place 0 sits in Goods_01.
  for (std::size_t place = 0; place < kCells; ++place) cells_.at(place) = &addCell(place + 1);
}

FamilyWareHouseListEachPage& FamilyWarePanel::addCell(std::size_t number) {
  // The cell may call back through this pointer because it is a child within the panel and does
  // not outlive it.
  auto cell = std::make_unique<FamilyWareHouseListEachPage>([this] { refreshWareHouse(); });
  cell->setVisible(false);
  return control("Goods_0" + std::to_string(number)).addChild(std::move(cell));
}

void FamilyWarePanel::refreshWareHouse() {
  const FamilyInfoRecord* family = FamilyState::current().ownFamily();
  if (!family) return;
  std::string tip;
  if (isLeader(*family)) {
    const int level = family->familylv;
    // An empty text means no discount. "7折" means paying 70 percent, and any other text is
    // announced as "5折", half price.
    const std::string_view discount = warehouseDiscount(level);
    tip = fmt::format("您是{}级家族，{}", level,
                      discount.empty()    ? "购买东西是没有折扣的哦!"
                      : discount == "7折" ? "所有物品您都可7折购买哦!"
                                          : "5折就可购买这里所有东西啦!");
  } else {
    tip = fmt::format("成员等级{}级,还有{}次领取机会", family->memberlv.value_or(1),
                      family->storeget);
  }
  control<Label>("Ware_Tip").setText(tip);
  control<Label>("Ware_Funds")
      .setText("X " + (family->money ? std::to_string(*family->money) : "未知"));
}

void FamilyWarePanel::refreshFamilyWareHouseItems_() {
  // Without a fetched list the cells stay as they are. A list that was fetched but is empty hides
  // all six.
  if (!FamilyState::current().familyWareHouseList) return;
  for (std::size_t place = 0; place < kCells; ++place) {
    FamilyWareHouseListEachPage& cell = *cells_.at(place);
    cell.setVisible(goodsAt(place) != nullptr);
    // updateUI is called for filled places alone, so a hidden cell keeps its old drawing until it
    // has goods again.
    if (goodsAt(place)) cell.updateUI(place);
  }
}

/// Shows the panel, drawn from the cached list.
void showWarehouse() {
  FamilyMainPage& tab = FamilyMainPage::current();
  // Fetched before the switch, so that the panel is there to be shown and drawn.
  auto& panel = tab.panel<FamilyWarePanel>(FamilyPanel::ware);
  tab.updateFamilyPanels_(FamilyPanel::ware);
  panel.refreshWareHouse();
  panel.refreshFamilyWareHouseItems_();
}

/// `show` opens the panel, from the cached list while it is fresh, and otherwise returns to the
/// menu.
void updateFamilyWare_(bool show) {
  if (!show) return FamilyMainPage::current().updateFamilyPanels_(FamilyPanel::menu);
  FamilyState& state = FamilyState::current();
  const std::int64_t now = Clock::current().now();
  // An age of 10 seconds still uses the cached list, and 11 seconds asks the server again.
  if (state.familyWareHouseList && now - state.familyWareHouseListTime <= kListFreshFor) {
    return showWarehouse();
  }
  FamilyMainPage& tab = FamilyMainPage::current();
  // Tied to the main page, since the warehouse panel is not looked up until showWarehouse runs.
  // Until the answer comes the current panel stays in view, and after a failure it remains, with a
  // notice.
  app->player->serverForFamilyWareHouse(tab.whileAlive([](const Result<Json>& answer) {
    if (!answer) return app->showNotic(answer.error());
    FamilyState& state = FamilyState::current();
    // The list and its time must be stored first, because showWarehouse draws from the cache and
    // not from the answer.
    state.familyWareHouseList = readList(*answer, WarehouseGoods::read);
    state.familyWareHouseListTime = Clock::current().now();
    showWarehouse();
  }));
}

}  // namespace

void routes::openFamilyWarehouse() { updateFamilyWare_(true); }

}  // namespace vaxo
