local ui = import 'kit.libsonnet';

local rules = std.join('\n', [
  '【百人道场】介绍说明：',
  '1、百人道场的对手在每周六凌晨3点更新',
  '2、百人道场开始挑战后，装备和宠物配置不能修改',
  '3、每击败一个对手，都会恢复20%的最大血量',
  '4、战斗失败后，需要复活，复活后血量会恢复至100%',
  '5、复活后，建议更改装备和宠物后再开始挑战',
  '6、VIP4级或以上的玩家，使用速战功能到达本周最高层数',
  '7、本周历史最高层数将会在每周六凌晨3点重置',
  '8、每日只能领取一次奖励，层数越高奖励越好',
]);

local gift(caption, band, cell) = ui.card(gap=4, children=[
  ui.text(caption, 'quiet'),
  ui.label(band, style='heading'),
  ui.area(cell, 120, 145),
]);

ui.dialog('道场奖励', children=[
  ui.well([ui.row([
    ui.field('今日最高', 'tx_Today_Challenge_Count'),
    ui.field('本周最高', 'tx_Week_Challenge_Count'),
  ], gap=56)]),
  ui.row([
    gift('今日可领', 'tx_100P_Gift', 'Gift_01'),
    ui.icon('arrow', 48),
    gift('下一档', 'tx_100P_Gift_Next', 'Gift_02'),
  ]),
  ui.well([ui.label('100P_Challenge_Intro', rules, 'hint', lines=9, align='left')], padding=[12, 8]),
], footer=[ui.button('Btn_Get_100P_Gift', '领取奖励', 'gold', width=240)])
