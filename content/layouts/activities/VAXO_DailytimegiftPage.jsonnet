local ui = import 'kit.libsonnet';

local gift(i) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 104),
    ui.image('ICON_Item_Gift_0' + i, 'public_empty.png', 84),
    ui.pin('bottom', ui.label('Item_Gift_0' + i + '_Count', style='small', width=88, align='right'), dy=6),
  ], width=104, height=104),
  ui.label('tx_Gift_0' + i + '_Name_zebtxwd', style='small', width=156),
], gap=4, name='Panel_Gift_0' + i, width=160);

local boon(name, icon, text) = ui.row([
  ui.image(null, icon, 64),
  ui.text(text, 'body'),
], name=name, width=480, height=72, padding=[0, 12], skin='card', justify='start');

ui.dialog('好康福利', gap=12, children=[
  ui.image(null, 'activities/timed_gift_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.text('每天9点、12点、16点、20点各可领取一次', 'value', outline=true), dy=8),
  ]),
  ui.row([gift(i) for i in [1, 2, 3]], gap=8, height=144),
  ui.column([
    boon('Panel_Gift_Day_Mission', 'activities/boon_tasks.png', '每日任务成功刷新'),
    boon('Panel_Gift_FreeQucik', 'activities/boon_quick.png', '快战次数 +1'),
    boon('Panel_Gift_AllPet_Recover', 'activities/boon_pets.png', '全体战宠恢复'),
  ], gap=8),
  ui.row([ui.text('下次领取：', 'quiet'), ui.label('tx_TimeRemaining', '--分--秒', 'value', width=200)]),
], footer=[
  ui.button('Btn_Get', '领取', 'teal', width=200),
  ui.button('Btn_Double', '50钻双倍领取', 'gold', width=240),
])
