local ui = import 'kit.libsonnet';

ui.dialog('自动刷新', close=null, width=520, children=[
  ui.text('每次刷新消耗2000石币', 'quiet'),
  ui.well([
    ui.field('已刷新次数', 'Refresh_Count', '0'),
    ui.field('剩余石币', 'Refresh_Coins', '0'),
    ui.label('Last_Score', '', 'body'),
  ], gap=12),
  ui.label('Refresh_Status', '正在努力刷新中。。。', 'good', lines=2, align='center'),
], footer=[ui.button('Btn_Stop', '终止刷新', 'gold', width=220)])
