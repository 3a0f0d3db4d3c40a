local ui = import 'kit.libsonnet';

ui.cell(576, 84, children=[
  ui.stack(width=576, height=84, children=[
    ui.skin(null, 'card', 576, 84),
    ui.skin('Manor_Light', 'highlight', 576, 84),
    ui.row(width=576, height=84, padding=[4, 16], gap=12, children=[
      ui.image('Manor_Icon', 'family/manor_none.png', 68),
      ui.column(width='fill', align='left', gap=2, children=[
        ui.label('Manor_Name', style='heading', color='#ffd055'),
        ui.row(gap=8, children=[
          ui.label('Manor_Family', style='body', width=156, align='left'),
          ui.label('Manor_Level', style='quiet', width=64, align='left'),
        ]),
      ]),
      ui.stack(width=128, height=64, children=[
        ui.smallButton('Btn_Challenge', '挑战', 'gold', width=120) + ui.hidden,
        ui.image('Manor_Ready', 'family/ready.png', 88, 36) + ui.hidden,
        ui.smallButton('Btn_Report', '战报', width=120) + ui.hidden,
      ]),
    ]),
  ]),
])
