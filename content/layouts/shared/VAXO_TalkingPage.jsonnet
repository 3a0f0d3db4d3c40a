local ui = import 'kit.libsonnet';

// The speech is a band at the bottom. The empty room above it takes taps too, so that the player
// need not aim at the band to read on.
local height = 960;
local band = 106;

local speech(side, portraitX, textX, nameX) = ui.pin('bottom', ui.stack([
  ui.pin('bottom', ui.image('Text_' + side + '_bg', 'guide/speech_' + std.asciiLower(side) + '.png', 640, 140) + ui.z(-1)),
  ui.at(portraitX, 4, ui.area('Panel_Talking_Player_' + side, 168, 174)),
  ui.centerAt(nameX, 62, ui.label('Text_' + side + '_Name', size=22, color='#4a2a08', width=150, align='center')),
  ui.at(textX, 180 - band + 14, ui.label('Text_' + side + '_Info', width=436, height=80, align='left', valign='center')),
], name='Panel_Talking_Text_' + side, width=640, height=180));

ui.cell(640, height, [
  speech('Left', 4, 180, 260),
  speech('Right', 468, 28, 380),
  ui.pin('bottom', ui.image('Talking_More', 'guide/more.png', 132, 32) + ui.hidden, dy=-16),
])
