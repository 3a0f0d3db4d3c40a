#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo::layout {

/// An object of a layout file. A value of the wrong kind counts as absent, and numbers are held
/// within what a screen could need.
class Options {
 public:
  Options() = default;
  explicit Options(Json json) : json_(std::move(json)) {}

  Json operator[](std::string_view key) const { return json_[key]; }
  bool flag(std::string_view key) const { return json_[key].flag(); }
  std::optional<float> number(std::string_view key) const;
  float number(std::string_view key, float absent) const { return number(key).value_or(absent); }
  int integer(std::string_view key, int absent) const;
  std::string text(std::string_view key, std::string absent = "") const;
  /// Never negative.
  Size size(std::string_view widthKey, std::string_view heightKey) const;
  /// From the keys `prefix` + "R", "G" and "B", each 255 when absent.
  Color color(std::string_view prefix) const;
  /// A value of 0 to 255.
  std::uint8_t channel(std::string_view key, int absent) const;

 private:
  Json json_;
};

/// One record of a layout file. The fields beside `options` are those that loading works out anew.
struct LayoutNode {
  std::string classname;
  Options options;
  std::vector<LayoutNode> children;

  std::string name;
  /// Of the anchor, from the parent's anchor.
  Vec2 position;
  Vec2 anchor;
  std::optional<float> width;
  std::optional<float> height;
  Vec2 scale;
  std::optional<int> zOrder;
  /// The child layout has dealt with it.
  bool posFixed_ = false;

  /// A side that the file leaves out is taken from `natural`.
  Size size(Size natural = {}) const {
    return {width.value_or(natural.width), height.value_or(natural.height)};
  }
};

/// Holds a length within what a screen could need.
float saneLength(double length);

/// The records of a file's root and all below it. Fails without a root, or with absurdly many.
Result<LayoutNode> readLayoutTree(const Json& root);

}  // namespace vaxo::layout
