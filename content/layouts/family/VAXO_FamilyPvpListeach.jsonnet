local ui = import 'kit.libsonnet';

local side(number, mark, markName) = ui.column(width=196, gap=4, children=[
  ui.stack(width=64, height=64, children=[
    ui.image(markName, mark, 60),
    ui.image('Family_Level_' + number, 'Family_Level_01.png', 44),
  ]),
  ui.label('Family_Name_' + number, style='body', width=196, align='center'),
]);

ui.cell(576, 150, skin='card', padding=[6, 12], gap=2, children=[
  ui.row(width='fill', children=[
    ui.label('Group_Index', style='heading', color='#ffd055', width=120, align='left'),
    ui.spacer(),
    ui.smallButton('Btn_Report', '战报', width=120),
  ]),
  ui.row(gap=16, justify='center', children=[
    side(1, 'family/winner.png', 'Mark_Win'),
    ui.text('VS', 'title', color='#f0453a'),
    side(2, 'family/loser.png', 'Mark_Lost'),
  ]),
])
