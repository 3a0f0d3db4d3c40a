// The main scene's menu: a beam of wood, and each tab at rest and selected.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local tabs = {
  Main: ['🛖', '主页'],
  Battle: ['⚔️', '战斗'],
  Equipment: ['🛡️', '装备'],
  Bag: ['🎒', '背包'],
  Pet: ['🦖', '宠物'],
  Skill: ['📜', '技能'],
};

local tab(name, selected) = svg.document(104, 96, [
  if selected then shapes.slab(104, 96, 'gold', 18)
  else svg.rect(3, 4, 98, 89, colors.well, 16, { opacity: 0.35 }),
  svg.outlined(svg.emoji(tabs[name][0], 52, 35, if selected then 58 else 52, brightness=1.15)),
  svg.text(tabs[name][1], 52, 75, 22, if selected then '#fff' else colors.text, outlineWidth=2.6),
]);

shapes.inUiFolder(
  { ['BTN_' + name + '_Normal']: tab(name, false) for name in std.objectFields(tabs) } +
  { ['BTN_' + name + '_Click']: tab(name, true) for name in std.objectFields(tabs) } +
  {
    'hub/tab_bar': svg.document(640, 104, [
      svg.gradient('wood', [colors.wood, colors.woodDark]),
      svg.rect(0, 0, 640, 104, 'url(#wood)'),
      svg.rect(0, 0, 640, 5, colors.ink),
      svg.rect(0, 1, 640, 3, colors.trim),
    ]),
  }
)
