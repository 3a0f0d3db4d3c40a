local ui = import 'kit.libsonnet';

local goods(number) = ui.area('Goods_0' + number, 160, 270);

// It takes the place of the family's header too.
ui.page(background=null, padding=[6, 8, 8, 8], children=[
  ui.column(name='Panel_Warehouse', width='fill', height='fill', padding=[12, 16], gap=14, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('家族仓库'),
      ui.pin('left', ui.backButton('Btn_Back')),
      ui.pin('right', ui.helpButton('Btn_Q')),
    ]),
    ui.well(padding=[10, 16], gap=6, children=[
      ui.label('Ware_Tip', style='body', width='fill', align='left'),
      ui.row(gap=6, children=[
        ui.text('家族资金', 'quiet'),
        ui.icon('family/funds.png', 36),
        ui.label('Ware_Funds', style='value', width='fill', align='left'),
      ]),
    ]),
    ui.spacer(),
    ui.grid(columns=3, gap=20, rowGap=20, children=[goods(number) for number in std.range(1, 6)]),
    ui.spacer(),
  ]),
])
