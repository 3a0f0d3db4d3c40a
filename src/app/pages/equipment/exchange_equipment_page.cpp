/*
 * Lists candidate pieces, best first, beside the current one and hands the chosen GUID to the
 * caller's listener. The page keeps GUIDs only and looks the pieces up at each use, because a
 * refresh of the model may remove them. On dataChanged the lost GUIDs are dropped before the list
 * is measured and filled again. Wearing and inheriting share the page: inheriting changes the
 * button's title and skips the check on whether the role may wear the piece.
 */
#include "app/pages/equipment/exchange_equipment_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/role_hints.h"
#include "app/pages/equipment/equipment_guide.h"
#include "app/pages/equipment/piece_views.h"
#include "app/ui/ccs_node.h"
#include "app/ui/guide_mask.h"
#include "app/ui/room.h"
#include "engine/core/numbers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

// Caps the text alone: a piece of god level 12 reads as 10.
constexpr int kHighestGodLevelShown = 10;
constexpr float kGapUnderHead = 8;

/// A card that is just high enough for its piece's attributes.
class PieceRow : public CCSConNode {
 public:
  PieceRow() : CCSConNode("exchange_equipment_item") {}

  Button& button() const { return button_; }
  const Guid& guid() const { return guid_; }

  void setCurrent(bool current) {
    button_.setVisible(!current);
    control("Current_Mark").setVisible(current);
  }

  // Depends only on the piece passed in, not on the one shown, so a single row can measure all the
  // others.
  Size sizeFor(const Equipment& piece) const {
    return {layoutSize().width, layoutSize().height - sheet_.unusedHeight(piece)};
  }

  void show(const Equipment& piece) {
    // Kept for the button, whose callback asks for the GUID at the tap; a reused card thus answers
    // for the piece it shows now.
    guid_ = piece.id;
    sheet_.show(piece, piece.glevel > 0);
    slot_.setText(fmt::format("位置 :{}", EQUIPPOS(piece.position)));
    baseScore_.setText("装备基础评分 :" + numberText(piece.combateffectiveness));
    addedScore_.setText("装备额外评分 :" + numberText(piece.addedeffectiveness));
    const int godLevel = std::min(piece.glevel, kHighestGodLevelShown);
    showText(godLevel_, godLevel > 0 ? fmt::format("神器 {}级", godLevel) : "");

    setSize(sizeFor(piece));
    // With a layout 200 high and 40 unused, the row is 160 high and cut is 40. The card shrinks by
    // 40 and the root moves down by 40, which keeps the top edges aligned.
    const float cut = layoutSize().height - size().height;
    card_.setSize({fullCard_.width, fullCard_.height - cut});
    rootNode().setPosition({0, -cut});
  }

 private:
  PieceSheet sheet_{*this};
  Label& slot_ = control<Label>("Piece_Slot");
  Label& baseScore_ = control<Label>("Piece_Base_Score");
  Label& addedScore_ = control<Label>("Piece_Added_Score");
  Label& godLevel_ = control<Label>("Piece_God_Level");
  Button& button_ = control<Button>("Btn_Choose");
  Node& card_ = control("Card");
  // Taken before any piece is shown. Measuring the card later would add up the cuts of successive
  // pieces.
  const Size fullCard_ = card_.size();
  Guid guid_;
};

class ExchangeEquipmentPage : public CCSNode {
 public:
  explicit ExchangeEquipmentPage(PiecePickerOptions options)
      : CCSNode("exchange_equipment_page"),
        current_(options.current ? options.current->id : Guid()),
        listener_(std::move(options.listener)),
        isInherit_(options.isInherit) {
    // Sorts by falling score; the sort is stable, so pieces of equal score keep the caller's
    // order. It must precede the copying of GUIDs, as the order isn't restored later.
    std::ranges::stable_sort(options.items, std::greater(),
                             [](const Equipment* piece) { return scoreOf(*piece); });
    for (const Equipment* piece : options.items) items_.push_back(piece->id);

    head_.setCurrent(true);
    list_.setDelegate({
        .rowCount = [this] { return static_cast<int>(items_.size()); },
        .rowSize = [this](int index) { return head_.sizeFor(*pieceAt(index)); },
        .fillRow = [this](Node& row, int index) { fillRow(row, index); },
    });
    onClick(control("Btn_Back"), [this] { close(); });
    app->game_logic->dataChanged.connect(*this, [this] { followModel(); });
  }

