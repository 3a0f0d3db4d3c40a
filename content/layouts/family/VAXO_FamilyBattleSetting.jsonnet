local ui = import 'kit.libsonnet';

local slot(number) = ui.area('Panel_Pet_0' + number, 176, 248);

ui.dialog('战斗设置', width=600, children=[
  ui.well(padding=[10, 16], children=[
    ui.row(gap=14, children=[
      ui.stack(width=88, height=88, children=[
        ui.skin(null, 'well', 88, 88),
        ui.image('Role_Icon', null, 80),
      ]),
      ui.column(width='fill', align='left', gap=4, children=[
        ui.label('Role_Name', style='heading'),
        ui.row(gap=6, children=[ui.text('战斗力', 'quiet'), ui.label('Role_Power', style='value')]),
      ]),
      ui.column(gap=4, children=[
        ui.image('Role_Position', 'family/front.png', 64, 30),
        ui.smallButton('Btn_RolePosition', '换位', width=104),
      ]),
    ]),
  ]),
  ui.grid(columns=3, gap=12, rowGap=12, children=[slot(number) for number in std.range(1, 6)]),
  ui.stack(width='fill', height=56, children=[
    ui.label('Tip_Guard', '守护兽与族长一同守卫庄园，请为家族选一只强大的宠物', 'hint', lines=2, width=540, align='center') + ui.hidden,
    ui.label('Tip_Defender', '你的家族正守卫庄园，每人可配置3只宠物出战', 'hint', lines=2, width=540, align='center') + ui.hidden,
  ]),
])
