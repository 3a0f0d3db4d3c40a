local ui = import 'kit.libsonnet';

ui.cell(600, 120, skin='card', padding=[8, 14], children=[
  ui.row(width='fill', height='fill', gap=12, children=[
    ui.stack([ui.skin(null, 'well', 92, 92), ui.image('Skill_Icon', null, 80)]),
    ui.column(width='fill', align='left', gap=4, children=[
      ui.row(gap=10, children=[
        ui.label('Skill_Name', style='heading', color='#ffd055'),
        ui.label('Skill_Level', style='value', width=88, align='left'),
      ]),
      ui.row(gap=4, children=[
        ui.label('Skill_Info', size=20, lines=2, width=236, height=52, align='left') + ui.clipped,
        ui.iconButton('Btn_LevelTips', 'search', size=40) + ui.hidden,
      ]),
    ]),
    ui.column(gap=4, width=144, children=[
      ui.row(name='Funds_Bg', gap=4, skin='pill', width=144, height=36, justify='center', children=[
        ui.image('Funds_Icon', 'family/funds.png', 28),
        ui.label('Skill_Cost', style='value', size=20, width=92, align='left'),
      ]),
      ui.imageButton('Btn_Upgrade', 'public_047_up.png', 136, 60, text='升级'),
    ]),
  ]),
])
