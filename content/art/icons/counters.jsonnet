// The icons of currencies and marks.
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';
local things = import 'things.libsonnet';

local shades = icon.shades;
local emoji = icon.emoji;

local expansion(glyph) = [emoji(glyph), icon.ball(73, 73, 17, shades.green), svg.line('M65 73H81M73 65V81', '#fff', 5)];
local rewardTiers(firstId, colour) = {
  ['Currency_' + (firstId + tier)]: [things.chest(colour, shades.gold), svg.text(tier + 1, 76, 72, 36)]
  for tier in std.range(0, 4)
};

local drawings = {
  Currency_90001: [icon.halo('#ffe27a'), emoji('⭐')],
  Currency_90005: things.coin(shades.gold, svg.text('石', 48, 48, 38, shades.gold[0], shades.gold[2])),
  Currency_90006: expansion('🎒'),
  Currency_90007: expansion('🛖'),
  Currency_90019: emoji('💎'),
  Currency_90021: emoji('🏆'),
  Currency_90025: [icon.halo('#8fe388'), emoji('🍀'), icon.sparkles()],
  Mark_Map: emoji('🗺️'),
  Mark_Boss: icon.medal(shades.red, emoji('👑', 48)),
  Mark_Riding: icon.medal(shades.green, emoji('🐎', 50)),
  Mark_Task: emoji('📜'),
  Mark_Reward: icon.medal(shades.blue, emoji('🎁', 46)),
} + rewardTiers(90062, shades.red) + rewardTiers(90067, shades.teal);

{ ['VAXO_ALL/UI_RE/' + name + '.png']: icon.picture(drawings[name]) for name in std.objectFields(drawings) }
