local ui = import 'kit.libsonnet';

local slot(number) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 92),
    ui.imageButton('Btn_Icon', 'public_empty.png', 80),
    ui.pin('bottom', ui.label('tx_Count_zebtxwd', style='small', width=80, align='right'), dy=6),
  ], width=92, height=92),
  ui.label('tx_Name', style='small', width=128),
], gap=4, name='Panel_Gift_0' + number, width=128);

// The tick shows which kind of sign-in is previewed.
local kind(button, text, marker) = ui.button(button, text, width=160, size=24) + ui.holding([
  ui.pin('top-right', ui.icon('tick', 32, marker) + ui.hidden, -4, -4),
]);

ui.dialog('每日签到', titleName='tx_Title_zebtxwd', gap=8, children=[
  ui.image(null, 'activities/calendar_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.text('天天来海岛，天天有好礼', 'heading', outline=true), dy=8),
  ]),
  ui.grid([ui.area('Panel_GiftItem_0' + number, 128, 128) for number in std.range(1, 8)], 4, rowGap=0),
  ui.column([
    ui.image('IMG_Ribbon', 'activities/preview_ribbon.png', 200, 50),
    ui.row([slot(number) for number in std.range(1, 4)], gap=4),
  ], gap=0, width='fill', padding=[4, 8, 8, 8], skin='well'),
  ui.label('tx_Bottom_Tip', style='hint', width=552, lines=3, valign='center'),
  ui.stack([
    ui.row([
      kind('Btn_Main', '普通奖励', 'IMG_Kind_Sign'),
      kind('Btn_Second', '豪华奖励', 'IMG_Kind_Rich'),
      ui.button('Btn_Function', '普通签到', 'gold', width=208),
    ]),
    ui.label('tx_End_Tip', '今天的奖励已经领取，明天再来吧！', 'good') + ui.hidden,
  ]),
])
