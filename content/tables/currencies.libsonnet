// What a reward list may name although no bag holds it: the role's own counters.
local counter(id, name) = { id: id, name: name, icon: 'Currency_%d.png' % id };

local kTiers = ['一', '二', '三', '四', '五'];
local tiers(firstId, name) = [counter(firstId + tier, '%s%s档奖励' % [name, kTiers[tier]]) for tier in std.range(0, 4)];

[
  counter(90001, '经验'),
  counter(90005, '石币'),
  counter(90006, '背包扩充'),
  counter(90007, '兽栏扩充'),
  counter(90019, '钻石'),
  counter(90021, '声望值'),
  counter(90025, '幸运值'),
] + tiers(90062, '竞技') + tiers(90067, '道场')
