// Nodes that place other nodes.

local nodes = import 'nodes.libsonnet';
local theme = import 'theme.libsonnet';

local sum(values) = std.foldl(function(a, b) a + b, values, 0);
local largest(values) = std.foldl(function(a, b) if a > b then a else b, values, 0);
local anyFills(children, axis) = [0 for child in children if child[axis]] != [];
local flowing(children) = [child for child in children if child.place == null];

local fractions = { left: 0, top: 0, start: 0, center: 0.5, right: 1, bottom: 1, end: 1 };

local edges(padding) =
  if std.isNumber(padding) then [padding, padding, padding, padding]
  else if std.length(padding) == 2 then padding + padding
  else padding;

local nineSlice(skin, at) =
  nodes.item('ImageView', null, at, { fileNameData: theme.kitPicture(skin), scale9Enable: true });

// Sizes in a layout file can only be proportional to the screen's. So a surface that must reach
// from one fixed margin to another is made of two halves, which overlap more or less.
local surface(skin, at) =
  local corner = 24;
  if skin == null then []
  else if at.grow == 0 || (skin != 'well' && skin != 'panel') then [nineSlice(skin, at)]
  else [
    nineSlice(skin + '_top', at { h: at.h - corner }),
    nineSlice(skin + '_bottom', at { y: at.y + corner, h: at.h - corner, shift: at.shift + at.grow }) +
    { growsUpwards: true },
  ];

// `arrange(inner, outer)` renders the children, given the box with and without its padding.
local container(children, neededWidth, neededHeight, arrange, name, width, height, padding, skin) =
  local pad = edges(padding);
  local inherited(size, axis) =
    if size == null && anyFills(flowing(children), axis) then 'fill' else size;
  local content(at) = arrange(
    nodes.box(at.x + pad[3], at.y + pad[0], at.w - pad[1] - pad[3], at.h - pad[0] - pad[2], at.align, at.shift, at.grow),
    at,
  );
  local background =
    if skin == null then {}
    else { backGroundImageData: theme.kitPicture(skin), backGroundScale9Enable: true };
  nodes.node(
    inherited(width, 'fillX'),
    inherited(height, 'fillY'),
    neededWidth + pad[1] + pad[3],
    neededHeight + pad[0] + pad[2],
  ) + {
    render(at)::
      if name == null && self.options == {} && self.held == [] then surface(skin, at) + content(at)
      else [nodes.modifiedItem(self, 'Panel', name, at, background, [0, 0], content)],
  };

// The start and the length of each child along a row or a column, and how many fillers precede it.
local distribute(children, size, fills, room, gap, justify) =
  local flow = flowing(children);
  local count = std.length(flow);
  local fillers = [child for child in flow if child[fills]];
  local left = room - gap * (count - 1) - sum([child[size] for child in flow if !child[fills]]);

  // Fillers share the room equally, but for those that need more than such a share.
  local large = [child[size] for child in fillers if child[size] > left / std.length(fillers)];
  local share = std.max(0, (left - sum(large)) / std.max(1, std.length(fillers) - std.length(large)));
  local spare = if fillers == [] then left else 0;
  local between =
    if justify == 'between' then spare / std.max(1, count - 1)
    else if justify == 'evenly' then (spare + gap * (count - 1)) / (count + 1) - gap
    else 0;
  local first =
    if justify == 'between' then 0
    else if justify == 'evenly' then between + gap
    else fractions[justify] * spare;
  local step(state, child) =
    local inFlow = child.place == null;
    local length = if child[fills] then std.max(share, child[size]) else child[size];
    local start = state.next;
    local before = state.fillers;
    local slots = state.slots + [{ start: start, length: length, fillersBefore: before }];
    local next = if inFlow then start + length + gap + between else start;
    { slots: slots, next: next, fillers: if inFlow && child[fills] then before + 1 else before };
  std.foldl(step, children, { slots: [], next: first, fillers: 0 }).slots;

// A spacer takes room only along its row or column; `across` cancels the rest.
local along(children, across) =
  [if 'isSpacer' in child then child + across else child for child in nodes.present(children)];

local lengthOf(flow, size, gap) =
  sum([child[size] for child in flow]) + gap * std.max(0, std.length(flow) - 1);

// Renders the flowing children by `render(child, index)`, and the others at their free places.
local renderAll(children, outer, render) = std.join([], [
  if children[i].place == null then render(children[i], i) else nodes.renderIn(outer, children[i])
  for i in std.range(0, std.length(children) - 1)
]);

