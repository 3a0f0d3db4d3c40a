// Marks record what a role has done or may do. They are never listed, so those of a kind share a picture.
local maps = import 'maps.libsonnet';
local pets = import 'pets.libsonnet';

local mark(id, name, kind) = { id: id, name: name, icon: 'Mark_%s.png' % kind };

// From 60001 on, each task has one mark for the deed and one for its reward.
local kTasks = ['拓展兽栏', '拓展装备栏', '抽来吉卡', '刷新商城', '熔炼装备', '锻造装备', '竞技场挑战', '强化装备', '神器升级', '百人挑战'];

std.flattenArrays([
  [mark(map.unlockMark, map.name + '通行证', 'Map'), mark(map.bossMark, map.name + '征服印记', 'Boss')]
  for map in maps.world
] + [
  [mark(60001 + 2 * task, kTasks[task] + '完成', 'Task'), mark(60002 + 2 * task, kTasks[task] + '已领奖', 'Reward')]
  for task in std.range(0, std.length(kTasks) - 1)
] + [
  [mark(44107 + tier, '消费奖励%d档印记' % tier, 'Reward') for tier in std.range(1, 5)],
  [mark(45038, '首领奖励印记', 'Boss'), mark(45041, '基础骑术', 'Riding'), mark(45044, '进阶骑术', 'Riding')],
  [mark(pet.ridingTag, pet.name + '骑乘资格', 'Riding') for pet in pets if pet.needsPermit],
])
