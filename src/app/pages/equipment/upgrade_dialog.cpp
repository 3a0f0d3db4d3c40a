/*
 * Gives the upgrade dialogs their shared behaviour: the piece's head, following the model, and the
 * way to the shop. The dialog keeps the piece's guid and looks the piece up again for each update,
 * so a replaced model is picked up. A change of data leads to onModelChanged, or to closing when
 * the piece is not found.
 */
#include "app/pages/equipment/upgrade_dialog.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/pages/equipment/upgrade_texts.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {

PieceUpgradeDialog::PieceUpgradeDialog(std::string_view layoutKey, std::uint8_t opacity,
                                       routes::PieceUpgrade piece)
    : CCSNode(layoutKey, opacity),
      piece_(std::move(piece)),
      frame_(control<Sprite>("Piece_Frame"), control<Sprite>("Piece_Badge")),
      icon_(control<Sprite>("Piece_Icon")),
      name_(control<Label>("Piece_Name")),
      level_(control<Label>("Piece_Level_zebtxwd")) {
  closeButton("Btn_Back");
  app->game_logic->dataChanged.connect(*this, [this] {
    if (isClosed()) return;
    // The constructor's parameter hides the method of the same name, hence the explicit this.
    if (const Equipment* current = this->piece()) return onModelChanged(*current);
    close();
  });
}

// Unlike the dataChanged handler, this leaves the dialog open when the piece is missing.
void PieceUpgradeDialog::updateUI_() {
  if (isClosed()) return;
  if (const Equipment* current = piece()) onModelChanged(*current);
}

const Equipment* PieceUpgradeDialog::piece() const { return app->player->equips.find(piece_.guid); }

void PieceUpgradeDialog::showHead(const Equipment& piece) {
  frame_.show(&piece, false);
  icon_.setImage(piece.getImage());
  name_.setText(strengthenedName(piece));
  level_.setText(fmt::format("{}级", piece.level));
}

// Copies the callback instead of capturing this, so the result does not depend on the dialog's
// lifetime. An empty callback is skipped.
Callback PieceUpgradeDialog::detailRefresher() const {
  return [refresh = piece_.refreshDetail] {
    if (refresh) refresh();
  };
}

// piece_ is still read after close(), so the object must outlast that call.
void PieceUpgradeDialog::goToShop() {
  close();
  if (piece_.closeDetail) piece_.closeDetail();
  app->game_logic->ShowPage(TabId::shop_page);
}

void PieceUpgradeDialog::offerShop(std::string_view bracketedName) {
  confirm(*this, shortageQuestion(bracketedName), [this] { goToShop(); });
}

// Lines beyond the number of labels are dropped, and labels beyond the lines get an empty text.
void showLines(std::span<Label* const> labels, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    showText(*labels[i], i < lines.size() ? lines[i] : std::string());
  }
}

// Compares the player objects by identity. The task is checked on the sender only if it is still
// the current player; otherwise the fetch happens at once.
void refetchUnlessCounted(const std::shared_ptr<Player>& sender, int task) {
  if (sender != app->player || !sender->chkQzExistCount(task)) app->game_logic->refreshRoleData();
}

}  // namespace vaxo
