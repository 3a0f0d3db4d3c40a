// How the kit's nodes become the records of a layout file.
//
// A node knows the size that it needs (w, h), whether it takes more (fillX, fillY), and how to
// `render` itself into a box, which gives a list of items: the widgets that it comes to. A box is
// { x, y, w, h } from its parent's top-left corner, with `align`, which labels inherit, and with
// the shares of a tall screen's extra height by which it moves down (`shift`) and grows (`grow`).
//
// Jsonnet computes a field anew on each access but a local only once, hence the many locals.

local alignments = { topLeft: 1, bottomLeft: 7, aboveSibling: 10, belowSibling: 19 };

local present(nodes) = [node for node in nodes if node != null];

local box(x, y, w, h, align='center', shift=0, grow=0) =
  { x: x, y: y, w: w, h: h, align: align, shift: shift, grow: grow };

local node(width, height, neededWidth=0, neededHeight=0) = {
  w: if std.isNumber(width) then width else neededWidth,
  h: if std.isNumber(height) then height else neededHeight,
  fillX: width == 'fill',
  fillY: height == 'fill',
  place: null,
  options: {},
  held: [],
};

local centre = { x: 0.5, y: 0.5, dx: 0, dy: 0, keep: 0.5, align: 'center' };

// Renders a node at its free place in a box, or else in the middle.
local renderIn(outer, child) =
  local place = if child.place == null then centre else child.place;
  local w = if child.fillX then outer.w - std.abs(place.dx) else child.w;
  local h = if child.fillY then outer.h - std.abs(place.dy) else child.h;
  child.render(box(
    outer.x + place.x * (outer.w - w) + place.dx,
    outer.y + place.y * (outer.h - h) + place.dy,
    w,
    h,
    place.align,
    outer.shift + (if child.fillY then 0 else place.keep * outer.grow),
    if child.fillY then outer.grow else 0,
  ));

local stacked(outer, children) = std.join([], [renderIn(outer, child) for child in children]);

local guideName(shift) = 'Guide_' + std.floor(1000 * shift);

// The file format centres nothing with an offset, so such items hang from an empty node that
// stands at a percentage of the height.
local guide(shift, parent) = {
  classname: 'Node',
  options: {
    name: guideName(shift),
    x: 0,
    y: (1 - shift) * parent.h,
    width: 0,
    height: 0,
    positionType: 1,
    positionPercentX: 0,
    positionPercentY: 1 - shift,
  },
  children: [],
};

// The options that keep an item in its place while its parent's height changes.
local adaptation(item, parent) =
  local at = item.box;
  local below = parent.h - at.y - at.h;
  local sibling = { relativeToName: guideName(at.shift) };
  {
    layoutParameter: { type: 2, marginLeft: at.x } + (
      if at.shift == 0 then { align: alignments.topLeft, marginTop: at.y }
      else if at.shift == 1 then { align: alignments.bottomLeft, marginDown: below }
      else if item.growsUpwards then
        sibling { align: alignments.aboveSibling, marginDown: below - (1 - at.shift) * parent.h }
      else sibling { align: alignments.belowSibling, marginTop: at.y - at.shift * parent.h }
    ),
  } + (
    if at.grow == 0 then {}
    else { sizeType: 1, sizePercentX: at.w / parent.w, sizePercentY: at.h / parent.h }
  );

// The records of a parent's items. Positions in the file count upwards from the parent's anchor.
local records(items, parent, anchor=[0, 0], adapts=false) =
  local record(item, index) =
    local at = item.box;
    local outline = if item.outlined then '_zebtxwd' else '';
    {
      classname: item.class,
      options: {
        name: if item.name == null then item.class + '_' + index + outline else item.name,
        x: at.x + item.anchor[0] * at.w - anchor[0] * parent.w,
        y: parent.h - at.y - (1 - item.anchor[1]) * at.h - anchor[1] * parent.h,
        width: at.w,
        height: at.h,
        anchorPointX: item.anchor[0],
        anchorPointY: item.anchor[1],
        sizeType: 0,
        visible: true,
      } + (if adapts then adaptation(item, parent) else {}) + item.options,
      children: item.children,
    };
  local names = [item.name for item in items if item.name != null];
  local repeated = [name for name in names if std.length([0 for other in names if other == name]) > 1];
  local shifts = std.set([item.box.shift for item in items if item.box.shift > 0 && item.box.shift < 1]);
  assert !adapts || repeated == [] :
         'only one "' + repeated[0] + '" can adapt to the screen: put each in a named container';
  [record(items[i], i) for i in std.range(0, std.length(items) - 1)] +
  (if adapts then [guide(shift, parent) for shift in shifts] else []);

local item(class, name, at, options, anchor=[0.5, 0.5], children=[]) = {
  class: class,
  name: name,
  box: at,
  options: options,
  anchor: anchor,
  children: children,
  outlined: false,
  growsUpwards: false,
};

// The one item of a node that has modifiers applied. `inside` renders its own children into a box.
local modifiedItem(source, class, name, at, options, anchor, inside) =
  local pivot = if 'anchor' in source then source.anchor else anchor;
  local adapts = class == 'Panel' && at.grow > 0;
  local inner = box(0, 0, at.w, at.h, at.align, grow=if adapts then 1 else 0);
  local children = records(inside(inner) + stacked(inner, source.held), inner, pivot, adapts);
  item(class, name, at, options + source.options, pivot, children);

{
  present:: present,
  box:: box,
  node:: node,
  item:: item,
  modifiedItem:: modifiedItem,
  renderIn:: renderIn,
  stacked:: stacked,
  records:: records,

  // A node that is one widget of the layout file.
  widget(class, name, width, height, options, anchor=[0.5, 0.5], inside=function(inner) [])::
    node(width, height) + {
      render(at):: [modifiedItem(self, class, name, at, options, anchor, inside)],
    },
}
