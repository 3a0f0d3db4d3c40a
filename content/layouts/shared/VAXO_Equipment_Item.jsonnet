local ui = import 'kit.libsonnet';

// The cell raises its icon, and a grey copy of the icon further still.
local aboveIcon = ui.z(10);

ui.cell(120, 145, gap=0, children=[
  ui.stack([
    ui.image('Equipment_Bg', 'Frame_Quality_1.png', 120),
    ui.image('Equipment_IM', null, 96),
    ui.pin('top-left', ui.image('IMG_For_Pet', 'Pet_HandBookPage_getpet.png', 72, 30), 2, 4) + aboveIcon,
    ui.pin('top-right', ui.image('Equipment_Strengthen_Level', 'Strengthen_01.png', 48, 28), 4, 5) + aboveIcon,
    ui.pin('bottom-left', ui.icon('lock', 32, 'IMG_For_Locker'), 8, 10) + aboveIcon,
    ui.pin('bottom-right', ui.label('Item_Count_zebtxwd', 'x1', 'small'), 12, 10) + aboveIcon,
  ]),
  ui.label('Equipment_Level_zebtxwd', style='small'),
])
