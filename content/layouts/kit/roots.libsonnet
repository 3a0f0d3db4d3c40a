// Whole layout files.

local nodes = import 'nodes.libsonnet';

local screenWidth = 640;
local screenHeight = 960;
local tallestScreen = 1386;
local chatStripHeight = 26;
local tabBarHeight = 104;
// The chat window's collapsed handle, which lies at the left edge over every tab page.
local chatHandle = { w: 36, h: 88 };

local layoutFile(content, width, height, adapts) =
  local whole = nodes.box(0, 0, width, height, grow=if adapts then 1 else 0);
  {
    designWidth: width,
    designHeight: height,
    textures: [],
    widgetTree: {
      classname: 'Panel',
      options: {
        name: 'Root',
        x: 0,
        y: 0,
        width: width,
        height: height,
        anchorPointX: 0,
        anchorPointY: 0,
        adaptScreen: adapts,
        sizeType: 0,
        visible: true,
      },
      children: nodes.records(nodes.stacked(whole, nodes.present(content)), whole, adapts=adapts),
    },
  };

local screenFile(content) = layoutFile(content, screenWidth, screenHeight, true);

{
  backdrop:: self.image(null, 'kit/backdrop.png', screenWidth, tallestScreen),
  chatHandleSize:: chatHandle,
  // Where a page wants the chat handle, when the middle of the left edge holds one of its controls.
  chatHandlePlace(top, keep='top')::
    self.at(0, top, self.area('Chat_Handle_Place', chatHandle.w, chatHandle.h), keep=keep),

  screen(children, background=null, gap=12, padding=0, align='center'):: screenFile([
    background,
    self.column(children, gap, align, width='fill', height='fill', padding=padding),
  ]),

  page(children, title=null, back=null, help=null, titleName=null, background=self.backdrop, gap=12, padding=[12, 16], align='center')::
    local header = if title != null || back != null || help != null then self.stack([
      if title != null then self.title(title, titleName),
      if back != null then self.pin('left', self.backButton(back)),
      if help != null then self.pin('right', self.helpButton(help)),
    ], width='fill', height=64);

    // Free places are measured from the screen's edge, so they go around the column.
    local all = nodes.present(children);
    local flow = [child for child in all if child.place == null];
    local body = self.column([header] + flow, gap, align, width='fill', height='fill', padding=padding);
    screenFile(
      [background, self.stack([body], padding=[chatStripHeight, 0, tabBarHeight, 0])] +
      [child for child in all if child.place != null]
    ),

  cell(width, height, children, skin=null, gap=8, padding=0, align='center'):: layoutFile([
    self.column(children, gap, align, 'center', width='fill', height='fill', padding=padding, skin=skin),
  ], width, height, false),

  dialog(title, children, footer=[], width=600, height=null, close='Btn_Back', help=null, titleName=null, gap=16, align='center', modal=true, background=null)::
    local overhang = [32, 20, 0, 20];
    local buttons = nodes.present(footer);
    local fills = [0 for child in nodes.present(children) if child.place == null && child.fillY] != [];
    local lower =
      if buttons == [] then []
      else [if height != null && !fills then self.spacer(), self.row(buttons, 16, justify='center')];
    local body = self.column(
      children + lower,
      gap,
      align,
      width=width,
      height=if height == null && fills then 800 else height,
      padding=[if title == null && close == null then 24 else 52, 24, 24, 24],
      skin='panel',
    );
    local framed = self.stack([
      body,
      if title != null then self.pin('top', self.title(title, titleName)),
      if help != null then self.pin('top-left', self.helpButton(help), 2, 8),
      if close != null then self.pin('top-right', self.closeButton(close), 2, 8),
    ], padding=overhang);
    if modal then screenFile([background, framed]) else layoutFile([framed], framed.w, framed.h, false),
}
