local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local reward(icon, name, width) = ui.row([ui.icon(icon, 28), ui.label(name, '0', 'small', width=width)], gap=2);

local standing = ui.row(name='Panel_Standing', skin='panel', width='fill', padding=[12, 14], gap=10, children=[
  parts.portrait(92),
  ui.column(align='left', width='fill', gap=2, children=[
    ui.row([
      ui.label('Player_Name', size=26, width=160),
      ui.label('Player_Level_zebtxwd', size=22, width=68),
      parts.vipBadge,
    ], gap=6),
    ui.text('每晚21点发放排名奖励', 'hint'),
    ui.row([reward('honor', 'Popularity', 64), reward('coin', 'Money', 88), reward('diamond', 'Diamond', 48)], gap=4),
  ]),
  ui.stack([
    ui.image(null, 'arena/laurel.png', 132, 100),
    ui.pin('top', ui.text('我的排名', 'hint'), dy=0),
    ui.pin('center', ui.label('PVP_Rank', '0', 'heading', size=30), dy=6),
  ]),
]);

local weakMark(number) =
  ui.pin('bottom', ui.image('Pet_WeakState_0' + number, 'pets/weak.png', 56, 26) + ui.hidden, dy=-6);

local team = ui.row(name='Panel_Player_Info_Bar', skin='panel', padding=12, gap=6, children=[
  parts.petSocket(1, [weakMark(1)]),
  parts.petSocket(2, [weakMark(2)]),
  parts.petSocket(3),
  ui.smallButton('Btn_ChangePet', '更换战宠') + ui.dot('Reminder'),
]);

local protection = ui.row(skin='panel', width='fill', padding=12, gap=4, children=[
  ui.icon('defence', 40),
  ui.column([ui.text('保护时间', 'hint'), ui.label('PVPProtect_time', '--', 'good')], gap=2, width='fill'),
  ui.smallButton('Btn_Refresh_Protect_time', '购买保护'),
]);

local rivals = ui.row(gap=8, padding=[56, 0, 0, 0], children=[
  ui.area(name, 200, 476)
  for name in ['Player_Rank1_30', 'Player_Rank31_50', 'Player_Rank51_200']
]);

ui.page(background=ui.image(null, 'arena/ground.png', 640, 1386), gap=4, padding=[6, 10], children=[
  standing,
  ui.row([team, protection], gap=4),
  ui.centered(rivals),
  ui.row([
    ui.button('Btn_PVP_Intro', '竞技规则', width=200),
    ui.button('Btn_Refresh_PVP', '刷新对手', width=200),
    ui.button('Btn_Popularity_Store', '声望商店', width=200),
  ], gap=8),
])
