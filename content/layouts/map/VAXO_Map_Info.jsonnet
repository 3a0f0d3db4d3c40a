local ui = import 'kit.libsonnet';

// A window on the horizon of the island's battle backdrop.
local scenery = ui.stack(width=544, height=230, children=[
  ui.at(-48, -410, ui.image('Map_Scenery', null, 640, 1000)),
  ui.pin('bottom', ui.stack([ui.label('Map_Level', align='center')], width=240, height=40, skin='pill'), dy=8),
]) + ui.clipped;

local petBox(number) = ui.stack(name='ShowPet_0' + number, width=120, height=145, children=[
  ui.pin('top', ui.image(null, 'map/no_pet.png', 120)),
]) + ui.touchable;

ui.dialog('地图详情', close='Btn_Back_to_HandBookPage', gap=12, background=ui.backdrop, children=[
  ui.label('Map_Name', style='heading'),
  ui.stack([scenery], padding=4, skin='well'),
  ui.heading('可捕获的宠物'),
  ui.well([ui.grid([petBox(number) for number in std.range(1, 6)], 3, gap=48, rowGap=8)]),
], footer=[ui.button('Btn_ChangeStaus', '前往该地图', 'gold', width=240)])
