local ui = import 'kit.libsonnet';
local mapInfo = import 'map_info.libsonnet';
local slots = import 'slots.libsonnet';

// From the top: the field, the hunting strip, the log, the buttons and the tab bar. The field and the
// log share a tall screen's extra height, so whatever belongs to the edge between them keeps to the centre.
local fieldHeight = 525;
local stripHeight = 76;
local onEdge(x, y, node) = ui.at(x, y, node, keep='center');

local frame(name, picture) = ui.at(0, 0, ui.image(name, picture, 640, 150) + ui.hidden);

local huntingStrip = ui.row([
  ui.column([
    ui.label('Hunt_Name', '开始捕猎吧', size=22, width='fill') + ui.tag(5826),
    ui.bar('Bar_Hunt', 'gold', height=20, tag=65435),
  ], gap=3, align='left'),
  ui.button('Btn_CatchPet', '捕猎', 'gold', width=132, height=60) + ui.tag(65437) + ui.dot('Reminder_CatchPet', 76763),
  ui.imageButton('Btn_MapInfo', 'BTN_Mapinfo_up.png', 156, 60) + ui.tag(65438),
], name='Panel_CatchPetCD', width=640, height=stripHeight, padding=[4, 14, 0, 22]) + ui.tag(65428);

local buttons = ui.row([
  ui.button('Btn_ChangeMap', '更换地图', width=260, height=60) + ui.tag(4714) + ui.dot('Reminder_ChangeMap', 35642),
  ui.button('Btn_QuickFight', '快速战斗', 'gold', width=260, height=60) + ui.tag(4716) + ui.dot('Reminder_QuickFight', 35643),
  ui.pin('left', ui.iconButton('Btn_Chat', 'chat', size=56) + ui.tag(4717) + ui.hidden),
  ui.pin('right', ui.iconButton('Btn_Setting', 'settings', size=56) + ui.tag(4718) + ui.hidden),
], gap=32, justify='center', name='Panel_Down', width=640, height=68) + ui.tag(5776);

ui.screen([
  onEdge(0, fieldHeight - 1000, ui.image('Battle_Bg', 'map_south.png', 640, 1000) + ui.tag(3043)),
  frame('Map_Fence_Special_bg_01', 'battle/frame_pk.png'),
  frame('Map_Fence_Special_bg_02', 'battle/frame_boss.png'),
  ui.pin('top', ui.image('Title_Bg', 'public_020.png', 340, 72) + ui.tag(113568), dy=2),
  ui.pin('top', ui.label('Fight_Name_zebtxwd', '寻找敌人中...', size=26) + ui.tag(113570), dy=22),
] + slots + [
  ui.pin('top-right', ui.smallButton('Btn_Skip', 'V4跳过', 'gold') + ui.tag(266402) + ui.hidden, 10, 10),
  // Where the enemies will stand, and above the notices of the last fight's rewards.
  onEdge(220, 100, ui.area('Countdown_Place', 408, 196)),

  onEdge(0, fieldHeight, ui.image('Log_Bg', 'battle/deck.png', 640, 500)),
  ui.pin('bottom', ui.image('Buttons_Bg', 'battle/deck_foot.png', 640, 192)),
  onEdge(0, fieldHeight, huntingStrip),
  ui.pin('bottom', buttons, dy=104),
  onEdge(8, fieldHeight - mapInfo.h, mapInfo + ui.z(3)),
])
