local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local holding(icon, caption, name) = ui.row([
  ui.icon(icon, 26),
  ui.text(caption, 'hint'),
  ui.label(name, style='small', align='right'),
], gap=2, padding=[0, 2]);

ui.cell(200, 476, gap=0, children=[
  ui.stack(width=200, height=186, children=[
    ui.pin('bottom', ui.image(null, 'arena/pedestal.png', 168, 48), dy=-4),
    ui.pin('bottom', ui.area('Rival_Figure', 176, 176), dy=16),
  ]),
  ui.panel(height=290, padding=[10, 10], gap=2, children=[
    ui.label('Player_PVPName'),
    ui.row(gap=6, children=[
      parts.portrait(56),
      ui.column(align='left', width='fill', gap=4, children=[
        ui.row([ui.text('排名', 'hint'), ui.label('PVP_Rank', style='value', size=22)], gap=4),
        ui.label('Player_Level_zebtxwd', size=22),
      ]),
    ]),
    holding('honor', '声望', 'Player_Popularity'),
    holding('coin', '石币', 'Player_Money'),
    ui.row([parts.petSocket(number) for number in [1, 2, 3]], gap=4),
    ui.spacer(),
    ui.smallButton('Btn_GoFight', '挑战', 'gold', width=176),
  ]),
  ui.at(0, 140, parts.vipBadge + ui.hidden),
])
