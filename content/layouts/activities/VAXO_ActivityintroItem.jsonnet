local ui = import 'kit.libsonnet';

ui.cell(540, 110, [
  ui.row([
    ui.image('ICON_Gift', null, 84),
    ui.label('tx_Gift_Info', size=20, lines=3, align='left'),
    ui.imageButton('Btn_Get_Gift', 'public_047_up.png', 136, 60, text='查看活动'),
  ], width='fill', height=104, padding=[0, 12], skin='card'),
])
