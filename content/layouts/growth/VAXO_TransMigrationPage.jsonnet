// The rebirth tab: what each kind of magatama adds to the points that a rebirth keeps.
local ui = import 'kit.libsonnet';

// Each magatama raises the share of one attribute.
local token(number, attribute, name) = ui.card(padding=[10, 16], children=[
  ui.row(width='fill', gap=14, children=[
    ui.itemFrame('Image_Magatama' + number, size=88, quality=4),
    ui.column(width=150, gap=2, align='left', children=[
      ui.label('Label_MagatamaName' + number, '', 'heading', size=24),
      ui.label('Label_Count' + number, 'x0', 'value'),
    ]),
    ui.column(width=112, gap=2, children=[
      ui.text('继承比例', 'hint'),
      ui.label('Label_Rate' + number, '10.00%', 'good'),
    ]),
    ui.column(width='fill', gap=2, children=[
      ui.row([ui.icon('equipment/' + attribute + '.png', 28), ui.text(name, 'hint')], gap=6),
      ui.row([
        ui.label('Label_Spent_' + attribute, '0', 'body', size=22, width=64, align='right'),
        ui.text('→', 'quiet'),
        ui.label('Label_Kept_' + attribute, '0', 'value', size=22, width=56, align='left'),
      ], gap=4),
    ]),
  ]),
]);

ui.page(title='转生', gap=10, children=[
  ui.well([
    ui.text('120级后挑战精灵王，胜利即可转生。转生后回到1级，', 'quiet', size=21),
    ui.text('已加的天赋点按比例继承，勾玉越多，继承越多。', 'quiet', size=21),
  ], gap=2),
  ui.centered(ui.column(width='fill', gap=10, children=[
    token(1, 'vit', '体力'),
    token(2, 'sta', '耐力'),
    token(3, 'str', '腕力'),
    token(4, 'spd', '速度'),
  ])),
  ui.row([
    ui.button('Btn_FindMagatama', '寻找勾玉', width=220),
    ui.button('Btn_Start', '踏上转生之路', 'gold', width=260),
  ], gap=32),
])
