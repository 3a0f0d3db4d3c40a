local ui = import 'kit.libsonnet';

// The list takes whatever the head row, at the top of the room, leaves of it.
ui.screen(background=ui.backdrop, padding=16, children=[
  ui.title('选择装备'),
  ui.area('List_Room'),
  ui.button('Btn_Back', '返回', width=240),
  ui.pin('center', ui.column([
    ui.icon('bag', 64),
    ui.text('背包里没有可选的装备', 'body'),
    ui.text('挂机战斗和锻造都能获得新装备', 'quiet'),
  ], name='Empty_Hint')),
])
