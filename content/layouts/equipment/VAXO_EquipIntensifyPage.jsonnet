local ui = import 'kit.libsonnet';
local upgrade = import 'upgrade.libsonnet';

local stat(prefix) = [prefix + '_' + i for i in [1, 2, 3]];
local wings(qzid, caption, name) = ui.row([
  upgrade.itemIcon(qzid),
  ui.text(caption, 'small'),
  ui.label(name, style='value', width=80, align='left'),
], gap=6);

ui.dialog('装备强化', help='Btn_Q', children=[
  upgrade.head(
    more=[ui.label('Luck_Line', style='value', align='left')],
    beside=[ui.column([
      ui.imageButton('Btn_LuckPet', 'equipment/luck_slot.png', 104),
      ui.text('幸运宠物', 'small'),
    ], gap=4)],
  ),
  ui.row([
    upgrade.stats('Current_Title', stat('Current_Stat')),
    ui.image(null, 'equipment/upgrade_arrow.png', 54, 42),
    upgrade.stats('After_Title', stat('After_Stat'), '#ffd055'),
  ], gap=10, justify='center'),
  ui.well(gap=10, children=[
    upgrade.cost(ui.icon('coin', 40), '消耗', 'Coin_Cost', 'Coin_Held', 'Btn_Buy_Coin'),
    upgrade.cost(upgrade.itemIcon(30001), '消耗', 'Stone_Cost', 'Stone_Held', 'Btn_Buy_Stone'),
    ui.row([
      ui.text('持有', 'quiet', size=22),
      wings(30203, '守护之翼', 'Wing_Held'),
      ui.spacer(),
      wings(30209, '黄金之翼', 'Golden_Held'),
    ], gap=10),
  ]),
  ui.text('守护之翼：失败不掉级    黄金之翼：成功率翻倍且不掉级', 'hint'),
], footer=[
  ui.button('Btn_Intensify', '强化', 'gold', width=172),
  ui.button('Btn_Guard_Intensify', '守护强化', width=172),
  ui.button('Btn_Gold_Intensify', '黄金强化', width=172),
])
