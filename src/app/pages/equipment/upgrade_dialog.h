#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/target.h"
#include "app/pages/equipment/piece_views.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"

namespace vaxo {

class Equipment;
class Player;

/// The base of the dialogs that the detail dialog opens to upgrade its piece. They show the piece
/// in a head of the layout (see piece.libsonnet), follow the model, close once the role has lost
/// the piece, and lead to the shop.
class PieceUpgradeDialog : public CCSNode {
 public:
  PieceUpgradeDialog(std::string_view layoutKey, std::uint8_t opacity, routes::PieceUpgrade piece);

  /// Shows the piece as the model has it now.
  void updateUI_() override;

 protected:
  /// The piece in the current model; null once the role has lost it.
  const Equipment* piece() const;
  const Guid& pieceGuid() const { return piece_.guid; }
  bool openedOnWornPiece() const { return piece_.worn; }

  /// The icon, frame, badge, name and level.
  void showHead(const Equipment& piece);
  /// Redraws the detail dialog below. It may be kept and called once this dialog has gone.
  Callback detailRefresher() const;
  /// Closes this dialog and the detail dialog, and shows the shop.
  void goToShop();
  /// Asks whether to buy in the shop what is short, as in "［石币］".
  void offerShop(std::string_view bracketedName);

  /// The model was patched or replaced while the piece is still there. Nothing happens by default.
  virtual void onModelChanged(const Equipment&) {}

 private:
  routes::PieceUpgrade piece_;
  PieceFrame frame_;
  Sprite& icon_;
  Label& name_;
  Label& level_;
};

/// A local patch goes to the model that sent the request. When that has been replaced meanwhile,
/// or the growth task is not yet counted, the role is fetched again so that both are current.
/// Fills the labels with the lines in order, and hides those left over.
void showLines(std::span<Label* const> labels, const std::vector<std::string>& lines);

void refetchUnlessCounted(const std::shared_ptr<Player>& sender, int task);

}  // namespace vaxo
