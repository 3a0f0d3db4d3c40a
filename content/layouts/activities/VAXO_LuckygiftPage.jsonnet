local ui = import 'kit.libsonnet';

local size = 440;
local centre = size / 2;
local rad(degrees) = degrees * 3.14159265358979 / 180;

// Sector i is centred at 30 x (i - 1) degrees, clockwise from the top, as the pointer turns.
local sector(i) =
  local angle = rad(30 * (i - 1));
  ui.centerAt(centre + 150 * std.sin(angle), centre - 150 * std.cos(angle), ui.column([
    ui.image('ICON_Sector_' + i, 'public_empty.png', 50),
    ui.label('tx_Sector_' + i, 'x1', 'small', width=76, color='#6b3d12'),
  ], gap=0, name='Panel_Sector_' + i, width=76));

local wheel = ui.stack([
  ui.image(null, 'activities/wheel.png', size),
  ui.image('IMG_Light', 'activities/wheel_lights.png', size) + ui.hidden,
  ui.image('IMG_Pointer', 'activities/wheel_pointer.png', size),
], width=size, height=size) + ui.holding([sector(i) for i in std.range(1, 12)]);

local prize(i) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 96),
    ui.image('ICON_Prize_' + i, 'public_empty.png', 76),
    ui.pin('bottom', ui.label('tx_Prize_Count_' + i, style='small', width=84, align='right'), dy=6),
  ], width=96, height=96),
  ui.label('tx_Prize_Name_' + i, style='small', width=124),
], gap=4, name='Panel_Prize_' + i, width=128);

local price(button, icon, text, title) = ui.column([
  ui.row([ui.image(icon, 'public_empty.png', 36), ui.text(text, 'value')], gap=4),
  ui.button(button, title, 'gold', width=200),
], gap=2);

ui.dialog('幸运大抽奖', titleName='tx_Title', gap=8, children=[
  ui.label('tx_Banner', '', 'value', width=552),
  ui.stack([
    ui.column([
      wheel,
      ui.row([ui.imageButton('Btn_Store_' + i, 'public_empty.png', 64) for i in std.range(1, 6)], gap=16),
    ], name='Panel_Wheel', gap=8),
    ui.column([
      ui.grid([prize(i) for i in std.range(1, 8)], 4, gap=8),
      ui.button('Btn_Collect', '收下奖励', 'gold', width=240),
    ], name='Panel_Eight', gap=24, width=552, height=520) + ui.hidden,
    ui.column([
      ui.label('tx_Buy_Title', '购买', 'heading'),
      ui.button('Btn_Pack_1', '300钻石 x1', 'gold', width=320),
      ui.button('Btn_Pack_8', '2280钻石 x8', 'gold', width=320),
      ui.button('Btn_Pack_40', '10800钻石 x40', 'gold', width=320),
      ui.button('Btn_Buy_Close', '返回', 'teal', width=200),
    ], name='Panel_Buy', gap=16, width=460, padding=24, skin='panel') + ui.hidden,
  ], width=552, height=520),
  ui.row([
    ui.row([ui.image('IMG_Ticket_Count', 'public_empty.png', 48), ui.label('tx_Ticket_Count', 'x0', 'value', width=90, align='left')], gap=4),
    ui.row([ui.image('IMG_Token_Count', 'public_empty.png', 48), ui.label('tx_Token_Count', 'x0', 'value', width=90, align='left')], gap=4),
    ui.smallButton('Btn_Buy', '购买', width=128),
    ui.smallButton('Btn_Store', '兑换', width=128),
  ], gap=8),
], footer=[
  price('Btn_Draw_1', 'IMG_Ticket_1', 'x1', '抽1次'),
  price('Btn_Draw_8', 'IMG_Ticket_8', 'x8', '抽8次'),
])
