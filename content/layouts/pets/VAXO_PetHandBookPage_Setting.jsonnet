// The handbook tab: every pet of the game and every riding certificate, got or not yet.
local ui = import 'kit.libsonnet';

ui.page(gap=8, padding=[4, 16, 8, 16], children=[
  ui.title('宠物图鉴', 'HandBook_Title_zebtxwd'),
  ui.panel(gap=10, padding=[16, 20], children=[
    ui.row([ui.tab('Btn_Pets', '宠物'), ui.tab('Btn_Ridings', '骑证')]),
    ui.row([ui.icon('book', 32), ui.label('HandBook_Count', '图鉴:0/90', 'value', width='fill', align='left')], gap=8, width='fill'),
    ui.well([ui.area('Grid_Room')], padding=[8, 0]),
    ui.row([
      ui.button('Btn_Back', '返回', width=200),
      ui.button('Btn_Lucky', '去抽卡', 'gold', width=200),
    ], justify='between', width='fill'),
  ]),
])
