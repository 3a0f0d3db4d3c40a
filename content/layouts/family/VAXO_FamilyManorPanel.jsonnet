local ui = import 'kit.libsonnet';

local pet(number) = ui.area('Manor_Pet_0' + number, 88, 96);

// It takes the place of the family's header too.
ui.page(background=null, padding=[6, 8, 8, 8], children=[
  ui.column(name='Panel_Manor', width='fill', height='fill', padding=[12, 16], gap=8, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('庄园争霸'),
      ui.pin('left', ui.backButton('Btn_Back')),
      ui.pin('right', ui.helpButton('Btn_Q')),
    ]),
    ui.well(height=80, padding=[6, 14], children=[
      ui.label('Manor_Tip', style='small', lines=2, align='left', width='fill'),
    ]) + ui.clipped,
    ui.column(gap=6, children=[ui.area('Manor_Row_0' + number, 576, 84) for number in std.range(1, 4)]),
    ui.spacer(),
    ui.stack(width='fill', height=48, children=[
      ui.row(name='Manor_Fight_Bg', skin='pill', height=48, padding=[0, 20], gap=8, children=[
        ui.text('本周对战', 'quiet'),
        ui.label('Manor_Fight', style='value', width=200, align='left'),
      ]) + ui.hidden,
      ui.label('Manor_NoFight', '本周你的家族尚未参与庄园争夺', 'hint') + ui.hidden,
    ]),
    ui.row(gap=8, justify='center', children=[pet(number) for number in std.range(1, 6)]),
    ui.button('Btn_Setting', '战斗设置', 'gold', width=240),
    ui.spacer(),
  ]),
])
