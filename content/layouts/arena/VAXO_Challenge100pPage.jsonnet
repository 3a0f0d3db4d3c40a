local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

// The code lifts the marker along its track, which runs from the tower's first storey to its last.
local marker = ui.stack(name='Tower_Marker', children=[
  ui.image(null, 'arena/marker.png', 72, 56),
  ui.pin('left', ui.image('Tower_Climber', null, 44), 6),
]) + ui.anchor(0, 0.5);

local tower = ui.stack([
  ui.pin('right', ui.image(null, 'arena/tower.png', 260, 470)),
  ui.at(0, 74, ui.stack([ui.pin('bottom', marker)], name='Tower_Track', width=72, height=342)),
], width=306, height=470);

local opponent(number) = ui.row(gap=0, align='top', children=[
  ui.area('ShowBoss_0' + number, 120, 145),
  ui.stack(padding=[8, 0], children=[
    ui.card(name='Panel_Boss_Info_0' + number, width=180, height=104, padding=8, justify='center', children=[
      ui.label('Boss_Level'),
      ui.row([ui.image('Boss_NPOX_0' + i, 'Element_npoe.png', 40) for i in [1, 2]], gap=8),
    ]),
  ]),
]);

local level(name) = ui.row([ui.text('Lv.', 'hint'), ui.label(name, style='value', size=20, width=38)], gap=0);

local role = ui.row(name='Player_InfoBar', width='fill', children=[
  ui.stack([ui.skin(null, 'well', 80, 80), ui.image('Player_ICON', null, 72)]),
  ui.column(width='fill', gap=4, children=[
    ui.row([ui.label('Battle_Player_Name', size=26, width=164), level('Battle_Player_Level'), ui.spacer(), parts.vipBadge]),
    ui.bar('ProgressBar_Player_Hp', height=28, label='Battle_Player_Hp_zebtxwd'),
  ]),
]) + ui.hidden;

local pet(number) = ui.row(name='Pet_0' + number + '_InfoBar', width=286, gap=6, children=[
  ui.stack([ui.skin(null, 'well', 72, 72), ui.image('Pet_IMG', null, 64)]),
  ui.column(width='fill', gap=6, children=[
    ui.row([ui.label('Battle_Pet_Name', size=22), level('Battle_Pet_Level')], gap=0),
    ui.bar('ProgressBar_Pet_Hp', height=28, label='Battle_Pet_HP_zebtxwd'),
  ]),
]) + ui.hidden;

local relive = ui.column(name='Panel_Relive', gap=16, children=[
  ui.label('100P_Challenge_DEAD', '队伍全体阵亡，用一片治愈之翼复活吧', 'alert', size=26),
  ui.row([
    ui.itemFrame('ICON_Relive_Cost', size=88, picture='VAXO_ALL/icons/items/30204.png', quality=3),
    ui.column([ui.text('持有', 'hint'), ui.label('Relive_Cost', style='value')], align='left', width=96),
    ui.button('Btn_Relive', '复活', 'gold', width=200),
  ]),
]) + ui.hidden;

ui.page(background=ui.image(null, 'arena/highland.png', 640, 1386), gap=6, padding=[6, 10], children=[
  ui.title('百人道场第100层', '100P_Challenge_Place'),
  ui.centered(ui.row([tower, ui.column([opponent(number) for number in [1, 2, 3]], gap=6)], gap=10)),
  ui.stack(skin='panel', width='fill', height=192, padding=[12, 16], children=[
    ui.column([role, ui.row([pet(1), pet(2)], justify='between')]),
    relive,
  ]),
  ui.row([
    ui.button('Btn_Start_100P_Challenge_VIP', 'VIP4速战', width=184),
    ui.button('Btn_Start_100P_Challenge', '开始挑战', 'gold', width=232),
    ui.button('Btn_Start_100P_Challenge_Gift', '每日奖励', width=184),
  ], gap=8),
])
