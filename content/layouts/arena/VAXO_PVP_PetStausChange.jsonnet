local ui = import 'kit.libsonnet';

local slot(caption, icon, panel, tip, below) = ui.column(gap=10, children=[
  ui.row([ui.icon(icon), ui.text(caption, 'value')], gap=6),
  ui.stack(name='Panel_Pet_OnFightInfo_' + panel, width=176, height=284, skin='well', children=[
    ui.column([ui.icon('pet', 56), ui.text('虚位以待', 'quiet')], name='Pet_InfoBar_NoPetTips_' + tip),
  ]),
  ui.stack([below], height=64),
]);

local slotButton(key) = ui.button('Btn_ChangePetStaus_' + key, '更换战宠', 'gold', width=176);

local tips = ui.row(name='Pet_Tips_All', skin='well', width=590, height=132, padding=[0, 12], gap=8, children=[
  ui.image(null, 'arena/crest.png', 112),
  ui.label('Pet_Tips_01', size=22, width='fill', height=64, valign='center'),
  ui.spacer(164),
]);

ui.screen([ui.centered(ui.stack(padding=[32, 0, 0, 0], children=[
  ui.panel(width=624, padding=[56, 16, 24, 16], gap=16, children=[
    ui.stack([
      tips,
      ui.area('Panel_InfoBar_Staus', 590, 132),
      ui.pin('right', ui.button('Btn_ChoisePet', '选择宠物', 'gold') + ui.dot(tag=35677), 16),
    ]),
    ui.row(gap=24, children=[
      slot('一号战宠', 'power', '1st', '01', slotButton('1st')),
      slot('二号战宠', 'power', '2st', '02', slotButton('2st')),
      slot('骑宠', 'speed', 'Riding', '02_1', ui.text('在兽栏中更换', 'hint')),
    ]),
    ui.divider(),
    ui.row([
      ui.text('倒下的战宠会虚弱15分钟', 'quiet', width='fill'),
      ui.button('Btn_PetRelax', '恢复虚弱', width=176) + ui.dot(tag=57810),
    ], padding=[0, 8]),
  ]),
  ui.pin('top', ui.title('竞技场战宠')),
  ui.pin('top-left', ui.helpButton('Btn_Q_of_PetBagPage_StausChange'), 0, 8),
  ui.pin('top-right', ui.closeButton('Btn_Back_to_PetPage'), 0, 8),
]))])
