local ui = import 'kit.libsonnet';

local pet(number) = ui.area('Pvp_Pet_0' + number, 88, 96);

// It takes the place of the family's header too.
ui.page(background=null, padding=[6, 8, 8, 8], children=[
  ui.column(name='Panel_Pvp', width='fill', height='fill', padding=[12, 16], gap=8, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('家族战'),
      ui.pin('left', ui.backButton('Btn_Back')),
      ui.pin('right', ui.helpButton('Btn_Q')),
    ]),
    ui.stack(width='fill', height=36, children=[
      ui.label('Pvp_Start', style='value') + ui.hidden,
    ]),
    ui.column(gap=8, children=[ui.area('Pvp_Group_0' + number, 576, 150) for number in [1, 2]]),
    ui.row(gap=16, justify='center', children=[
      ui.arrowButton('Btn_BeforePage', 'left'),
      ui.stack(width=360, height=56, children=[
        ui.row(name='Pvp_Opponent_Bg', skin='pill', width=360, height=48, padding=[0, 20], children=[
          ui.label('Pvp_Opponent', style='value', width=320),
        ]),
        ui.label('Pvp_Bonus', style='good', width=360, align='center') + ui.hidden,
      ]),
      ui.arrowButton('Btn_NextPage', 'right'),
    ]),
    ui.spacer(),
    ui.label('Pvp_Pets_Title', '出战宠物', 'quiet'),
    ui.row(gap=8, justify='center', children=[pet(number) for number in std.range(1, 6)]),
    ui.button('Btn_Setting', '战斗设置', 'gold', width=240),
    ui.spacer(),
  ]),
])
