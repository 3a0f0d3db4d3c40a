local ui = import 'kit.libsonnet';

// The rows follow the order in which the server counts the time on the three maps.
local pictures = ['family/welfare_2102.png', 'family/welfare_2103.png', 'family/welfare_2101.png'];

local row(number) = local n = '0' + number; ui.row(name='Panel_Map_' + n, height=132, padding=[8, 16], gap=12, skin='card', children=[
  ui.image(null, pictures[number - 1], 104),
  ui.column(width='fill', align='left', gap=6, children=[
    ui.row(gap=8, children=[
      ui.label('Map_Name_' + n, style='heading', color='#ffd055', width=132),
      ui.image('Map_Current_' + n, 'family/idling.png', 88, 32) + ui.hidden,
    ]),
    ui.label('Map_Time_' + n, style='value'),
  ]),
  ui.button('Btn_Map_' + n, '前往挂图', 'gold', width=168),
]) + ui.hidden;

// It stands below the family's header, which stays in view.
ui.page(background=null, padding=[290, 8, 8, 8], children=[
  ui.column(name='Panel_WelfareMap', width='fill', height='fill', padding=[12, 16], gap=12, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('福利地图'),
      ui.pin('left', ui.backButton('Btn_Back')),
      ui.pin('right', ui.helpButton('Btn_Q')),
    ]),
    row(1),
    row(2),
    row(3),
    ui.spacer(),
  ]),
])
