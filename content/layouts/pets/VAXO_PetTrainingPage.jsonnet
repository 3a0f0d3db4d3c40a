// Feeding a pet: three meats for an ordinary pet, magatama for the special one.
local ui = import 'kit.libsonnet';

local meatRow(n) = ui.row(skin='card', width='fill', height=112, padding=[8, 12], gap=8, justify='between', children=[
  ui.image('Meat_Icon_' + n, null, 72),
  ui.column([
    ui.label('Meat_Name_' + n, size=24, width=124, align='left'),
    ui.label('Meat_Exp_' + n, style='good', size=20, width=124, align='left'),
  ], gap=4, align='left'),
  ui.column([ui.text('剩余', 'hint'), ui.label('Meat_Count_' + n, style='value', width=72, align='center')], gap=2),
  ui.smallButton('Btn_Meat1_' + n, '喂1个', width=100),
  ui.smallButton('Btn_Meat10_' + n, '喂10个', 'gold', width=100),
]);

local meatPanel = ui.column(name='Panel_Meat', gap=10, children=[meatRow(n) for n in [1, 2, 3]]);

local magatamaPanel = ui.column(name='Panel_Magatama', gap=12, children=[
  ui.row(skin='card', width='fill', height=112, padding=[8, 14], gap=14, children=[
    ui.image('Token_Icon', null, 72),
    ui.column([
      ui.label('Token_Name', size=24, width=180, align='left'),
      ui.label('Token_Count', style='value', width=180, align='left'),
    ], gap=4, align='left'),
    ui.spacer(),
    ui.label('Token_Fed', style='good', width=170, align='right'),
  ]),
  ui.row([
    ui.button('Btn_Feed10', '喂10个', width=170),
    ui.button('Btn_Feed100', '喂100个', width=170),
    ui.button('Btn_FeedFull', '喂满', width=170),
  ], gap=12),
  ui.row([
    ui.button('Btn_Find', '寻找勾玉', width=170),
    ui.button('Btn_Rule', '规则', 'wood', width=170),
    ui.button('Btn_LevelUp', '升级', 'gold', width=170),
  ], gap=12),
]);

ui.dialog('吃肉肉', close='Btn_Back', help='Btn_Q', gap=12, children=[
  ui.row([
    ui.arrowButton('Btn_Previous', 'left'),
    ui.column([
      ui.image('Pet_Icon', null, 150),
      ui.row([ui.image('Pet_Type', null, 36), ui.label('Pet_Name', size=28)], gap=8),
      ui.label('Pet_Level', style='value'),
    ], gap=6, width=320),
    ui.arrowButton('Btn_Next', 'right'),
  ], gap=24),
  ui.bar('Exp_Bar', 'gold', height=34, label='Exp_Label'),
  ui.label('Train_Tips', style='quiet', size=22, lines=2, width='fill', align='center'),
  ui.stack([meatPanel, magatamaPanel]),
])
