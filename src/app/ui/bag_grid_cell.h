#pragma once

#include <cstdint>
#include <string>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Equipment;
class Label;
class Sprite;

/// The shared item cell: an icon in a quality frame, with its label and marks.
class BagGridCell : public CCSConNode {
 public:
  static constexpr int CONTENT_TAG = 151;
  static constexpr float DesignWidth = 120;
  static constexpr float DesignHeight = 145;

  BagGridCell();

  void refresh(const Equipment& piece);
  /// The handbook's banner, which says whether the pet has been caught.
  void setBanner(bool visible, bool got = false);
  void setNormalImage(const std::string& image);
  void setGrayImage(const std::string& image);
  void setCount(std::int64_t count);

  Sprite& getImageUI() const { return equipIcon_; }
  Label& getLabelUI() const { return label_; }
  Sprite& border() const { return border_; }

 private:
  Label& label_;
  Sprite& equipIcon_;
  Sprite& border_;
  Sprite& banner_;
  Label& count_;
  Node& tipslock_;
  Sprite& strengthenlevel_;
};

}  // namespace vaxo
