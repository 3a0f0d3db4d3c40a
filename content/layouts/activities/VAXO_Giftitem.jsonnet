local ui = import 'kit.libsonnet';

ui.cell(128, 128, [
  ui.stack([
    ui.image('IMG_Select', 'activities/day_light.png', 128),
    ui.imageButton('Btn_Day', 'activities/day.png', 112),
    ui.pin('top', ui.label('tx_Day_zebtxwd', size=22, width=104), dy=14),
    ui.pin('bottom', ui.label('tx_Status', style='small', color='#7a4a1c', width=104), dy=13),
    ui.pin('center', ui.icon('tick', 56, 'IMG_Finished'), dy=18),
  ], width=128, height=128),
])
