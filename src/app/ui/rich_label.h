#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/config/config.h"
#include "app/config/rich_markup.h"
#include "engine/scene/node.h"

namespace vaxo {

struct RichLabelOptions {
  RichMarkup text;
  std::string fontName = CSFONT;
  float fontSize = 30;
  Color fontColor = kWhite;
  /// Rows wrap at this width, unless it is 0.
  Size dimensions;
};

/// Shows markup, wrapped character by character. It is anchored at its top left and is as large as
/// what it shows.
class RichLabel : public Node {
 public:
  static std::unique_ptr<RichLabel> create(RichLabelOptions options = {});
  explicit RichLabel(RichLabelOptions options = {});

  void setLabelString(std::string_view markup);
  void setDimensions(Size dimensions);

  /// The widest row's width, and the height of all rows.
  Size getLabelSize() const { return size(); }
  int maxRow() const { return static_cast<int>(rows_.size()); }

  NodeContent content() const override;

 protected:
  void draw(const Painter& painter) const override;

 private:
  /// An image, or neighbouring characters of one run, which are drawn at once.
  struct Piece {
    std::size_t run = 0;
    std::u32string text;
    float left = 0;
    Size size;
    /// That of a text is made when it first comes into view.
    mutable TexturePtr texture;
  };

  struct Row {
    std::vector<Piece> pieces;
    Size size;
  };

  void layOut();
  void append(Piece piece);
  void drawPiece(const Painter& painter, const Piece& piece, float middle) const;

  TextStyle defaults_;
  float wrapWidth_;
  RichMarkup markup_;
  std::vector<RichRun> runs_;
  std::vector<Row> rows_;
};

}  // namespace vaxo
