/*
 * Shows the role's bag as a tab with two grids, one for unworn pieces and one for items, with one
 * of them visible at a time. Both are the same BagGrid, told by three functions how to list, fill
 * and open its things. updateUI() drives everything: it updates the grids, then the volume text,
 * then the reminder dots, which compare the present counts with stored ones. The grids keep only
 * guids, and each cell looks its thing up again when it is filled.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/dialogs/bag_expansion.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/bag_rules.h"
#include "app/pages/equipment/equipment_info_page.h"
#include "app/pages/equipment/equipment_one_key_sell_page.h"
#include "app/progress_marks.h"
#include "app/routes.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/grid_list.h"
#include "app/ui/room.h"
#include "engine/native/device.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kMostCellsInRow = 4;

/// A grid of the things in one of the role's bags.
class BagGrid {
 public:
  struct Kind {
    std::vector<Guid> (*list)(const Player&);
    void (*fill)(BagGridCell&, const Guid&);
    void (*open)(const Guid&);
  };

  /// It takes the height of `room`, and the width of the screen less a margin.
  BagGrid(Node& page, Rect room, const char* name, Kind kind) : kind_(kind) {
    // The margin is wider on everything but an iPad, and the view below leaves it free on both
    // sides.
    const float sideOffset = std::string_view(device::kModel) == "ipad" ? 24 : 54;
    const float screenWidth = canvasSize().width;
    // The cast drops a column that would fit only in part. On a screen 640 wide with a margin of
    // 54, cells 150 wide would give 586 / 150, so 3 columns; a wide screen stops at 4.
    const int cells = std::min(
        kMostCellsInRow, static_cast<int>((screenWidth - sideOffset) / BagGridCell::DesignWidth));
    const Rect view{sideOffset, room.y, screenWidth - 2 * sideOffset, room.height};

    grid_ = &page.add<GridList>(view, Size{view.width / cells, BagGridCell::DesignHeight});
    grid_->setName(name);
    // The listeners hold this and read guids_ when called, so a BagGrid must stay at the address
    // where it was built, as a member of the page does.
    grid_->setNumOfCellListener([this] { return static_cast<int>(guids_.size()); });
    grid_->setCellContentListener(
        [this](Node& cell, int index) { kind_.fill(contentOf(cell), guids_[index]); });
    grid_->CELL_CLICKED_EVENT.connect(page, [this](Node&, int index) {
      app->playASound("click");
      kind_.open(guids_[index]);
    });
  }

  /// Only a grid on show follows the player's data.
  void update(bool shown) {
    grid_->setVisible(shown);
    const std::int64_t version = app->game_logic->data_version();
    // A hidden grid returns before the exchange, so it doesn't record the version it skipped. If
    // it last loaded version 7 and the data reaches 8 while it is hidden, the next update that
    // shows it still sees 7 against 8 and reloads.
    if (!shown || std::exchange(dataVersion_, version) == version) return;
    guids_ = kind_.list(*app->player);
    // Fights end while the player browses, and must not throw the grid back to its top.
    grid_->reload(ListView::Position::kKeep);
  }

 private:
  // List cells are reused: the content is added once and afterwards found as the first child, so
  // nothing else may be put in front of it. The cast depends on that.
  static BagGridCell& contentOf(Node& cell) {
    if (!cell.children().empty()) return static_cast<BagGridCell&>(*cell.children().front());
    auto& content = cell.add<BagGridCell>();
    const float CELL_MARGIN = (cell.size().width - BagGridCell::DesignWidth) / 2;
    content.setPosition({CELL_MARGIN, 0});
    return content;
  }

  Kind kind_;
  GridList* grid_;
  std::vector<Guid> guids_;
  std::int64_t dataVersion_ = -1;
};

void fillPieceCell(BagGridCell& cell, const Guid& guid) {
  // A guid can outlast its piece until the next reload, so a missing one leaves the cell as it is.
  if (const Equipment* piece = app->player->equips.find(guid)) cell.refresh(*piece);
}

void fillItemCell(BagGridCell& cell, const Guid& guid) {
  const Property* item = app->player->props.find(guid);
  if (!item) return;
  cell.setNormalImage(item->getImage());
  cell.getLabelUI().setText(item->name);
  cell.setCount(item->count);
}

void gridClickedHandler(const Guid& piece) { openEquipmentInfo(piece); }

void propGridClickedHandler(const Guid& guid) {
  const Property* item = app->player->props.find(guid);
  if (!item) return;
  if (isExchangeable(*app->player, item->QZID)) {
    routes::openItemExchange(item->QZID);
  } else {
    routes::openItemInfo(item->QZID);
  }
}

/// The bag tab: the pieces that the role doesn't wear, or its items.
class EquipmentBagPage : public TabPage {
 public:
  EquipmentBagPage() : TabPage("equipment_bag_page") {
    onClick(equipmentButton_, [this] { changeGridType(BagType::kEquipment); });
    onClick(itemButton_, [this] { changeGridType(BagType::kItems); });
    onClick(control("Btn_Expand"), offerBagPlaces);
    onClick(control("Btn_OneKeySell"), openOneKeySell);
    markSelected();
  }

  void updateUI(bool) override {
    const BagInfo bag = app->player->getEquipBagInfo();
    const int itemCount = static_cast<int>(listBagItems(*app->player).size());
    const bool showsEquipment = bagType_ == BagType::kEquipment;

    equipGrid_.update(showsEquipment);
    propGrid_.update(!showsEquipment);
    volume_.setText(showsEquipment ? fmt::format("容量: {}/{}", bag.used, bag.slots) : "容量: --");
    if (showsEquipment) {
      fullTip_.setVisible(bag.slots <= bag.used);
      rememberPieces(bag.used);
    } else {
      rememberItems(itemCount);
    }

    // Runs after the visible list's count has been stored but before the hidden list's, which
    // updateReminder() overwrites.
    app->game_logic->main_scene().updataEquipBagReminder();
    updateReminder(bag, itemCount);
  }

 private:
  enum class BagType { kEquipment, kItems };

  static void rememberPieces(int count) {
    if (getBagEquipCount() != count) setBagEquipCount(count);
  }

  static void rememberItems(int count) {
    if (getPropCount() != count) setPropCount(count);
  }

  /// A list's dot marks growth since the tab's last refresh.
  void updateReminder(BagInfo bag, int itemCount) {
    expandDot_.setVisible(bag.slots <= bag.used);
    // The comparison must come before the new count is stored. With 10 items stored and 12 now,
    // the dot shows and 12 is stored, so the next refresh with 12 clears it. The visible list's
    // count was stored by updateUI() already, so its own dot stays off.
    itemDot_.setVisible(getPropCount() < itemCount);
    rememberItems(itemCount);
    equipmentDot_.setVisible(getBagEquipCount() < bag.used);
    rememberPieces(bag.used);
  }

  void changeGridType(BagType type) {
    // The exchange yields the former type, so pressing the selected list's button again does
    // nothing.
    if (std::exchange(bagType_, type) == type) return;
    markSelected();
    title_.setText(type == BagType::kEquipment ? "装备背包" : "道具背包");
    updateUI(false);
  }

  void markSelected() {
    const auto image = [this](BagType type) {
      return ROOT_DIRECTORY + (type == bagType_ ? "public_070_over.png" : "public_071_up.png");
    };
    equipmentButton_.setAllImages(image(BagType::kEquipment));
    itemButton_.setAllImages(image(BagType::kItems));
  }

  BagType bagType_ = BagType::kEquipment;
  Label& title_ = control<Label>("Bag_Title_zebtxwd");
  Label& volume_ = control<Label>("Bag_Volume");
  Node& fullTip_ = control("Bag_Full_Tip");
  Button& equipmentButton_ = control<Button>("Btn_Equipment_List");
  Button& itemButton_ = control<Button>("Btn_Item_List");
  Node& equipmentDot_ = control("Btn_Equipment_List_Dot");
  Node& itemDot_ = control("Btn_Item_List_Dot");
  Node& expandDot_ = control("Btn_Expand_Dot");

  // Must be declared before the two grids, because members are initialised in this order and both
  // take their height from it.
  const Rect room_ = roomOf(*this, "Grid_Room");
  BagGrid equipGrid_{
      *this, room_, "equip_grid", {listBagPieces, fillPieceCell, gridClickedHandler}};
  BagGrid propGrid_{
      *this, room_, "prop_grid", {listBagItems, fillItemCell, propGridClickedHandler}};
};

}  // namespace

std::unique_ptr<TabPage> routes::makeEquipmentBagPage() {
  return std::make_unique<EquipmentBagPage>();
}

}  // namespace vaxo