  void updateUI_() override {
    const Equipment* current = app->player->equips.find(current_);
    head_.setVisible(current != nullptr);
    // In a room 600 high, a head of 160 leaves the list 600 - 160 - 8 = 432. Without a current
    // piece the list gets the whole room.
    float listHeight = room_.height;
    if (current) {
      head_.show(*current);
      head_.setPosition({room_.x, room_.top() - head_.size().height});
      listHeight -= head_.size().height + kGapUnderHead;
    }
    list_.setSize({room_.width, listHeight});
    list_.reload(ListView::Position::kKeep);
    control("Empty_Hint").setVisible(items_.empty());
  }

 protected:
  void onShown() override {
    // The first row is the best piece because of the sort. An empty list has no row to point at,
    // so the guide ends.
    if (Node* best = list_.item(0)) {
      guideTo(GuideKind::kNewUser, cardIn(*best).button().worldRect(), "exchange_attackEquip");
    } else {
      endGuide(GuideKind::kNewUser);
    }
  }

 private:
  // Null once the piece has left the model. The rowSize callback dereferences the result, so
  // items_ must be purged before each reload.
  const Equipment* pieceAt(int index) const { return app->player->equips.find(items_[index]); }

  // A row gets its card the first time and keeps it when reused, so the tap is connected only
  // once. The card must stay the row's first child for the cast to hold.
  PieceRow& cardIn(Node& row) {
    if (!row.children().empty()) return static_cast<PieceRow&>(*row.children().front());
    auto& card = row.add<PieceRow>();
    card.setCurrent(false);
    if (isInherit_) card.button().setTitle("继承装备");
    onClick(card.button(), [this, &card] { choose(card.guid()); });
    return card;
  }

  void fillRow(Node& row, int index) {
    if (const Equipment* piece = pieceAt(index)) cardIn(row).show(*piece);
  }

  void followModel() {
    const auto isGone = [](const Guid& guid) { return !app->player->equips.contains(guid); };
    // Closes only when this change took the last piece. A picker that was opened with no pieces
    // stays open and shows its hint.
    if (std::erase_if(items_, isGone) > 0 && items_.empty()) close();
    updateUI_();
  }

  // The GUID is taken by value: the card's own copy could change or vanish while the listener runs
  // or the page closes.
  void choose(Guid guid) {
    const Equipment* piece = app->player->equips.find(guid);
    if (!piece) return;
    if (isInherit_ || mayWear(*app->player, *piece)) {
      listener_(guid, app->player->isWorn(guid));
      close();
    } else {
      app->showNotic(kTooHighToWear);
    }

    // Reached after a refusal as well as a choice. The page may have been closed above, so nothing
    // here touches its members.
    if (app->guidType != GuideKind::kNewUser) return;
    app->showLast = false;
    guideOnFromEquipment();
  }

  /// Every one is in the player's bag at each reload.
  std::vector<Guid> items_;
  Guid current_;
  std::function<void(const Guid&, bool)> listener_;
  bool isInherit_;

  // Must stay declared before list_, which is built from it.
  const Rect room_ = roomOf(*this, "List_Room");
  /// Shown or not, it also measures the list's rows.
  PieceRow& head_ = add<PieceRow>();
  ListView& list_ = add<ListView>(room_, ScrollDirection::kVertical);
};

}  // namespace

void openPiecePicker(const PiecePickerOptions& options) {
  showNewPage<ExchangeEquipmentPage>(options);
}

// The picker's second argument, whether the piece is worn already, is ignored here.
void pickPieceToWear(std::vector<const Equipment*> items, const Equipment* current) {
  const auto putOn = [](const Guid& piece, bool) { app->player->changeEquipment(piece); };
  openPiecePicker({.items = std::move(items), .current = current, .listener = putOn});
}

}  // namespace vaxo
