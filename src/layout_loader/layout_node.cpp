/*
 * Reads a layout file's JSON tree into `LayoutNode` records, with defaults for what is absent and
 * numbers held within limits. `readLayoutTree` checks the root and the number of nodes first, and
 * only then does `readNode` copy the tree, one call per record. Width, height and order stay empty
 * when absent, so that later steps can tell that from a 0.
 */
#include "layout_loader/layout_node.h"

#include <algorithm>

namespace vaxo::layout {
namespace {

constexpr double kLargestNumber = 100'000;
constexpr std::size_t kMostNodes = 5000;

std::size_t countNodes(const Json& json) {
  std::size_t count = 1;
  for (const Json& child : json["children"].items()) count += countNodes(child);
  return count;
}

// A length of -5 becomes 0 and one of 250000 becomes 100000, while an absent one stays empty, for
// `LayoutNode::size` to fill in.
std::optional<float> readLength(const Options& options, std::string_view key) {
  const auto length = options.number(key);
  return length ? std::optional(saneLength(*length)) : std::nullopt;
}

LayoutNode readNode(const Json& json) {
  const Options options(json["options"]);
  return {
      .classname = json["classname"].text().value_or(""),
      .options = options,
      .children = readList(json["children"], readNode),
      .name = options.text("name", "unknow node"),
      .position = {options.number("x", 0), options.number("y", 0)},
      .anchor = {options.number("anchorPointX", 0.5), options.number("anchorPointY", 0.5)},
      .width = readLength(options, "width"),
      .height = readLength(options, "height"),
      .scale = {options.number("scaleX", 1), options.number("scaleY", 1)},
      .zOrder = options["ZOrder"].toInt(),
  };
}

}  // namespace

float saneLength(double length) {
  return static_cast<float>(std::clamp(length, 0.0, kLargestNumber));
}

std::optional<float> Options::number(std::string_view key) const {
  const auto value = json_[key].number();
  if (!value) return std::nullopt;
  // Negative values are kept, unlike in `saneLength`, as this also reads positions.
  return static_cast<float>(std::clamp(*value, -kLargestNumber, kLargestNumber));
}

int Options::integer(std::string_view key, int absent) const {
  // No limits are set here, unlike in `number`, so a caller that indexes a table must check the
  // range.
  return json_[key].toInt().value_or(absent);
}

std::string Options::text(std::string_view key, std::string absent) const {
  return json_[key].text().value_or(std::move(absent));
}

Size Options::size(std::string_view widthKey, std::string_view heightKey) const {
  return {saneLength(number(widthKey, 0)), saneLength(number(heightKey, 0))};
}

std::uint8_t Options::channel(std::string_view key, int absent) const {
  // Held in range before the cast, which would otherwise wrap 300 round to 44.
  return static_cast<std::uint8_t>(std::clamp(integer(key, absent), 0, 255));
}

Color Options::color(std::string_view prefix) const {
  const std::string key(prefix);
  return {channel(key + 'R', 255), channel(key + 'G', 255), channel(key + 'B', 255)};
}

Result<LayoutNode> readLayoutTree(const Json& root) {
  if (!root.isObject()) return failure("has no root node");
  // Counted on the JSON, before any record is made. Exactly 5000 nodes, the root included, still
  // pass.
  if (countNodes(root) > kMostNodes) return failure("has too many nodes");
  return readNode(root);
}

}  // namespace vaxo::layout
