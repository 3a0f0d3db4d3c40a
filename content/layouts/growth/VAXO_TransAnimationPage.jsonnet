// The rebirth's cut-scenes. The animation plays in the middle; the king stands on the left and
// the role, turned to face him, on the right.
local ui = import 'kit.libsonnet';

local done = ui.column(gap=16, children=[
  ui.stack(width=560, height=360, children=[
    ui.skin('Image_DoneBg', 'panel') + ui.holding([
      ui.pin('top', ui.image(null, 'growth/king_beaten.png', 220), dy=20),
    ]),
    ui.pin('bottom', ui.label('Label_Done', '精灵王已被击败！\n完成转生仪式，开始新的人生吧', 'value', lines=2, width=500, align='center'), dy=28),
  ]),
  ui.button('Btn_Done', '完成转生', 'gold', width=260),
]);

ui.screen(children=[
  ui.area('Panel_Animation'),
  ui.centerAt(170, 600, ui.area('Panel_Boss', 260, 300), keep='center'),
  ui.centerAt(470, 600, ui.area('Panel_Player', 240, 260), keep='center'),
  ui.pin('center', done, dy=60),
  ui.pin('top-right', ui.smallButton('Btn_Close', '离开', width=120) + ui.hidden, 24, 48),
])
