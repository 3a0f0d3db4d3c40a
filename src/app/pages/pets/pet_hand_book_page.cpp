// The handbook tab: every pet template, marked as got by the role's handbook record, and every
// riding certificate, marked as got when the role can use it.

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/pets/hand_book_rules.h"
#include "app/routes.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/grid_list.h"
#include "app/ui/room.h"
#include "app/ui/tab_page.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

constexpr int kMostCellsInRow = 4;

enum class HandBookList { kPets = 1, kRidings = 2 };

// Both grids are built once in the same room, and one of them is visible at a time. Each reloads
// only when the state it was last filled from has changed; otherwise a switch just swaps which one
// is visible. A grid's index is also the index into its id vector.
class PetHandBookPage : public TabPage {
 public:
  PetHandBookPage()
      : TabPage("pet_handbook_page"),
        petsQZ_(app->qz.getPetList()),
        ridingsQZ_(app->qz.getRidingList()) {
    // Sorted before the grid exists, since cells and taps find their certificate by position in
    // this vector.
    std::ranges::sort(ridingsQZ_);
    const Rect room = roomOf(*this, "Grid_Room");
    petGrid_ = &makeGrid(room, "pet_grid", [this] { return petsQZ_.size(); });
    petGrid_->setCellContentListener([this](Node& cell, int index) { fillPet(cell, index); });
    petGrid_->CELL_CLICKED_EVENT.connect(*this, [this](Node&, int index) { openPet(index); });
    ridingGrid_ = &makeGrid(room, "riding_grid", [this] { return ridingsQZ_.size(); });
    ridingGrid_->setCellContentListener([this](Node& cell, int index) { fillRiding(cell, index); });
    ridingGrid_->CELL_CLICKED_EVENT.connect(*this, [this](Node&, int index) { openRiding(index); });

    onClick(petButton_, [this] { updateUI_(HandBookList::kPets); });
    onClick(ridingButton_, [this] { updateUI_(HandBookList::kRidings); });
    onClick(control("Btn_Back"), [] { app->game_logic->ShowPage(TabId::pet_bag_page); });
    onClick(control("Btn_Lucky"), [] { app->game_logic->ShowPage(TabId::lucky_page); });
    control("Btn_Lucky").setVisible(!app->ReviewMode());
  }

  // index_ outlasts the showing, so the page comes back with the list that was open last.
  void ShowPage(bool) override { updateUI_(index_); }
  /// Fights don't change what the handbook shows; only a new showing looks again.
  void updateUI(bool) override {}

 private:
  template <class Count>
  GridList& makeGrid(Rect room, const char* name, Count count) {
    // With a design width of 120, a room of 500 gives 4 cells. A room of 1000 would give 8 and is
    // held to 4; one of 100 would give 0 and is raised to 1, which also keeps the division below
    // from dividing by zero.
    const int cells =
        std::clamp(static_cast<int>(room.width / BagGridCell::DesignWidth), 1, kMostCellsInRow);
    // The cells share the whole width: 4 in a room of 500 are 125 wide each.
    auto& grid = add<GridList>(room, Size{room.width / cells, BagGridCell::DesignHeight});
    grid.setName(name);
    grid.setNumOfCellListener([count] { return static_cast<int>(count()); });
    // Stays hidden until updateUI_ picks the list to show.
    grid.setVisible(false);
    return grid;
  }

  // A cell that is filled again keeps its content node, so nodes don't pile up while the grid
  // scrolls. The cast relies on the cell's first child being the BagGridCell that was added here.
  static BagGridCell& contentOf(Node& cell) {
    if (!cell.children().empty()) return static_cast<BagGridCell&>(*cell.children().front());
    auto& content = cell.add<BagGridCell>();
    // Centres the content: 120 in a cell of 125 leaves 2.5 on either side.
    content.setPosition({(cell.size().width - BagGridCell::DesignWidth) / 2, 0});
    return content;
  }

