#pragma once

#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/scene/node.h"

namespace vaxo {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kCenter, kBottom };

/// Text in one style, anchored at its centre. It is as large as its text unless it has an area.
class Label : public Node {
 public:
  explicit Label(std::string text = "", TextStyle style = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);

  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  void setColor(Color color);
  void setOutline(float width, Color color = kBlack);

  /// The box that the text wraps and is aligned in. A side of 0 follows the text; text that is
  /// higher than the box overflows it.
  Size area() const { return area_; }
  void setArea(Size area);
  void setSize(Size size) override { setArea(size); }
  void setAlignment(HAlign horizontal, VAlign vertical = VAlign::kTop);

  NodeContent content() const override { return {.kind = "Label", .text = text_}; }

 protected:
  void draw(const Painter& painter) const override;

 private:
  struct Line {
    std::u32string text;
    float width = 0;
    /// Made when the line first comes into view.
    mutable TexturePtr texture;
  };

  void layOut();

  std::string text_;
  TextStyle style_;
  Size area_;
  HAlign horizontal_ = HAlign::kLeft;
  VAlign vertical_ = VAlign::kTop;
  std::vector<Line> lines_;
  Size textSize_;
};

}  // namespace vaxo
