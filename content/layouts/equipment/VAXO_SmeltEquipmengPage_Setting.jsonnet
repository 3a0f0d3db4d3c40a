local ui = import 'kit.libsonnet';

local slot(number) =
  local name = 'Slot_' + number;
  ui.stack([
    ui.image(name + '_Frame', 'Frame_Quality_1.png', 120),
    ui.imageButton(name, 'Equipment_Empty.png', 96),
    ui.pin('top-right', ui.image(name + '_Badge', 'Strengthen_01.png', 48, 28) + ui.hidden, 4, 5),
    ui.pin('bottom', ui.label(name + '_Level_zebtxwd', '', 'small'), dy=7),
  ], width=120, height=120);

ui.dialog('熔炼', help='Btn_Q', width=600, children=[
  ui.row([
    ui.amount('equipment/smelt_points.png', 'Smelt_Value', width=220),
    ui.amount('fire', 'Fire_Seed', width=220),
  ], gap=24),
  ui.well([
    ui.grid([slot(number) for number in std.range(1, 6)], columns=3, gap=40, rowGap=24),
    ui.row([ui.text('本次熔炼消耗火种', 'quiet'), ui.label('Fire_Cost', '--', 'value', width=120)], gap=12),
  ], gap=16),
  ui.row([
    ui.button('Btn_Mode', '神器熔炼', width=220) + ui.holding([
      ui.pin('left', ui.image('Btn_Mode_Icon', 'ICON_Smelting_God.png', 36), 8),
    ]),
    ui.button('Btn_AutoSelect', '自动选择', width=160),
    ui.button('Btn_Forge', '锻造', width=160) + ui.holding([
      ui.pin('left', ui.image(null, 'equipment/anvil.png', 36), 8),
    ]),
  ], gap=12),
], footer=[ui.button('Btn_Smelt', '熔炼', 'gold', width=240)])
