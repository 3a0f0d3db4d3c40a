local ui = import 'kit.libsonnet';

// A day of a calendar. The seven-day shop shows its own parts, which are hidden here.
ui.cell(128, 128, [
  ui.stack([
    ui.image('IMG_Select', 'activities/day_light.png', 128),
    ui.imageButton('Btn_Day', 'activities/day.png', 112),
    ui.imageButton('Btn_CheckGift', 'events/offer_day.png', 112) + ui.hidden,
    ui.pin('top', ui.label('tx_Day_zebtxwd', size=22, width=104), dy=14),
    ui.pin('top', ui.label('Day_Name_zebtxwd', size=22, width=104) + ui.hidden, dy=12),
    ui.pin('top', ui.label('Day_Name_sign_zebtxwd', size=20, width=104) + ui.hidden, dy=12),
    ui.pin('center', ui.image('ICON_Item', null, 56) + ui.hidden, dy=8),
    ui.pin('bottom', ui.label('Item_Count', style='small', color='#7a4a1c', width=96, align='right') + ui.hidden, dy=10),
    ui.pin('bottom', ui.label('tx_Status', style='small', color='#7a4a1c', width=104), dy=13),
    ui.pin('center', ui.icon('tick', 56, 'IMG_Finished'), dy=18),
    ui.pin('center', ui.icon('tick', 56, 'ICON_Finish') + ui.hidden, dy=18),
  ], width=128, height=128),
])