  void updateUI_(HandBookList list) {
    index_ = list;
    const bool pets = list == HandBookList::kPets;
    if (pets) {
      // record_ is empty before the first showing, which forces the first load; after that a
      // reload needs a changed record.
      if (!record_ || *record_ != app->player->petRecord) {
        record_ = app->player->petRecord;
        petGrid_->reload();
      }
      count_.setText(app->player->getPetGotNumStr());
    } else {
      // Counted at each showing, because the caption needs the number even when the grid stays as
      // it is.
      const auto usable = std::ranges::count_if(
          ridingsQZ_, [](int qzid) { return isCertificateUsable(*app->player, qzid); });
      if (!ridCount_ || *ridCount_ != usable) {
        ridCount_ = usable;
        ridingGrid_->reload();
      }
      count_.setText(fmt::format("图鉴:{}/{}", usable, ridingsQZ_.size()));
    }
    petGrid_->setVisible(pets);
    ridingGrid_->setVisible(!pets);
    title_.setText(pets ? "宠物图鉴" : "骑证图鉴");
    const std::string selected = ROOT_DIRECTORY + "public_070_over.png";
    const std::string other = ROOT_DIRECTORY + "public_071_up.png";
    petButton_.setAllImages(pets ? selected : other);
    ridingButton_.setAllImages(pets ? other : selected);
  }

  void fillPet(Node& cell, int index) {
    const int qzid = petsQZ_.at(index);
    BagGridCell& content = contentOf(cell);
    const PetRow* pet = app->qz.getPetInfo(qzid);
    // An id without a pet row still gets a name, from the general lookup.
    content.getLabelUI().setText(pet ? pet->NAME : app->qz.getNameByQZ(qzid));
    const bool got = app->player->chkPetGot(qzid);
    const std::string image = app->qz.getImageByQZ(qzid);
    // A pet not yet got keeps its picture, but in grey.
    got ? content.setNormalImage(image) : content.setGrayImage(image);
    content.setBanner(true, got);
  }

  void fillRiding(Node& cell, int index) {
    const int qzid = ridingsQZ_.at(index);
    const RidingPetRow* row = app->qz.getRindingInfoByQz(qzid);
    BagGridCell& content = contentOf(cell);
    // Set both ways, because a reused cell may have been hidden for an earlier id without a row.
    content.setVisible(row != nullptr);
    if (!row) return;
    content.getLabelUI().setText("骑乘证书");
    const bool usable = isCertificateUsable(*app->player, qzid);
    const std::string image = PROPERTY_BASE_PATH + row->ICONIMAGE;
    usable ? content.setNormalImage(image) : content.setGrayImage(image);
    content.setBanner(true, usable);
  }

  void openPet(int index) {
    app->playASound("click");
    const int qzid = petsQZ_.at(index);
    // Asks again at the tap whether the pet is got, instead of relying on how the cell was drawn.
    routes::openHandBookDetail(qzid, app->player->chkPetGot(qzid), /*hideMapButton=*/false);
  }

  void openRiding(int index) {
    app->playASound("click");
    const RidingPetRow* row = app->qz.getRindingInfoByQz(ridingsQZ_.at(index));
    // Matches fillRiding, which hides the content of such a cell.
    if (!row) return;
    routes::openItemIntro(
        {.name = row->NAME, .image = PROPERTY_BASE_PATH + row->ICONIMAGE, .intro = row->INFO});
  }

  std::vector<int> petsQZ_;
  std::vector<int> ridingsQZ_;
  HandBookList index_ = HandBookList::kPets;
  /// The handbook record that the pet grid shows, and the count of usable certificates that the
  /// riding grid shows.
  std::optional<std::string> record_;
  std::optional<std::ptrdiff_t> ridCount_;
  GridList* petGrid_ = nullptr;
  GridList* ridingGrid_ = nullptr;
  Label& title_ = control<Label>("HandBook_Title_zebtxwd");
  // One label serves both lists, so updateUI_ writes it at each switch, even when no grid reloads.
  Label& count_ = control<Label>("HandBook_Count");
  Button& petButton_ = control<Button>("Btn_Pets");
  Button& ridingButton_ = control<Button>("Btn_Ridings");
};

}  // namespace

std::unique_ptr<TabPage> routes::makePetHandBookPage() {
  return std::make_unique<PetHandBookPage>();
}

}  // namespace vaxo
