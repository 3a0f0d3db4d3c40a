/*
 * Turns the relative sizes and positions of layout records into plain numbers, written back into
 * the records. One pass goes from the root down, so that a percentage is taken of a parent whose
 * own size is already settled. The other handles one panel's children once the panel's size is
 * known, and moves each child's anchor by gravity, by the panel's edges or by a sibling. Siblings
 * can hang on one another, so a reference is placed before the child that needs it, and
 * `posFixed_` marks those dealt with. An alignment that can't be followed leaves the position
 * alone and logs a warning.
 */
#include "layout_loader/child_layout.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace vaxo::layout {
namespace {

using Children = std::vector<LayoutNode>;

constexpr int kAbsolute = 0;
constexpr int kPercent = 1;
/// Keeps children above the slices of a nine-slice parent.
constexpr int kAboveNineSlice = 3;

enum LayoutType { kAsGiven = 0, kLinear = 1, kRelative = 2 };

/// Where a child stands against a reference on one axis, from left to right or from bottom to top.
enum Side { kBefore, kLow, kMiddle, kHigh, kAfter, kUnchanged };

struct Placement {
  Side x;
  Side y;
};

/// By `gravity`, from 1.
constexpr std::array<Placement, 6> kGravities{{
    {kLow, kUnchanged},
    {kUnchanged, kHigh},
    {kHigh, kUnchanged},
    {kUnchanged, kLow},
    {kUnchanged, kMiddle},
    {kMiddle, kUnchanged},
}};

/// By `align`, from 1.
constexpr std::array<Placement, 21> kAlignments{{
    // clang-format off
    {kLow, kHigh},    {kMiddle, kHigh},   {kHigh, kHigh},    // Along the panel's top,
    {kLow, kMiddle},  {kMiddle, kMiddle}, {kHigh, kMiddle},  // its middle
    {kLow, kLow},     {kMiddle, kLow},    {kHigh, kLow},     // and its bottom.
    {kLow, kAfter},   {kMiddle, kAfter},  {kHigh, kAfter},   // Above a sibling,
    {kBefore, kHigh}, {kBefore, kMiddle}, {kBefore, kLow},   // left of it,
    {kAfter, kHigh},  {kAfter, kMiddle},  {kAfter, kLow},    // right of it
    {kLow, kBefore},  {kMiddle, kBefore}, {kHigh, kBefore},  // and below it.
    // clang-format on
}};
// Alignments 1 to 9 refer to the panel and 10 to 21 to a sibling, so this must change along with
// the rows of `kAlignments`.
constexpr int kFirstSiblingAlignment = 10;

struct Span {
  float start;
  float length;
};

/// Each pushes the child away from the low or the high edge.
struct Margins {
  float low = 0;
  float high = 0;
};

/// Where the child's low edge goes; nothing when it stays.
std::optional<float> lowEdge(Side side, Span reference, float length, Margins margins) {
  // With a reference from 100 to 150, a child 20 long and margins of 5, the low edge goes to 75
  // before it, 105 at its low end, 125 at its high end and 155 after it. In the middle it goes to
  // 115, as margins don't count there.
  const float end = reference.start + reference.length;
  switch (side) {
    case kBefore:
      return reference.start - length - margins.high;
    case kLow:
      return reference.start + margins.low;
    case kMiddle:
      return reference.start + (reference.length - length) / 2;
    case kHigh:
      return end - length - margins.high;
    case kAfter:
      return end + margins.low;
    case kUnchanged:
      break;
  }
  return std::nullopt;
}

void place(LayoutNode& child, Placement placement, Rect reference, Margins across = {},
           Margins upward = {}) {
  // A side that the record leaves out counts as 0 here, since no natural size is passed.
  const auto [width, height] = child.size();
  if (const auto left = lowEdge(placement.x, {reference.x, reference.width}, width, across)) {
    // The position is that of the anchor, so its share of the width is added to the edge: a left
    // edge at 115, a width of 20 and an anchor of 0.5 give 125.
    child.position.x = *left + child.anchor.x * width;
  }
  if (const auto bottom = lowEdge(placement.y, {reference.y, reference.height}, height, upward)) {
    child.position.y = *bottom + child.anchor.y * height;
  }
}

// The reverse of `place`: takes the anchor's share off the position to get back to the bottom left
// corner.
Rect rectOf(const LayoutNode& record) {
  const auto [width, height] = record.size();
  return {record.position.x - record.anchor.x * width, record.position.y - record.anchor.y * height,
          width, height};
}

// Of several children with one name it gives the first. The pointer leads into the vector, so
// nothing may be added to or removed from `children` while it is in use.
LayoutNode* getPanelChild_(Children& children, std::string_view name) {
  const auto found = std::ranges::find(children, name, &LayoutNode::name);
  return found == children.end() ? nullptr : &*found;
}

/// The sibling that the child is aligned to, if it is to one that exists.
LayoutNode* referenceOf(const LayoutNode& child, Children& children) {
  const Options parameter(child.options["layoutParameter"]);
  const auto name = parameter["relativeToName"].text();
  // A `relativeToName` beside a panel alignment is ignored, which also ends the walk in
  // `calcChildPosByName_` at that child.
  const bool needsSibling = parameter.integer("type", kAsGiven) == kRelative &&
                            parameter.integer("align", 0) >= kFirstSiblingAlignment;
  return needsSibling && name ? getPanelChild_(children, *name) : nullptr;
}

void keepPosition(const LayoutNode& child, std::string_view reason) {
  log::warn("layout node \"{}\" keeps its position: {}", child.name, reason);
}

/// Places one child, whose reference has been placed already.
void placeChild(LayoutNode& child, Children& children, Size panelSize) {
  const Options parameter(child.options["layoutParameter"]);
  const int type = parameter.integer("type", kAsGiven);
  if (type == kAsGiven) return;

  if (type == kLinear) {
    const int gravity = parameter.integer("gravity", 0);
    // Also catches an absent gravity, read as 0, before the table is indexed.
    if (gravity < 1 || gravity > std::ssize(kGravities)) {
      return keepPosition(child, "unsupported gravity");
    }
    return place(child, kGravities[gravity - 1], Rect::of(panelSize));
  }
  if (type != kRelative) return keepPosition(child, "unsupported layout type");

  const int align = parameter.integer("align", 0);
  if (align < 1 || align > std::ssize(kAlignments)) {
    return keepPosition(child, "unsupported alignment");
  }
  const LayoutNode* sibling = referenceOf(child, children);
  // Without this the child would be aligned to the panel instead, and alignment 10 would put it
  // above the panel's top.
  if (align >= kFirstSiblingAlignment && !sibling) return keepPosition(child, "no such sibling");
  // The low side comes first in each pair of margins. The vertical axis runs upward, so its low
  // side is `marginDown`.
  place(child, kAlignments[align - 1], sibling ? rectOf(*sibling) : Rect::of(panelSize),
        {parameter.number("marginLeft", 0), parameter.number("marginRight", 0)},
        {parameter.number("marginDown", 0), parameter.number("marginTop", 0)});
}

void calcChildPosByName_(Children& children, std::string_view name, Size panelSize) {
  // Each link of the chain is aligned to the next, so they are placed from its end.
  std::vector<LayoutNode*> chain;
  LayoutNode* next = getPanelChild_(children, name);
  for (; next && !next->posFixed_; next = referenceOf(*next, children)) {
    // Marked before its reference is looked up, so that a loop of references stops the walk.
    next->posFixed_ = true;
    chain.push_back(next);
  }

  // `next` is in the chain only if the walk came back to one of its own links. With A aligned to
  // B, B to C and C to B, the chain is A, B, C and `next` is B: B and C keep their positions, and
  // A is then placed against B. If the walk ended without a sibling, or at one that an earlier
  // call dealt with, the search gives the end and the whole chain is placed.
  const auto cycle = std::ranges::find(chain, next);
  for (auto link = cycle; link != chain.end(); ++link) {
    keepPosition(**link, "its alignment leads back to itself");
  }
  for (auto link = cycle; link != chain.begin();) placeChild(**--link, children, panelSize);
}

void modifyLayoutChildPos_(Size panelSize, Children& children) {
  for (const LayoutNode& child : children) {
    if (child.options["layoutParameter"].present()) {
      calcChildPosByName_(children, child.name, panelSize);
    }
  }
}

void resolveSizes(LayoutNode& record, const LayoutNode* parent, Size screen) {
  const Options& options = record.options;
  // Adapting to the screen wins over a percentage. The root has no parent, so a percentage there
  // changes nothing.
  if (options.flag("adaptScreen")) {
    record.width = screen.width;
    record.height = screen.height;
  } else if (parent && options.integer("sizeType", kAbsolute) == kPercent) {
    // The share is a fraction: 0.25 of a parent 400 wide gives 100. An absent share gives 0.
    record.width = saneLength(parent->size().width * options.number("sizePercentX", 0));
    record.height = saneLength(parent->size().height * options.number("sizePercentY", 0));
  }

  if (parent && options.integer("positionType", kAbsolute) == kPercent) {
    const Vec2 share{options.number("positionPercentX", 0), options.number("positionPercentY", 0)};
    // A share that is 0 or absent keeps the plain coordinate from the file.
    if (share.x != 0) record.position.x = parent->size().width * share.x;
    if (share.y != 0) record.position.y = parent->size().height * share.y;
  }
  // Applies only when the file gives no order; an explicit 0 is kept.
  if (parent && !record.zOrder && parent->options.flag("scale9Enable")) {
    record.zOrder = kAboveNineSlice;
  }

  for (LayoutNode& child : record.children) resolveSizes(child, &record, screen);
}

}  // namespace

void prettyJson(LayoutNode& root, Size screen) { resolveSizes(root, nullptr, screen); }

void modifyPanelChildPos_(LayoutNode& record, Size panelSize) {
  if (record.classname != "Panel") return;
  // An absent `sizeType` gives an empty optional, which is not equal to `kAbsolute`, so the
  // children of such a panel are placed too.
  if (record.options.flag("adaptScreen") || record.options["sizeType"].toInt() != kAbsolute) {
    modifyLayoutChildPos_(panelSize, record.children);
  }
}

}  // namespace vaxo::layout
