local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local portrait = ui.stack([
  ui.skin(null, 'well', 104, 104),
  ui.image('Pet_Icon', null, 96),
  ui.pin('top-left', ui.icon('lock', 30, 'Pet_Lock'), 0, 2),
  ui.pin('bottom', parts.weakMark),
]);

local score = ui.column(name='Panel_Score', gap=2, children=[
  ui.row([
    ui.column([ui.text(attribute.caption, 'hint'), parts.grade(attribute, 34)], gap=0)
    for attribute in parts.attributes
  ], gap=6),
  parts.stars(26),
]) + ui.hidden;

local skills = ui.column([ui.text('技能', 'hint'), parts.skills(36, 6)], name='Panel_Skills');

ui.cell(590, 132, padding=[3, 0], children=[
  ui.row(skin='card', width='fill', height='fill', padding=[0, 12], gap=10, children=[
    portrait,
    ui.column(align='left', width='fill', gap=4, children=[
      ui.label('Pet_Name', size=26),
      ui.row([ui.image('Pet_Type', null, 30), ui.label('Pet_Level', style='value', size=22)], gap=6),
      ui.row([parts.element(1), parts.element(2)], gap=8),
    ]),
    ui.stack([skills, score]),
    ui.column([ui.image('Pet_Grade', 'Grade_D.png', 56), ui.image('Pet_State', 'PetState_rest.png', 72, 32)]),
  ]),
])
