// Trading a stack of pet pieces for the pet that they make up, for the first six kinds of the
// pet-piece table.

#include <algorithm>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/bag_grid_cell.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

// Panel names run from Panel_Piece1 to Panel_Piece6, one for each row. A table with fewer rows
// uses just the first panels.
constexpr std::size_t kPanels = 6;
/// The page below stays fully visible.
constexpr std::uint8_t kClear = 0;

// Row k of `rows_`, cell k of `cells_` and panel "Panel_Piece{k + 1}" belong together. The
// constructor sets up that pairing, updateUI_() fills the cells, a touch selects a row, and
// Btn_Exchange trades the selected one.
class PetPiecesExchangePage : public CCSNode {
 public:
  PetPiecesExchangePage() : CCSNode("petpiece_exchange_page", kClear) {
    closeButton("Btn_Back");
    onClick(control("Btn_Exchange"), [this] { exchange(); });
    const auto& table = app->qz.petPieceTable();
    // The smaller of the two sizes keeps the end of the copied range inside the table: a table of
    // four rows gives four, not six.
    rows_.assign(table.begin(), table.begin() + std::min(kPanels, table.size()));
    for (std::size_t k = 0; k < rows_.size(); ++k) {
      Node& panel = this->panel(k);
      panel.setTouchEnabled(true);
      panel.onTouchDown([this, k] {
        app->playASound("click");
        select(k);
      });
      auto& cell = control(panel, "Panel_Cell").add<BagGridCell>();
      cells_.push_back(&cell);
    }
  }

  // Fills the cells and shows their panels, then selects the first row, even if another one was
  // selected before.
  void updateUI_() override {
    for (std::size_t k = 0; k < rows_.size(); ++k) {
      const int piece = rows_[k].inqzid;
      cells_[k]->setNormalImage(app->qz.getImageByQZ(piece));
      cells_[k]->getLabelUI().setText(app->qz.getNameByQZ(piece));
      refreshCount(k);
      panel(k).setVisible(true);
    }
    if (!rows_.empty()) select(0);
  }

 private:
  Node& panel(std::size_t k) const { return control(fmt::format("Panel_Piece{}", k + 1)); }
  static Node& control(Node& panel, std::string_view name) { return controlIn(panel, name); }
  using CCSNode::control;

  void refreshCount(std::size_t k) {
    // A count below zero is shown as 0.
    cells_[k]->setCount(
        std::max<std::int64_t>(app->player->getProertyNumByQZID(rows_[k].inqzid), 0));
  }

  void select(std::size_t k) {
    // An empty optional never equals an index, so the first selection goes through, while touching
    // the selected row again changes nothing.
    if (exchangeCount_ == k) return;
    exchangeCount_ = k;
    for (std::size_t other = 0; other < rows_.size(); ++other) {
      control(panel(other), "Image_Light").setVisible(other == k);
    }
    const PetPieceRow& row = rows_[k];
    const std::string pet = app->qz.getNameByQZ(row.outqzid);
    control<Sprite>("Image_Pet").setImage(app->qz.getImageByQZ(row.outqzid));
    control<Label>("Label_PetName").setText(pet);
    control<Label>("Label_Title").setText(pet + "兑换");
    control<Label>("Label_Intro")
        .setText(fmt::format("{}个{}可兑换最低成长为4A的{}宠物一只！", row.needcount,
                             app->qz.getNameByQZ(row.inqzid), pet));
  }

  void exchange() {
    if (!exchangeCount_) return;
    const PetPieceRow row = rows_[*exchangeCount_];
    const std::string piece = app->qz.getNameByQZ(row.inqzid);
    // Owning exactly `needcount` is enough: at a price of 50 pieces, 49 are refused and 50 go on
    // to the question.
    if (app->player->getProertyNumByQZID(row.inqzid) < row.needcount) {
      return app->showNotic(fmt::format("您的{}不够啊!", piece));
    }
    const std::string question = fmt::format("您是否确认花费【{}】x{} 来兑换 【{}】x1 ?", piece,
                                             row.needcount, app->qz.getNameByQZ(row.outqzid));
    // `exc` is copied into the callback, so a confirmed trade is the one that the question named,
    // whatever is selected by then.
    confirm(*this, question, [this, exc = row.exc] {
      app->player->callExcByName(
          exc, whileAlive([this](const Result<Rewards>& got) {
            // After an error the counts stay as they are, and the role isn't fetched again.
            if (!got) return app->showNotic(got.error());
            std::vector<NoticeLine> lines{{"兑换成功!!!", NoticeColor::YELLOW}};
            for (const RewardEntry& reward : *got) {
              lines.push_back(
                  {fmt::format("你获得了 {} X {}!", app->qz.getNameByQZ(reward.QZID), reward.COUNT),
                   NoticeColor::YELLOW});
            }
            app->showArrNotic(lines);
            // Every count may have changed, so all are read again from the new role.
            app->game_logic->refreshRoleData(whileAlive([this](const Result<>&) {
              // The outcome of the fetch isn't looked at. The counts come from what the player
              // holds by then, and the selection stays.
              for (std::size_t k = 0; k < rows_.size(); ++k) refreshCount(k);
            }));
          }));
    });
  }

  std::vector<PetPieceRow> rows_;
  std::vector<BagGridCell*> cells_;
  /// The selected row, from 0.
  std::optional<std::size_t> exchangeCount_;
};

}  // namespace

void routes::openPetPiecesExchange() { showNewPage<PetPiecesExchangePage>(); }

}  // namespace vaxo
