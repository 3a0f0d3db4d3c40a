local ui = import 'kit.libsonnet';

local privilege(number) = local n = '0' + number; ui.row(name='Panel_Privilege_' + n, height=112, padding=[8, 14], gap=12, skin='card', children=[
  ui.stack([ui.skin(null, 'well', 88, 88), ui.image('Privilege_Icon_' + n, null, 76)]),
  ui.column(width='fill', align='left', gap=4, children=[
    ui.row(gap=10, children=[
      ui.label('Privilege_Name_' + n, style='heading', color='#ffd055'),
      ui.label('Privilege_Level_' + n, style='value', width=100, align='left'),
    ]),
    ui.row(gap=4, children=[
      ui.label('Privilege_Info_' + n, size=20, lines=2, width=380, height=52, align='left') + ui.clipped,
      ui.iconButton('Btn_PrivilegeTips_' + n, 'search', size=40) + ui.hidden,
    ]),
  ]),
]) + ui.hidden;

// It stands below the family's header, which stays in view.
ui.page(background=null, padding=[290, 8, 8, 8], children=[
  ui.column(name='Panel_Guard', width='fill', height='fill', padding=[12, 16], gap=10, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('家族守护'),
      ui.pin('left', ui.backButton('Btn_Back')),
      ui.pin('right', ui.helpButton('Btn_Q')),
    ]),
    ui.row(width='fill', gap=10, children=[
      ui.text('族员等级', 'quiet'),
      ui.label('Member_Level', style='value', width=64),
      ui.bar('Bar_MemberExp', 'teal', width=360, height=28, label='Member_Exp_zebtxwd'),
    ]),
    privilege(1),
    privilege(2),
    ui.spacer(),
    ui.row(width='fill', gap=12, children=[
      ui.button('Btn_Fairy', '查看守护精灵', width=200),
      ui.column(width='fill', gap=4, children=[
        ui.row(gap=4, justify='center', children=[ui.icon('diamond', 28), ui.label('Donate_Cost', style='value', width=72, align='left')]),
        ui.label('Donate_Tip', style='small', align='center'),
      ]),
      ui.button('Btn_Donate', '家族贡献', 'gold', width=180),
    ]),
  ]),
])
