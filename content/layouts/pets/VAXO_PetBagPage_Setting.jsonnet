// The pet tab, and the pet picker. Each lays its list between the top panel and the counter.
local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local top = ui.stack(name='Panel_Page_Info_01', width=640, height=130, children=[
  ui.pin('top', ui.title('我的兽栏', 'PetBag_Title_zebtxwd'), dy=14),
]);

// It reaches down behind the tab bar, for the picker, which covers that.
local counter = ui.column(skin='panel', width=640, height=279, padding=[16, 24], gap=14, children=[
  ui.row([
    ui.stack([
      ui.skin('tx_bg_02', 'pill', 184, 44) + ui.holding([ui.pin('left', ui.text('兽栏', 'quiet'), 14)]),
      ui.pin('right', ui.label('PetBag_Volume', '0/0', 'value'), 14),
    ]),
    ui.label('PetBag_Tips_zebtxwd', '兽栏已满，请出售或扩充', 'alert', size=22, width='fill', align='right') + ui.hidden,
  ], width='fill'),
  ui.row([
    ui.button('Pet_HandBook', '宠物图鉴', width=184),
    ui.button('Btn_ExpandPetBag', '扩充兽栏', 'gold', width=184) + ui.dot('Reminder'),
    ui.button('Pet_SellPet', '一键出售', width=184),
  ], justify='between'),
]);

ui.screen(background=parts.ranch, children=[
  ui.at(0, 26, top),
  ui.pin('bottom', counter, dy=-24),
  ui.pin('bottom', ui.column(name='Panel_Picker', gap=28, children=[
    ui.text('点击一只宠物，就能选中它', 'quiet'),
    ui.button('Pet_PVP_Back', '返回', width=240),
  ]), dy=68),
])
