/*
 * Fills the controls of a layout with one piece: its frame, glow, badge, icon, name, level and
 * attribute rows. Showing a piece writes the texts into the row labels, hides the empty ones, and
 * then moves the visible rows together from the place of the first.
 */
#include "app/pages/equipment/piece_views.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/equipment.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/ui/figures.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

/// The side of the frame that the glow is drawn for.
constexpr float kGlowFrameSide = 120;

// The order has to match byRow, since showAttributes uses one index for the name, the texts and
// the row node.
constexpr std::array kRowNames{"Row_Gains", "Row_Losses", "Row_Extras", "Row_God", "Row_Effects"};
using RowTexts = std::array<std::span<const std::string>, kRowNames.size()>;

// The spans point into `texts`, which therefore has to outlive the result.
RowTexts byRow(const AttributeTexts& texts) {
  return {{{&texts.gains, 1}, {&texts.losses, 1}, texts.extras, texts.god, texts.effects}};
}

}  // namespace

void showText(Label& label, std::string text) {
  // Visibility is set first, because the next line moves the text away.
  label.setVisible(!text.empty());
  label.setText(std::move(text));
}

void PieceFrame::show(const Equipment* piece, bool glowing) {
  frame_.setImage(piece ? getEquipFrame(piece->quality, piece->suit) : QUALITY_COLOR_FRAME(1));

  const int strengthlevel = piece ? piece->strengthlevel : 0;
  badge_.setVisible(strengthlevel > 0);
  if (strengthlevel > 0) badge_.setImage(EQUIPSTRENGCOUNT(strengthlevel));

  if (glowing && !glow_) {
    glow_ = &frame_.addChild(getGodEquipAction());
    // Scaled by the frame's width: a frame 90 wide shows the glow at 90 / 120 = 0.75.
    centreFigure(*glow_, frame_.size(), frame_.size().width / kGlowFrameSide);
  } else if (!glowing && glow_) {
    // Clearing the pointer along with the removal lets a later glowing piece add a new glow.
    std::exchange(glow_, nullptr)->removeFromParent();
  }
}

PieceSheet::PieceSheet(const CCSConNode& layout)
    : frame_(layout.control<Sprite>("Piece_Frame"), layout.control<Sprite>("Piece_Badge")),
      icon_(layout.control<Sprite>("Piece_Icon")),
      name_(layout.control<Label>("Piece_Name")),
      level_(layout.control<Label>("Piece_Level_zebtxwd")) {
  for (const char* name : kRowNames) appendRow(layout.control(name));
  // Kept before anything is shown, since closeGaps moves the rows and needs the original start
  // each time.
  firstRow_ = rows_.front()->position();
}

void PieceSheet::show(const Equipment& piece, bool glowing) {
  frame_.show(&piece, glowing);
  icon_.setImage(piece.getImage());
  showText(name_, strengthenedName(piece));
  level_.setText(fmt::format("{}级", piece.level));
  showAttributes(AttributeTexts(piece));
  closeGaps();
}

void PieceSheet::showAttributes(const AttributeTexts& texts) {
  const RowTexts lines = byRow(texts);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    for (std::size_t column = 0; column < lines[row].size(); ++column) {
      // A row needs at least as many children as it has texts: one each for gains and losses, four
      // for extras, two each for god and effects.
      auto& label = requireControl<Label>(rows_[row]->children().at(column).get(), kRowNames[row]);
      showText(label, lines[row][column]);
      // All four base attributes at once can be wider than the row.
      label.setScale(std::min(1.f, rows_[row]->size().width / std::max(1.f, label.size().width)));
    }
  }
}

void PieceSheet::closeGaps() {
  Vec2 next = firstRow_;
  for (Node* row : rows_) {
    // A row shows only while one of its children does, which holds for appended rows too. Hidden
    // rows take no height, so the next visible row moves up into their place.
    row->setVisible(std::ranges::any_of(row->children(), &Node::visible));
    row->setPosition(next);
    if (row->visible()) next.y -= row->size().height;
  }
}

// Works from the texts alone, so the piece needn't be shown first. A row counts as blank when its
// first text is empty, and each counts with the first row's height: a piece without losses, god
// lines and effects gives three row heights.
float PieceSheet::unusedHeight(const Equipment& piece) const {
  const AttributeTexts texts(piece);
  const auto isBlank = [](std::span<const std::string> row) { return row.front().empty(); };
  return std::ranges::count_if(byRow(texts), isBlank) * rows_.front()->size().height;
}

}  // namespace vaxo
