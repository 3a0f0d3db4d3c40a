local ui = import 'kit.libsonnet';

local columns = ui.row(gap=8, children=[
  ui.text('成员', 'hint', width=176, align='left'),
  ui.text('击杀', 'hint', width=72, align='center'),
  ui.text('伤害', 'hint', width=120, align='right'),
  ui.text('占比', 'hint', width=88, align='right'),
]);

local side(which, mark) = ui.well(padding=[10, 16], gap=6, children=[
  ui.row(gap=10, children=[
    ui.image(null, mark, 56),
    ui.image(which + '_Level', 'Family_Level_01.png', 44),
    ui.label(which + '_Name', style='heading', color='#ffd055', width='fill', align='left'),
    ui.text('总伤害', 'quiet'),
    ui.label(which + '_Total', style='value', width=120, align='right'),
  ]),
  columns,
  ui.list(which + '_List', width=480, height=260),
]);

ui.dialog('战斗报告', width=600, children=[
  side('Win', 'family/winner.png'),
  side('Lost', 'family/loser.png'),
])
