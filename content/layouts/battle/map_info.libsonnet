// The panel that opens above the hunting strip.

local ui = import 'kit.libsonnet';

local field(caption, name, tag) = ui.row([
  ui.text(caption, 'quiet'),
  ui.label(name, style='value', size=22, width='fill', align='right') + ui.tag(tag),
], gap=4);

local petCell(number) = ui.stack([
  ui.image(null, 'Frame_Quality_1.png', 92),
  ui.imageButton('Btn_CatchPet_0' + number, null, 72),
  ui.pin('bottom', ui.image('IMG_Pet_Caught', 'Pet_HandBookPage_Nogetpet.png', 72, 30), dy=-12),
], name='Panel_Pet_0' + number);

// It lies over the hunting label, which isn't kept up while the panel is open.
local cooldown = ui.row([
  ui.text('捕猎冷却', 'quiet'),
  ui.label('Pet_CD_Time', '00:00', 'value', size=22) + ui.tag(65422),
], width=292, height=34, padding=[0, 12], skin='pill');

ui.panel([
  ui.well([
    ui.row([
      ui.column([
        field('怪物等级', 'Map_Level', 65377),
        field('经验收益', 'Map_Exp', 65389),
        field('升级还需', 'LevelUp_Time', 65395),
      ], gap=10, width=300),
      ui.column([
        field('战斗胜率', 'Map_WinRate', 62872),
        field('经验加成', 'Player_Exp', 65401),
        field('幸运加成', 'Player_Lucky', 65383),
      ], gap=10),
    ], gap=40),
  ], padding=[14, 20]),
  ui.row([
    ui.icon('pet', 28),
    ui.text('可捕获的宠物'),
    ui.label('Pet_Num', '0只', 'value') + ui.tag(65409),
  ], gap=8, width='fill'),
  ui.row([petCell(number) for number in std.range(1, 6)], gap=6, name='Panel_MapPetCatch'),
  ui.pin('bottom-left', cooldown, 8, -44),
], gap=10, name='Panel_MapInfo', width=624, padding=[18, 20, 28, 20]) + ui.tag(62865) + ui.hidden
