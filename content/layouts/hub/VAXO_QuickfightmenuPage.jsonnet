local ui = import 'kit.libsonnet';

local fireStone = 'VAXO_ALL/icons/items/30005.png';
local fact(caption, name, style='body') = ui.field(caption, name, style=style, width=240);

// One of the two ways to pay.
local offer(children) = ui.column(children, gap=10, width=270, height=236, padding=14, skin='card', justify='between');

ui.dialog('快速战斗', close='Btn_Back_0', gap=12, children=[
  ui.image(null, 'hub/fast_fight_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.text('立即获得2小时的挂机收益', 'heading', outline=true), dy=8),
  ]),
  ui.well([
    ui.field('当前地图', 'Map_Name', style='body'),
    ui.row([fact('胜率', 'Win_Rate', 'good'), ui.spacer(), fact('预计经验', 'QuickFight_EXP', 'value')]),
    ui.row([fact('宠物栏', 'Pet_Space'), ui.spacer(), fact('背包', 'Bag_Space')]),
    ui.bar('PlayerEXP_ProgressBar', height=30, label='Player_Level_zebtxwd'),
  ]),
  ui.row([
    offer([
      ui.amount('diamond', 'Player_Diamont_Count', width=242),
      ui.field('今日免费次数', 'Free_QuickFight', style='good'),
      ui.row([
        ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 68, 40),
        ui.label('QuickFight_Times_zebtxwd', style='small', align='right'),
      ]),
      ui.button('Btn_Diamond', '免费快战', 'gold', width=242),
    ]),
    offer([
      ui.amount(fireStone, 'Player_FireStone_Count', width=242),
      ui.row([
        ui.text('每次消耗1个\n炎之圣石', 'quiet', size=20, align='left'),
        ui.spacer(),
        ui.smallButton('Btn_Buy_FireStone', '购买', 'wood'),
      ]),
      ui.button('Btn_FireStone', '圣石快战', width=242),
    ]),
  ]),
])
