local ui = import 'kit.libsonnet';

ui.dialog('VIP特权', help='Btn_Q', gap=12, children=[
  ui.row([
    ui.image('IMG_VIP_Player', 'Badge_VIP_0.png', 96, 56),
    ui.column([
      ui.text('累计充值', 'quiet'),
      ui.bar('LoadingBar_VIP', 'gold', width=340, height=32, label='tx_VIP_Progress'),
    ], gap=4, align='left'),
  ], width='fill', padding=[8, 16], skin='card'),
  ui.row([
    ui.tab('Btn_Privilege', '尊贵特权'),
    ui.tab('Btn_Reward', '每日奖励') + ui.dot('Reminder_VIP'),
  ], gap=4, width=552),
  ui.column([
    ui.label('tx_Heading', 'VIP每日奖励', 'heading'),
    ui.row([
      ui.arrowButton('Btn_Prev', 'left'),
      ui.image('IMG_VIP_Browse', 'Badge_VIP_1.png', 120, 70),
      ui.arrowButton('Btn_Next', 'right'),
    ], gap=48),
    ui.label('tx_Caption', '每日奖励展示：', 'value', width=500, align='left'),
    ui.label('tx_VIP_Text', '', 'body', width=500, height=372, lines=12, size=22, align='left', valign='top'),
  ], gap=8, width=552, padding=[12, 16], skin='well'),
], footer=[ui.button('Btn_Get', '领取每日奖励', 'gold', width=280)])
