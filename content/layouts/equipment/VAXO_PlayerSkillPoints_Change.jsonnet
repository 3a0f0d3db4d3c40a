local ui = import 'kit.libsonnet';

local attribute(key, name, feeds) = ui.row([
  ui.icon('equipment/' + key + '.png', 44),
  ui.column([
    ui.row([ui.text(name), ui.label(key + '_Value', style='value', width=72), ui.label(key + '_Preview', style='good')]),
    ui.text(feeds, 'hint'),
  ], gap=0, align='left'),
  ui.smallButton(key + '_Add5', '+5', width=88),
  ui.smallButton(key + '_Add20', '+20', width=88),
], gap=10);

local stat(key, name) = ui.row([
  ui.text(name, 'hint', width=if std.member(['hp', 'att', 'def', 'dex'], key) then 60 else 40),
  ui.label(key + '_Value', style='small', width=76, align='right'),
  ui.label(key + '_Preview', style='good', size=20),
], gap=8);

// The guide's dialogue lies over the lowest part, so the buttons stand above the preview.
ui.dialog('天赋加点', help='Btn_Q', gap=8, children=[
  ui.row([
    ui.icon('star', 44),
    ui.text('剩余天赋点'),
    ui.label('Free_Points', style='heading', size=32),
    ui.smallButton('Btn_Reset', '重新分配', 'wood', width=186),
  ], gap=10),
  attribute('vit', '体力', '大幅提升生命'),
  attribute('str', '腕力', '提升攻击、暴击'),
  attribute('sta', '耐力', '提升防御、韧性'),
  attribute('spd', '敏捷', '提升敏捷力、命中、闪躲'),
  ui.stack([
    ui.skin('Image_8', 'card', height=112),
    ui.column([
      ui.heading('自动加点'),
      ui.row([
        ui.smallButton('allot_ATT', '攻击型', width=120),
        ui.smallButton('allot_DEF', '防御型', width=120),
        ui.smallButton('allot_VIT', '体力型', width=120),
        ui.smallButton('allot_AGL', '敏捷型', width=120),
      ]),
    ], gap=4, padding=[0, 16]),
  ]),
  ui.button('Btn_Submit', '确认加点', 'gold', width=240),
  ui.heading('属性预览'),
  ui.well([
    ui.grid([
      stat('hp', '生命值'),
      stat('cri', '暴击'),
      stat('att', '攻击力'),
      stat('tou', '韧性'),
      stat('def', '防御力'),
      stat('hit', '命中'),
      stat('dex', '敏捷力'),
      stat('dod', '闪躲'),
    ], 2, rowGap=4),
  ]),
])
