#pragma once

#include <string>
#include <vector>

#include "app/ui/ccs_con_node.h"

/// The parts of a layout that show one piece.
namespace vaxo {

class Equipment;
class Label;
class Sprite;
struct AttributeTexts;

/// Hides a label that has nothing to say.
void showText(Label& label, std::string text);

/// The quality frame around a piece's icon, with the god glow and the strengthening badge.
class PieceFrame {
 public:
  PieceFrame(Sprite& frame, Sprite& badge) : frame_(frame), badge_(badge) {}

  /// Without a piece it is the frame of an empty slot.
  void show(const Equipment* piece, bool glowing);

 private:
  Sprite& frame_;
  Sprite& badge_;
  Node* glow_ = nullptr;
};

/// A piece's icon, name and attributes, as in layouts/equipment/piece.libsonnet.
class PieceSheet {
 public:
  explicit PieceSheet(const CCSConNode& layout);

  void show(const Equipment& piece, bool glowing);

  /// Lets a further row of the layout follow the attribute rows.
  void appendRow(Node& row) { rows_.push_back(&row); }
  /// How much higher the attribute rows end for this piece than they do in the layout.
  float unusedHeight(const Equipment& piece) const;

 private:
  void showAttributes(const AttributeTexts& texts);
  void closeGaps();

  PieceFrame frame_;
  Sprite& icon_;
  Label& name_;
  Label& level_;
  /// Each holds the labels of one line.
  std::vector<Node*> rows_;
  Vec2 firstRow_;
};

}  // namespace vaxo
