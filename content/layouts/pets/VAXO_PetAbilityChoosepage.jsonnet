// The skills that a pet's kind offers, from which it takes as many as its level allows.
local ui = import 'kit.libsonnet';

ui.dialog('选择技能', close='Btn_Back', children=[
  ui.label('Tip_Level', size=22, width='fill', align='center'),
  ui.label('Tip_Grade', style='quiet', size=22, width='fill', align='center'),
  ui.grid([ui.area('Cell_' + n, 128, 184) for n in std.range(1, 8)], columns=4, gap=6, rowGap=12),
  ui.row([
    ui.arrowButton('Btn_Prev', 'left'),
    ui.text('点击技能选中或取消', 'quiet', size=22),
    ui.arrowButton('Btn_Next', 'right'),
  ], gap=24),
], footer=[ui.button('Btn_Choose', '选择', 'gold', width=220)])
