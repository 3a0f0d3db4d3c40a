local ui = import 'kit.libsonnet';

local line(icon, caption, name, style='value') = ui.row([ui.icon(icon, 36), ui.field(caption, name, style=style)], height=40);

ui.dialog('战斗收益', close=null, gap=10, children=[
  ui.image(null, 'hub/gains_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.label('Message_LevelUp_zebtxwd', style='heading', width=520), dy=8),
  ]),
  ui.well([
    line('map', '战斗地图', 'Message_MapName', 'body'),
    line('clock', '战斗时间', 'Message_OfflineTime', 'body'),
    ui.divider(),
    line('exp', '获得经验', 'Message_GetExp'),
    line('coin', '获得石币', 'Message_GetMoney'),
    line('defence', '装备', 'Message_GetEquipment'),
    line('hub/icon_egg.png', '宠物', 'Message_GetPet'),
    line('fire', '宝物', 'Message_GetTreasure'),
  ]),
  ui.label('Message_SellEquipment_zebtxwd', style='alert', size=22),
], footer=[ui.button('Btn_Confirm', '收下', 'gold', width=240)])
