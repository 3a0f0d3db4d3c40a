local ui = import 'kit.libsonnet';
local upgrade = import 'upgrade.libsonnet';

ui.dialog('神装升级', help='Btn_Q', children=[
  upgrade.head(more=[ui.text('每次升级必定成功，最高10级', 'hint')]),
  ui.row([
    upgrade.stats('Current_Title', ['Current_God_1', 'Current_God_2'], '#ffb347'),
    ui.image(null, 'equipment/upgrade_arrow.png', 54, 42),
    upgrade.stats('After_Title', ['After_God_1', 'After_God_2'], '#ffd055'),
  ], gap=10, justify='center'),
  ui.well(gap=10, children=[
    upgrade.cost(ui.icon('coin', 40), '消耗', 'Coin_Cost', 'Coin_Held', 'Btn_Buy_Coin'),
    upgrade.cost(upgrade.itemIcon(30202), '消耗', 'Stone_Cost', 'Stone_Held', 'Btn_Buy_Stone'),
  ]),
], footer=[ui.button('Btn_LevelUp', '升级', 'gold', width=240)])
