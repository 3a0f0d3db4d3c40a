local ui = import 'kit.libsonnet';

ui.cell(480, 40, children=[
  ui.row(gap=8, children=[
    ui.label('Member_Name', style='small', width=176, align='left'),
    ui.label('Member_Kill', style='small', width=72, align='center'),
    ui.label('Member_Damage', style='small', width=120, align='right'),
    ui.label('Member_Share', style='small', color='#8fe388', width=88, align='right'),
  ]),
])