local column(children, gap=8, align='center', justify='start', name=null, width=null, height=null, padding=0, skin=null) =
  local all = along(children, { w: 0, fillX: false });
  local flow = flowing(all);
  local fillers = std.length([0 for child in flow if child.fillY]);
  local arrange(inner, outer) =
    local slots = distribute(all, 'h', 'fillY', inner.h, gap, justify);
    renderAll(all, outer, function(child, i)
      local w = if child.fillX then inner.w else child.w;
      local moved =
        if fillers > 0 then slots[i].fillersBefore / fillers
        else if justify in fractions then fractions[justify]
        else i / std.max(1, std.length(all) - 1);
      child.render(nodes.box(
        inner.x + std.floor(fractions[align] * (inner.w - w)),
        inner.y + std.floor(slots[i].start),
        w,
        std.floor(slots[i].length),
        align,
        inner.shift + moved * inner.grow,
        if child.fillY then inner.grow / fillers else 0,
      )));
  container(all, largest([child.w for child in flow]), lengthOf(flow, 'h', gap), arrange, name, width, height, padding, skin);

local row(children, gap=12, align='center', justify='start', name=null, width=null, height=null, padding=0, skin=null) =
  local all = along(children, { h: 0, fillY: false });
  local flow = flowing(all);
  local arrange(inner, outer) =
    local slots = distribute(all, 'w', 'fillX', inner.w, gap, justify);
    renderAll(all, outer, function(child, i)
      local h = if child.fillY then inner.h else child.h;
      child.render(nodes.box(
        inner.x + std.floor(slots[i].start),
        inner.y + std.floor(fractions[align] * (inner.h - h)),
        std.floor(slots[i].length),
        h,
        'left',
        inner.shift + (if child.fillY then 0 else fractions[align] * inner.grow),
        if child.fillY then inner.grow else 0,
      )));
  local spread = if width == null && justify != 'start' then 'fill' else width;
  container(all, lengthOf(flow, 'w', gap), largest([child.h for child in flow]), arrange, name, spread, height, padding, skin);

local stack(children, name=null, width=null, height=null, padding=0, skin=null) =
  local all = nodes.present(children);
  local flow = flowing(all);
  local arrange(inner, outer) = renderAll(all, outer, function(child, i) nodes.renderIn(inner, child));
  container(all, largest([child.w for child in flow]), largest([child.h for child in flow]), arrange, name, width, height, padding, skin);

local grid(children, columns, gap=8, rowGap=gap, name=null, width=null, height=null, padding=0, skin=null) =
  local all = nodes.present(children);
  local count = std.length(all);
  local cellWidth =
    if width != null || anyFills(all, 'fillX') then 'fill' else largest([child.w for child in all]);
  local cell(i) = stack(if i < count then [all[i]] else [], width=cellWidth);
  local rows = [
    row([cell(line * columns + i) for i in std.range(0, columns - 1)], gap)
    for line in std.range(0, std.ceil(count / columns) - 1)
  ];
  column(rows, rowGap, name=name, width=width, height=height, padding=padding, skin=skin);

local surfaceColumn(defaultSkin, defaultPadding) =
  function(children=[], gap=8, align='center', justify='start', name=null, width='fill', height=null, padding=defaultPadding, skin=defaultSkin)
    column(children, gap, align, justify, name, width, height, padding, skin);

local placed(node, x, y, dx, dy, keep, align) =
  node { place: { x: x, y: y, dx: dx, dy: dy, keep: keep, align: align } };

{
  column:: column,
  row:: row,
  stack:: stack,
  grid:: grid,
  panel:: surfaceColumn('panel', [16, 20]),
  well:: surfaceColumn('well', [12, 16]),
  card:: surfaceColumn('card', [12, 16]),

  centered(node):: stack([node], width='fill', height='fill'),

  spacer(size='fill'):: nodes.node(size, size) + { isSpacer: true, render(at):: [] },

  area(name, width='fill', height='fill'):: nodes.widget('Panel', name, width, height, {}, [0, 0]) + {
    render(at):: super.render(at) + (
      if at.grow == 0 || name == null then []
      else [nodes.item('Node', name + '_Bottom', nodes.box(at.x, at.y + at.h, 0, 0, shift=at.shift + at.grow), {})]
    ),
  },

  at(x, y, node, keep='top'):: placed(node, 0, 0, x, y, fractions[keep], 'left'),
  centerAt(x, y, node, keep='top')::
    placed(node { fillX: false }, 0, 0, x - node.w / 2, y - node.h / 2, fractions[keep], 'center'),
  pin(where, node, dx=0, dy=0)::
    local words = std.split(where, '-');
    local side(first, last) =
      if std.member(words, first) then first else if std.member(words, last) then last else 'center';
    local across = side('left', 'right');
    local down = side('top', 'bottom');
    assert where == 'center' || across != 'center' || down != 'center' : 'no such place: ' + where;
    placed(
      node,
      fractions[across],
      fractions[down],
      if across == 'right' then -dx else dx,
      if down == 'bottom' then -dy else dy,
      fractions[down],
      across,
    ),
}
